#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: licences.sh SOURCE_DIR BUILD_DIR
# Checks that every file of the project states its copyright and licence (reuse lint).
# Only the project's own files are checked, whatever the build folder is called and
# whoever owns the checkout: the files git tracks or would add (or, outside a git
# checkout, every file), without the build folder, any other CMake build folder, and a
# debian/ folder that a packager copied in. They are copied to a temporary folder,
# where reuse sees nothing else.
set -u
root=$1 build=$2
if ! command -v reuse >/dev/null 2>&1; then
  echo "SKIP: reuse is not installed (Debian: reuse)"; exit 77
fi
tmp=$(mktemp -d "${TMPDIR:-/tmp}/sw-reuse.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
cd "$root" || exit 1
root=$(pwd -P)
build=$(cd "$build" && pwd -P) || exit 1

# A checkout owned by someone else is still read: safe.directory only for this command.
if command -v git >/dev/null 2>&1 &&
   [ "$(git -c safe.directory="$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
  git -c safe.directory="$root" ls-files -z --cached --others --exclude-standard >"$tmp/all" || exit 1
  how="the files git tracks or would add"
else
  find . -name .git -prune -o -type f -print0 | sed -z 's|^\./||' >"$tmp/all"
  how="every file of the tree"
fi

# Folders left out: the build folder when it lies inside the tree, every other folder
# that holds a CMake cache, debian/ and quilt's .pc/.
: >"$tmp/skip"
case $build/ in
  "$root"/*) printf '%s/\n' "${build#"$root"/}" >>"$tmp/skip" ;;
esac
find . -name .git -prune -o -name CMakeCache.txt -type f -print | sed 's|^\./||; s|CMakeCache.txt$||' >>"$tmp/skip"
printf 'debian/\n.pc/\n' >>"$tmp/skip"
sed -i '/^$/d' "$tmp/skip"; sort -u -o "$tmp/skip" "$tmp/skip"
tr '\0' '\n' <"$tmp/all" | awk -v skipfile="$tmp/skip" '
  BEGIN { while ((getline dir < skipfile) > 0) skip[++n] = dir }
  { for (i = 1; i <= n; i++) if (index($0, skip[i]) == 1) next; print }' >"$tmp/own"

mkdir "$tmp/tree"
# Files listed by git but deleted in the working tree are not there to check.
while IFS= read -r file; do
  [ -f "$file" ] && printf '%s\0' "$file"
done <"$tmp/own" | tar -cf - --null -T - | tar -xf - -C "$tmp/tree" || exit 1
echo "checking $(wc -l <"$tmp/own") files: $how, without $(tr '\n' ' ' <"$tmp/skip")"
# Without a version control folder reuse reads every file of the copy; its warning
# about that says nothing here.
out=$(reuse --root "$tmp/tree" lint 2>&1); status=$?
printf '%s\n' "$out" | grep -v 'could not find supported VCS' | sed "s|$tmp/tree/||g"
exit $status
