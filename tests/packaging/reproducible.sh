#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: reproducible.sh SOURCE_DIR BUILD_DIR VERSION JOBS
# Builds the Debian package twice with the README's commands, from two copies of the
# tree in folders of different names whose files carry different times, one build after
# the other, and requires the same bytes; every file in the package carries the release
# time of the changelog.
set -u
root=$1 build=$2 version=$3 jobs=$4
. "$(dirname "$0")/common.sh"
need dpkg-deb:dpkg-dev dpkg-shlibdeps:dpkg-dev dpkg-parsechangelog:dpkg-dev cmp:diffutils
temp_dir repro
deb=sumwright_${version}_$(dpkg --print-architecture).deb

# The SOURCE_DATE_EPOCH of the surrounding build (if any) is not the README's.
unset SOURCE_DATE_EPOCH
package() {
  src=$1
  sh "$(dirname "$0")/copy_tree.sh" "$root" "$build" "$src" || return 1
  if [ -n "${2:-}" ]; then
    find "$src" -exec touch -h -d "$2" {} + || return 1
  fi
  (cd "$src" &&
   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSW_BUILD_TESTS=OFF -DSW_BUILD_BENCH=OFF &&
   cmake --build build/release -j"$jobs" &&
   cd build/release && cpack -G DEB) >"$src.log" 2>&1 || { tail -n 60 "$src.log"; echo "FAIL: building in $src"; return 1; }
  [ -f "$src/build/release/$deb" ] || { echo "FAIL: no $deb in $src/build/release"; return 1; }
}
package "$tmp/one/sumwright" || exit 1
package "$tmp/second-clone/sw" "3 hours ago" || exit 1
one=$tmp/one/sumwright/build/release/$deb
two=$tmp/second-clone/sw/build/release/$deb
if ! cmp -s "$one" "$two"; then
  fail "the two builds of $deb differ"
  for side in one two; do
    eval "file=\$$side"
    mkdir -p "$tmp/x/$side/data"
    (cd "$tmp/x/$side" && ar x "$file" && ar tv "$file" >members && tar -tvf data.tar.* >listing &&
     tar -xf data.tar.* -C data)
  done
  diff "$tmp/x/one/members" "$tmp/x/two/members"
  diff "$tmp/x/one/listing" "$tmp/x/two/listing"
  (cd "$tmp/x/one/data" && find . -type f) | while IFS= read -r f; do
    cmp -s "$tmp/x/one/data/$f" "$tmp/x/two/data/$f" || echo "differs: $f"
  done
fi

# Every member of the data archive carries the release time.
release=$(dpkg-parsechangelog -l "$root/packaging/debian/changelog" -S Timestamp)
times=$(dpkg-deb --fsys-tarfile "$one" | TZ=UTC0 tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u)
expected=$(date -u -d "@$release" '+%Y-%m-%d %H:%M:%S')
[ "$times" = "$expected" ] || fail "the files in $deb carry the times '$times', not the release time $expected"

[ $status -eq 0 ] && echo "two builds give the same $deb ($(sha256sum <"$one" | cut -c1-16)...), every file dated $expected"
exit $status
