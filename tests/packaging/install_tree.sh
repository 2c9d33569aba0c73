#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: install_tree.sh CMAKE BUILD_DIR PROGRAM...
# Installs the build into a temporary root, as the package does (prefix /usr), and
# checks that the desktop files are there and refer to each other by the right names.
set -u
cmake=$1 build=$2; shift 2
. "$(dirname "$0")/common.sh"
need appstreamcli:appstream groff:groff-base mandoc:mandoc
id=org.sumwright.Sumwright
temp_dir install

if ! DESTDIR="$tmp" "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1
fi
root=$tmp/usr
outside=$(find "$tmp" -mindepth 1 -maxdepth 1 ! -name usr ! -name install.log)
[ -z "$outside" ] || fail "files installed outside the prefix: $outside"

for program in "$@"; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is missing"
done

desktop=$root/share/applications/$id.desktop
if [ -f "$desktop" ]; then
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon" = "$id" ] || fail "Icon=$icon is not the application id"
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/bin/$exec" ] || fail "Exec=$exec names no installed program"
else
  fail "share/applications/$id.desktop is missing"
fi

svg=$root/share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] || fail "the scalable icon $id.svg is missing"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for png in "$root"/share/icons/hicolor/*x*/apps/"$id".png; do
  [ -f "$png" ] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $3*256+$4, $7*256+$8 }')
  [ "$got" = "$size" ] || fail "$png is $got, not $size"
done

metainfo=$root/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
else
  fail "share/metainfo/$id.metainfo.xml is missing"
fi
# Checks the metadata against the desktop entry and icons that sit beside it.
out=$(appstreamcli validate-tree --no-net --no-color "$tmp" 2>&1) || fail "appstreamcli validate-tree: $out"

for page in sumwright-eval sumwright; do
  man=$root/share/man/man1/$page.1.gz
  if [ ! -f "$man" ]; then fail "share/man/man1/$page.1.gz is missing"; continue; fi
  warnings=$(gzip -dc "$man" | groff -man -ww -z -Tutf8 2>&1)
  [ -z "$warnings" ] || fail "$page.1 does not format cleanly: $warnings"
  # groff passes over stray bytes such as a form feed without a word; mandoc calls them
  # errors.
  gzip -dc "$man" >"$tmp/$page.1"
  lint=$(LC_ALL=C mandoc -T lint -W error "$tmp/$page.1" 2>&1) || fail "mandoc finds errors in $page.1: $lint"
done

# The lintian overrides are for the Debian package only.
[ -e "$root/share/lintian" ] && fail "a plain install puts share/lintian in place"

installed=$(find "$root" -type f | wc -l)
# The README's uninstall commands (keep them alike) leave no file behind.
(cd "$root" &&
 rm -f bin/sumwright bin/sumwright-eval \
   share/applications/$id.desktop \
   share/metainfo/$id.metainfo.xml \
   share/icons/hicolor/*/apps/$id.* \
   share/man/man1/sumwright.1.gz share/man/man1/sumwright-eval.1.gz &&
 rm -r share/doc/sumwright) || fail "the README's uninstall commands failed"
left=$(find "$root" -type f)
[ -z "$left" ] || fail "the README's uninstall commands leave files behind: $left"

[ $status -eq 0 ] && echo "install tree complete: $installed files, all removed by the uninstall commands"
exit $status
