#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions per Evaluate call, counted by callgrind: the totals of 1 and of 1+N calls,
# subtracted and divided by N, so start-up, one-time set-up and exit drop out.
#   bench/instructions.sh BUILD_DIR [EXPRESSION ...]
set -euo pipefail
build=$1; shift
driver=$build/bench/instruction_count
[ $# -gt 0 ] || set -- '3+4*2' '2*SIN(30)+1' 'SQR(5^2+7^2+11^2+(8-2)^2)'
n=10000
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
total() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" "$driver" "$1" "$2" >/dev/null 2>"$out/log.$1"
    sed -n 's/^summary: //p' "$out/cg.$1"
}
for e in "$@"; do
    one=$(total 1 "$e")
    many=$(total $((n + 1)) "$e")
    printf '%-32s %8d instructions per Evaluate\n' "$e" $(( (many - one) / n ))
done
