#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: debian_source.sh SOURCE_DIR BUILD_DIR VERSION JOBS
# Builds the binary packages from packaging/debian/ as a Debian build daemon would: on a
# copy of the tree with the recipe copied to debian/, with `dpkg-buildpackage -us -uc -b`,
# as an unprivileged user (nobody when this runs as root), without a network and with a
# clean environment, as on a German desktop. The build runs the test suite; a test that
# skips must say why.
# Then lintian must find no error or warning in the packages, and the program must run.
# SW_DEB_BUILD_OPTIONS adds to DEB_BUILD_OPTIONS (noopt, say, to try a build without
# optimisation).
set -u
root=$1 build=$2 version=$3 jobs=$4
. "$(dirname "$0")/common.sh"
need dpkg-buildpackage:dpkg-dev dpkg-checkbuilddeps:dpkg-dev dh:debhelper lintian:lintian
temp_dir dpkg

src=$tmp/sumwright-$version
sh "$(dirname "$0")/copy_tree.sh" "$root" "$build" "$src" || exit 1
cp -R "$src/packaging/debian" "$src/debian" || exit 1
if ! unmet=$(cd "$src" && dpkg-checkbuilddeps 2>&1); then
  echo "SKIP: $unmet"; exit 77
fi

# Who builds, and without which network: nobody in a network namespace of its own when
# this runs as root; otherwise this user, in a user and network namespace where the
# kernel allows one.
builder=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  builder=nobody
  chown -R nobody:nogroup "$tmp"
  set -- unshare --net setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env
elif unshare --user --map-current-user --net true 2>/dev/null; then
  set -- unshare --user --map-current-user --net
else
  echo "note: no network namespace can be made here, so the build runs with the network there is"
  set --
fi
# As on a German desktop, so that the suite is known to pass in a locale with another
# language and another decimal separator than the ones it compares in.
if locale -a 2>/dev/null | grep -qx 'de_DE\.utf8'; then
  language="LANG=de_DE.UTF-8 LANGUAGE=de_DE:de"
else
  echo "note: the locale de_DE.UTF-8 is not installed (Debian: locales-all), so the build runs in C.UTF-8"
  language="LANG=C.UTF-8"
fi
options="parallel=$jobs${SW_DEB_BUILD_OPTIONS:+ $SW_DEB_BUILD_OPTIONS}"
echo "building as $builder in $src with $language DEB_BUILD_OPTIONS=\"$options\""
(cd "$src" && "$@" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/nonexistent $language \
    DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc -b) >"$tmp/build.log" 2>&1
rc=$?
if [ $rc -ne 0 ]; then
  tail -n 150 "$tmp/build.log"
  echo "FAIL: dpkg-buildpackage ended with status $rc"; exit 1
fi

# The suite ran and passed, and every test that did not run said why.
grep -E '^[0-9]+% tests passed' "$tmp/build.log" || fail "the build ran no test suite"
grep -E '^[0-9]+: note: ' "$tmp/build.log"
skipped=$(sed -n '/^The following tests did not run:/,/^[^[:space:]]/p' "$tmp/build.log" |
  sed -n 's/^[[:space:]]*\([0-9][0-9]*\) - \(.*\) (Skipped)$/\1 \2/p')
printf '%s\n' "$skipped" | while read -r number name; do
  [ -n "$number" ] || continue
  # GoogleTest puts its reason on the line after "file:line: Skipped".
  reason=$(grep -A1 -E "^$number: .*(SKIP|[Ss]kipped)" "$tmp/build.log" | grep -v 'SKIPPED \]' |
    sed -n "1{/: Skipped\$/{N;s/\n$number: */ /};p}")
  if [ -n "$reason" ]; then
    echo "skipped $name: ${reason#"$number: "}"
  else
    echo "FAIL: $name skipped without saying why"; echo 1 >"$tmp/unexplained"
  fi
done
[ -f "$tmp/unexplained" ] && status=1

arch=$(dpkg --print-architecture)
deb=$tmp/sumwright_${version}_$arch.deb
changes=$tmp/sumwright_${version}_$arch.changes
[ -f "$deb" ] && [ -f "$changes" ] || { ls "$tmp"; echo "FAIL: no $(basename "$deb") and $(basename "$changes")"; exit 1; }

# Every package the build made, the debug symbols included.
lintian --display-info --tag-display-limit 0 "$changes" >"$tmp/lintian.log" 2>&1
cat "$tmp/lintian.log"
grep -Eq '^(E|W): ' "$tmp/lintian.log" && fail "lintian reports errors or warnings"

dpkg-deb -x "$deb" "$tmp/root"
out=$(XDG_CONFIG_HOME="$tmp/config" LC_ALL=C "$tmp/root/usr/bin/sumwright-eval" 2+3 2>&1)
[ "$out" = 5 ] || fail "the packaged sumwright-eval 2+3 printed '$out'"

[ $status -eq 0 ] && echo "packaging/debian builds $(cd "$tmp" && ls ./*.deb | sed 's|^\./||' | tr '\n' ' ')unprivileged and offline"
exit $status
