#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions counted by callgrind from exec to a program's first painted frame (the end
# of its first QBackingStore::flush), on a private Xvfb display: a start-up figure that
# other work on the machine does not move. The counts of all but the first program are
# also given as the first's ratio to them. Without arguments it compares the calculator
# with the bare Qt window of bench/qt6_floor, both from build/release:
#   bench/paint_instructions.sh [PROGRAM ...]
# Each run starts with an empty settings folder, so the main window is what paints first.
# Needs valgrind and Xvfb (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sw_install_deps valgrind xvfb
[ $# -gt 0 ] || set -- build/release/app/sumwright build/release/bench/qt6_floor
for p in "$@"; do [ -x "$p" ] || { echo "paint_instructions: no program $p (build it first)" >&2; exit 2; }; done

. bench/private_display.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-paint.XXXXXX")
sw_private_display "$work"

count() { # PROGRAM
    local out=$work/cg.$RANDOM program
    rm -rf "$work/config" && mkdir "$work/config"
    XDG_CONFIG_HOME=$work/config valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$out" "$1" >/dev/null 2>"$out.log" &
    program=$!
    while [ ! -s "$out.1" ] && kill -0 "$program" 2>/dev/null; do sleep 0.1; done
    # The dump is complete when its totals line is written.
    while ! grep -q '^totals:' "$out.1" 2>/dev/null && kill -0 "$program" 2>/dev/null; do sleep 0.1; done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    [ -s "$out.1" ] || { echo "paint_instructions: $1 ended before its first paint" >&2; exit 1; }
    sed -n 's/^summary: //p' "$out.1" | head -n 1
}

first=""
for p in "$@"; do
    n=$(count "$p")
    if [ -z "$first" ]; then
        first=$n
        printf '%-40s %12d\n' "$p" "$n"
    else
        printf '%-40s %12d   first / this %s\n' "$p" "$n" "$(awk -v a="$first" -v b="$n" 'BEGIN { printf "%.3f", a / b }')"
    fi
done
