#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# sumwright-eval against bc for one expression, from exec to exit: `sumwright-eval '3+4*2'`
# and `bc -q` reading the same line from a file, in interleaved rounds (the order turns
# each round), each with an empty settings folder of its own. Prints the median time of
# each and the median of the round-by-round ratio sumwright-eval / bc:
#   bench/startup_vs_bc.sh [-n ROUNDS] [PROGRAM]    (default 41 rounds, build/release/cli/sumwright-eval)
# Needs bc and a C compiler (bc is installed when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sw_install_deps bc gcc
rounds=41
while getopts "n:" o; do
    case $o in n) rounds=$OPTARG ;; *) exit 2 ;; esac
done
shift $((OPTIND - 1))
program=${1:-build/release/cli/sumwright-eval}
[ -x "$program" ] || { echo "startup_vs_bc: no program $program (build it first)" >&2; exit 2; }
expression='3+4*2'

work=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/exectime" bench/exectime.c
printf '%s\n' "$expression" >"$work/line"
mkdir "$work/config"
[ "$(XDG_CONFIG_HOME=$work/config "$program" "$expression")" = "$(bc -q <"$work/line")" ] ||
    { echo "startup_vs_bc: the two programs disagree on $expression" >&2; exit 1; }

ours() { XDG_CONFIG_HOME=$work/config "$work/exectime" /dev/null -- "$program" "$expression"; }
theirs() { "$work/exectime" "$work/line" -- bc -q; }
ours >/dev/null && theirs >/dev/null # warm both up
for ((r = 0; r < rounds; r++)); do
    if ((r % 2 == 0)); then a=$(ours); b=$(theirs); else b=$(theirs); a=$(ours); fi
    printf '%s %s\n' "$a" "$b"
done >"$work/times"
awk -v n="$rounds" '
    function median(v, k,   i, j, t) {
        for (i = 2; i <= k; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
    END {
        printf "sumwright-eval %s   median %8.1f us\n", "'"$expression"'", median(a, NR)
        printf "bc -q, the line from a file   median %8.1f us\n", median(b, NR)
        printf "ratio sumwright-eval / bc, round by round: median %.3f over %d rounds\n", median(r, NR), NR
    }' "$work/times"
