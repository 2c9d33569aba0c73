#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions counted by callgrind for each expression, three ways: Evaluate alone, the whole
# Evaluate command (upper case, rewriting, Evaluate), and one line on sumwright-eval's
# standard input. Each is the difference of the totals of a run with 1 and a run with 1+N
# calls (lines), divided by N, so start-up, one-time set-up and exit drop out.
#   bench/instructions.sh BUILD_DIR [EXPRESSION ...]
set -euo pipefail
build=$1; shift
driver=$build/bench/instruction_count
cli=$build/cli/sumwright-eval
[ $# -gt 0 ] || set -- '3+4*2' '2*SIN(30)+1' 'SQR(5^2+7^2+11^2+(8-2)^2)'
n=10000
lines=2000
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# sumwright-eval reads the stored variables: give it an empty settings folder of its own.
mkdir "$out/config"
summary() { sed -n 's/^summary: //p' "$1"; }
count() { # NAME COMMAND...
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" "${@:2}" >/dev/null 2>"$out/log.$1"
    summary "$out/cg.$1"
}
cli_count() { # LINES EXPRESSION
    yes -- "$2" | head -n "$1" >"$out/in.$1"
    XDG_CONFIG_HOME=$out/config valgrind --tool=callgrind --callgrind-out-file="$out/cg.cli.$1" "$cli" \
        <"$out/in.$1" >/dev/null 2>"$out/log.cli.$1"
    summary "$out/cg.cli.$1"
}
for e in "$@"; do
    one=$(count eval.1 "$driver" 1 "$e")
    many=$(count eval.n "$driver" $((n + 1)) "$e")
    printf '%-32s %8d instructions per Evaluate\n' "$e" $(( (many - one) / n ))
    one=$(count command.1 "$driver" --command 1 "$e")
    many=$(count command.n "$driver" --command $((n + 1)) "$e")
    printf '%-32s %8d instructions per Evaluate command\n' "$e" $(( (many - one) / n ))
    one=$(cli_count 1 "$e")
    many=$(cli_count $((lines + 1)) "$e")
    printf '%-32s %8d instructions per sumwright-eval line\n' "$e" $(( (many - one) / lines ))
done
