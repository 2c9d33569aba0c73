#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures in docs/screenshots/: the desktop program on a private Xvfb
# display with the openbox window manager, driven by xdotool as a user would (typing,
# access keys, clicks), each window grabbed with its frame by ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sw_install_deps xvfb openbox xdotool imagemagick
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target sumwright >/dev/null
out=docs/screenshots
mkdir -p "$out"

work=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-screenshots.XXXXXX")
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "screenshots.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8 LANG=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# A few stored variables, so that the Variables window shows values.
printf '[Variables]\na=2\nr=0.5\nx=3\n' >"$XDG_CONFIG_HOME/QM_Sumwright.conf"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
build/release/app/sumwright >"$work/sumwright.log" 2>&1 &
pids+=($!)

find_window() { xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
settle() { sleep 0.7; }
# The window with its frame: the window manager's frame is the ancestor just below the root.
grab() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$((parent))" -ne "$((root))" ]; do
        window=$parent
    done
    import -window "$window" -strip "$out/$2"
    echo "wrote $out/$2"
}

main=$(find_window "Sumwright - Expression Calculator")
xdotool windowactivate --sync "$main"
settle
xdotool type --delay 30 '(1+sqr(5))/2*a'
xdotool key Return
settle
grab "$main" main-window.png

xdotool key alt+v
variables=$(find_window "User-Defined Variables")
settle
# The list's keyboard search: x, whose stored value then shows below the list.
xdotool key x
settle
grab "$variables" variables-window.png
xdotool key alt+F4
settle

xdotool windowactivate --sync "$main"
xdotool key alt+f
functions=$(find_window "Available Functions and Constants")
settle
# The third function, so that its description shows above the list.
xdotool key Down Down Down
settle
grab "$functions" catalogue-window.png
xdotool key alt+F4
settle

# The About button carries a picture and no access key: a click on its middle (twips
# 5595+345/2, 750+135+345/2 in the main window, divided by 15).
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 384 70 click 1
about=$(find_window "About Quellmont Sumwright")
xdotool mousemove 0 0
settle
grab "$about" about-box.png
xdotool key Escape
settle
