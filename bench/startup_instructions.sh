#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions counted by callgrind from exec until a program's window is mapped and
# viewable, on a private Xvfb display: a start-up figure that other work on the machine
# does not move. Each PROGRAM:TITLE pair names a program and the title of the window that
# ends its count; the counts of all but the first are also given as the first's ratio to them.
#   bench/startup_instructions.sh build/release/app/sumwright:'Sumwright - Expression Calculator' \
#       /tmp/qt6-floor/qt6-floor:qt6-floor
# The window is polled every 20 ms while the program runs about 50 times slower under
# callgrind, so the count runs past the map by well under a million instructions.
# Needs valgrind, Xvfb, xdotool and x11-utils.
set -euo pipefail
work=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=:$(head -n 1 "$work/display")
# A settings folder whose variables load cleanly, so the main window is what maps first.
mkdir -p "$work/config" && mkdir -m 700 "$work/runtime"
export DISPLAY XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime

count() { # PROGRAM TITLE
    local out=$work/cg.$RANDOM program window=""
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>"$out.log" &
    program=$!
    while kill -0 "$program" 2>/dev/null; do
        window=$(xdotool search --name "^$2\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && break
        sleep 0.02
    done
    [ -n "$window" ] || { echo "startup_instructions: $1 ended before its window mapped" >&2; exit 1; }
    callgrind_control --dump=mapped "$program" >/dev/null 2>&1
    while ! ls "$out".* >/dev/null 2>&1; do sleep 0.1; done
    kill "$program"
    wait "$program" 2>/dev/null || true
    sed -n 's/^summary: //p' "$out".* | head -n 1
}

first=""
for pair in "$@"; do
    n=$(count "${pair%%:*}" "${pair#*:}")
    if [ -z "$first" ]; then
        first=$n
        printf '%-40s %12d\n' "${pair%%:*}" "$n"
    else
        printf '%-40s %12d   first / this %s\n' "${pair%%:*}" "$n" "$(awk -v a="$first" -v b="$n" 'BEGIN { printf "%.3f", a / b }')"
    fi
done
