#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: debian_package.sh CPACK BUILD_DIR VERSION PROGRAM...
# Builds the Debian package in a temporary folder, checks its control fields and
# contents, unpacks it (never installs it) and runs the programs it holds.
set -u
cpack=$1 build=$2 version=$3; shift 3
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian: dpkg-dev)"; exit 77
  fi
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/sw-deb.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"; echo "FAIL: cpack"; exit 1
fi
deb=$tmp/out/sumwright_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$tmp/out"; echo "FAIL: no package named $(basename "$deb")"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = sumwright ] || fail "Package is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
wanted="libc6 libstdc++6 libqt6core6"
case " $* " in *" sumwright "*) wanted="$wanted libqt6widgets6" ;; esac
names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ :].*//')
for lib in $wanted; do
  printf '%s\n' "$names" | grep -qxF "$lib" || fail "Depends lacks $lib"
done

listing=$(dpkg-deb -c "$deb")
printf '%s\n' "$listing" | grep -q ' \./usr/local/' && fail "the package installs under /usr/local"
printf '%s\n' "$listing" | awk '$2 != "root/root" { bad = 1 } END { exit !bad }' \
  && fail "the package holds files not owned by root"

dpkg-deb -x "$deb" "$tmp/root"
bin=$tmp/root/usr/bin
# The programs use system libraries only; a run path could only point somewhere wrong.
if command -v readelf >/dev/null 2>&1; then
  for program in "$@"; do
    readelf -d "$bin/$program" | grep -Eq '\((RPATH|RUNPATH)\)' && fail "$program carries a run path"
  done
fi
export XDG_CONFIG_HOME="$tmp/config" LC_ALL=C
out=$("$bin/sumwright-eval" 2+3 2>&1)
[ "$out" = 5 ] || fail "sumwright-eval 2+3 printed '$out'"
out=$("$bin/sumwright-eval" --version 2>&1)
[ "$out" = "sumwright-eval $version" ] || fail "sumwright-eval --version printed '$out'"

case " $* " in *" sumwright "*)
  # The window program has no way to quit by itself: it passes when it is still
  # running, not crashed, after a few seconds.
  QT_QPA_PLATFORM=offscreen timeout 3 "$bin/sumwright" >"$tmp/gui.log" 2>&1
  rc=$?
  [ $rc -eq 124 ] || { cat "$tmp/gui.log"; fail "sumwright ended with status $rc at start"; }
esac

[ $status -eq 0 ] && echo "package $(basename "$deb") builds, unpacks and runs"
exit $status
