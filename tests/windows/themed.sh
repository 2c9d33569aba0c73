#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# themed.sh PLUGINS THEME DESKTOP TEST [ARGS...]: runs the window test program TEST on a
# private Xvfb under the platform theme THEME (gtk3, xdgdesktopportal or qt6ct) with
# XDG_CURRENT_DESKTOP=DESKTOP, as on the desktops that load it. PLUGINS is Qt's plugin
# folder. Exits 77 (the test counts as skipped) where Xvfb or the theme is missing.
set -euo pipefail
plugins=$1 theme=$2 desktop=$3
shift 3

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
case $theme in
gtk3) plugin=libqgtk3.so package=qt6-gtk-platformtheme ;;
xdgdesktopportal) plugin=libqxdgdesktopportal.so package=qt6-xdgdesktopportal-platformtheme ;;
qt6ct) plugin=libqt6ct.so package=qt6ct ;;
*) echo "themed.sh: unknown theme $theme" >&2; exit 2 ;;
esac
[ -e "$plugins/platformthemes/$plugin" ] ||
    skip "the $theme platform theme is not installed (Debian package $package)"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-themed.XXXXXX")
chmod 700 "$runtime"
server=""
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
exec 3>"$runtime/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
server=$!
deadline=$((SECONDS + 60))
until [ -s "$runtime/display" ]; do
    kill -0 "$server" 2>/dev/null || skip "Xvfb did not start: $(tail -n 3 "$runtime/xvfb.log" | tr '\n' ' ')"
    [ "$SECONDS" -lt "$deadline" ] || { echo "FAILED: Xvfb did not report its display within 60 s"; exit 1; }
    sleep 0.05
done

export DISPLAY=:$(head -n 1 "$runtime/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime
export XDG_CURRENT_DESKTOP=$desktop QT_QPA_PLATFORMTHEME=$theme
unset WAYLAND_DISPLAY
"$@"
