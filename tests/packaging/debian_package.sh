#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: debian_package.sh CPACK BUILD_DIR VERSION LICENSES_DIR HARDENED FORTIFIED
# Builds the Debian package in a temporary folder, checks its control fields, contents,
# copyright file and changelog, runs lintian on it, unpacks it (never installs it) and
# runs the programs it holds.
set -u
cpack=$1 build=$2 version=$3 licenses=$4 hardened=$5 fortified=$6
. "$(dirname "$0")/common.sh"
need dpkg-deb:dpkg-dev dpkg-shlibdeps:dpkg-dev dpkg-parsechangelog:dpkg-dev lintian:lintian readelf:binutils
temp_dir deb

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"; echo "FAIL: cpack"; exit 1
fi
deb=$tmp/out/sumwright_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$tmp/out"; echo "FAIL: no package named $(basename "$deb")"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = sumwright ] || fail "Package is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ :].*//')
# The libraries the programs link, and the font the windows' layout is measured in.
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 fonts-liberation2; do
  printf '%s\n' "$names" | grep -qxF "$lib" || fail "Depends lacks $lib"
done

listing=$(dpkg-deb -c "$deb")
printf '%s\n' "$listing" | grep -q ' \./usr/local/' && fail "the package installs under /usr/local"
printf '%s\n' "$listing" | awk '$2 != "root/root" { bad = 1 } END { exit !bad }' \
  && fail "the package holds files not owned by root"
printf '%s\n' "$listing" | grep -q ' \./usr/share/lintian/overrides/sumwright$' \
  || fail "the package lacks its lintian overrides"

# Errors and warnings fail; informational tags (such as the compiler's .comment
# section that dh_strip would remove) pass, except lintian's hardening tags in a build
# that hardens its programs (the sanitizer build does not); of those, the lack of fortified
# calls passes in a build that has none to show (see hardening.sh).
lintian --display-info --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1
cat "$tmp/lintian.log"
grep -Eq '^(E|W): ' "$tmp/lintian.log" && fail "lintian reports errors or warnings"
if [ "$hardened" = ON ]; then
  unfortified='$^'
  [ "$fortified" = ON ] || unfortified='^I: sumwright: hardening-no-fortify-functions '
  grep -E '^[EWI]: sumwright: hardening-' "$tmp/lintian.log" | grep -Evq "$unfortified" &&
    fail "lintian finds programs that are not hardened"
fi

dpkg-deb -x "$deb" "$tmp/root"
doc=$tmp/root/usr/share/doc/sumwright
# The copyright file in the machine-readable format, with a licence paragraph for each
# licence text the source carries.
copyright=$doc/copyright
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not in the machine-readable format"
  for text in "$licenses"/*.txt; do
    id=$(basename "$text" .txt)
    grep -qx "License: $id" "$copyright" || fail "copyright has no licence paragraph for $id"
  done
else
  fail "usr/share/doc/sumwright/copyright is missing"
fi
# A native package's changelog: compressed at the highest level without a name or time
# stamp (gzip header: flags 0, modification time 0, extra flags 2), with its newest entry
# for this version.
changelog=$doc/changelog.gz
if [ -f "$changelog" ]; then
  header=$(od -An -tu1 -j3 -N6 "$changelog" | tr -s ' ' | sed 's/^ //; s/ $//')
  [ "$header" = "0 0 0 0 0 2" ] || fail "changelog.gz is not made by gzip -9n (header bytes 3-8: $header)"
  gzip -dc "$changelog" >"$tmp/changelog" || fail "changelog.gz does not decompress"
  got=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>&1)
  [ "$got" = "$version" ] || fail "the changelog's newest entry is for '$got', not $version"
else
  fail "usr/share/doc/sumwright/changelog.gz is missing"
fi

bin=$tmp/root/usr/bin
# The programs use system libraries only; a run path could only point somewhere wrong.
for program in sumwright sumwright-eval; do
  readelf -d "$bin/$program" | grep -Eq '\((RPATH|RUNPATH)\)' && fail "$program carries a run path"
done
export XDG_CONFIG_HOME="$tmp/config" LC_ALL=C
out=$("$bin/sumwright-eval" 2+3 2>&1)
[ "$out" = 5 ] || fail "sumwright-eval 2+3 printed '$out'"
out=$("$bin/sumwright-eval" --version 2>&1)
[ "$out" = "sumwright-eval $version" ] || fail "sumwright-eval --version printed '$out'"

# The window program has no way to quit by itself: it passes when it is still
# running, not crashed, after a few seconds.
QT_QPA_PLATFORM=offscreen timeout 3 "$bin/sumwright" >"$tmp/gui.log" 2>&1
rc=$?
[ $rc -eq 124 ] || { cat "$tmp/gui.log"; fail "sumwright ended with status $rc at start"; }

[ $status -eq 0 ] && echo "package $(basename "$deb") builds, unpacks and runs"
exit $status
