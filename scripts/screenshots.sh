#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures in docs/screenshots/: the desktop program on a private Xvfb
# display with the openbox window manager, driven by xdotool as a user would (typing,
# access keys, clicks), each window grabbed with its frame by ImageMagick.
# Usage: scripts/screenshots.sh [LANGUAGE]: en (the default) writes docs/screenshots/,
# de or fr the same windows in that language to docs/screenshots/LANGUAGE/.
set -euo pipefail
cd "$(dirname "$0")/.."
language=${1:-en}
# The four windows' captions in each language, as xdotool patterns (which match ASCII
# only): main window, Variables, catalogue, About.
case $language in
  en) titles=("^Sumwright - Expression Calculator$" "^User-Defined Variables$"
              "^Available Functions and Constants$" "^About Quellmont Sumwright$")
      locale=C.UTF-8 out=docs/screenshots ;;
  de) titles=("^Sumwright - Ausdrucksrechner$" "^Benutzerdefinierte Variablen$"
              "Funktionen und Konstanten$" "Quellmont Sumwright$")
      locale=de_DE.UTF-8 out=docs/screenshots/de ;;
  fr) titles=("^Sumwright - Calculatrice d" "^Variables de l"
              "^Fonctions et constantes disponibles$" "propos de Quellmont Sumwright$")
      locale=fr_FR.UTF-8 out=docs/screenshots/fr ;;
  *) echo "screenshots.sh: no captions known for language '$language'" >&2; exit 2 ;;
esac
. scripts/deps.sh
sw_install_deps xvfb openbox xdotool imagemagick
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target sumwright >/dev/null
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
# The program reads its language and number format from LANG; the C library need not
# know the locale for that.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime LANG=$locale
unset WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES SUMWRIGHT_HISTORY
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# A few stored variables, so that the Variables window shows values.
printf '[Variables]\na=2\nr=0.5\nx=3\n' >"$XDG_CONFIG_HOME/QM_Sumwright.conf"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
build/release/app/sumwright >"$work/sumwright.log" 2>&1 &
pids+=($!)

find_window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
settle() { sleep 0.7; }
# The window with its frame: the window manager's frame is the ancestor just below the root.
grab() {
    local window=$1 parent root
    root=$(LC_ALL=C xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(LC_ALL=C xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$((parent))" -ne "$((root))" ]; do
        window=$parent
    done
    import -window "$window" -strip "$out/$2"
    echo "wrote $out/$2"
}

main=$(find_window "${titles[0]}")
xdotool windowactivate --sync "$main"
settle
xdotool type --delay 30 '(1+sqr(5))/2*a'
xdotool key Return
settle
grab "$main" main-window.png

xdotool key alt+v
variables=$(find_window "${titles[1]}")
settle
# The list's keyboard search: x, whose stored value then shows below the list.
xdotool key x
settle
grab "$variables" variables-window.png
xdotool key alt+F4
settle

xdotool windowactivate --sync "$main"
xdotool key alt+f
functions=$(find_window "${titles[2]}")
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
about=$(find_window "${titles[3]}")
xdotool mousemove 0 0
settle
grab "$about" about-box.png
xdotool key Escape
settle
