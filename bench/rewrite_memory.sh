#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Peak memory (maximum resident set, /usr/bin/time -v) and time of `sumwright-eval --rewrite`
# on one line of standard input of about SIZE bytes (100 MB unless given), for a few kinds of line:
# digits, which the rewriting leaves alone, and bars and names, which it lengthens.
#   bench/rewrite_memory.sh BUILD_DIR [SIZE]
set -euo pipefail
cli=$1/cli/sumwright-eval
size=${2:-100000000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir "$out/config"
for unit in 1 '|1|' 'pi+'; do
    # Whole pieces only, so that the bars pair up and every name is complete.
    { yes -- "$unit" || true; } | head -n $((size / ${#unit})) | tr -d '\n' >"$out/line"
    echo >>"$out/line"
    XDG_CONFIG_HOME=$out/config /usr/bin/time -v "$cli" --rewrite <"$out/line" 2>"$out/time" >/dev/null
    printf '%-6s %10d kB peak %10s s\n' "$unit" \
        "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/time")" \
        "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$out/time")"
done
