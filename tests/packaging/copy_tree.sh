#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: copy_tree.sh SOURCE_DIR BUILD_DIR DEST
# Copies the project's own files into the folder DEST (made when missing), whatever the
# build folder is called and whoever owns the checkout: the files git tracks or would add
# (or, outside a git checkout, every file), without the build folder, any other folder
# that holds a CMake cache, a debian/ folder that a packager copied in and quilt's .pc/.
# The copy's owner may write all of it. Prints what it copied.
set -u
root=$1 build=$2 dest=$3
mkdir -p "$dest" || exit 1
dest=$(cd "$dest" && pwd -P) || exit 1
list=$(mktemp "${TMPDIR:-/tmp}/sw-files.XXXXXX") || exit 1
trap 'rm -f "$list" "$list.skip" "$list.own"' EXIT
cd "$root" || exit 1
root=$(pwd -P)
build=$(cd "$build" 2>/dev/null && pwd -P) || build=/nonexistent

# A checkout owned by someone else is still read: safe.directory only for this command.
if command -v git >/dev/null 2>&1 &&
   [ "$(git -c safe.directory="$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
  git -c safe.directory="$root" ls-files -z --cached --others --exclude-standard >"$list" || exit 1
  how="the files git tracks or would add"
else
  find . -name .git -prune -o -type f -print0 | sed -z 's|^\./||' >"$list"
  how="every file of the tree"
fi

{
  case $build/ in
    "$root"/*) printf '%s/\n' "${build#"$root"/}" ;;
  esac
  find . -name .git -prune -o -name CMakeCache.txt -type f -print | sed 's|^\./||; s|CMakeCache.txt$||'
  printf 'debian/\n.pc/\n'
} | sed '/^$/d' | sort -u >"$list.skip"
# Files that git lists but that were deleted in the working tree are not there to copy.
count=$(tr '\0' '\n' <"$list" | awk -v skipfile="$list.skip" '
  BEGIN { while ((getline dir < skipfile) > 0) skip[++n] = dir }
  { for (i = 1; i <= n; i++) if (index($0, skip[i]) == 1) next; print }' |
  while IFS= read -r file; do
    [ -f "$file" ] && printf '%s\0' "$file"
  done | tee "$list.own" | tr -cd '\0' | wc -c)
tar -cf - --null -T "$list.own" | tar -xf - -C "$dest" || { rm -f "$list.own"; exit 1; }
rm -f "$list.own"
# The copy is for building in: its owner may write it even where the checkout is read-only.
chmod -R u+w "$dest" || exit 1
echo "copied $count files ($how) without $(tr '\n' ' ' <"$list.skip")"
