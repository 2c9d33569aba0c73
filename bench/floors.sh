#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Each path of the two programs against the least the machine does for the same job (its
# floor), both measured in the same run, as the ratio program / floor:
#   startup   sumwright-eval '3+4*2' from exec to exit against a dynamically linked C
#             program that only writes "11" (wall time, median of the round-by-round ratios
#             of ROUNDS interleaved rounds; and instructions)
#   settings  the same run with a settings file of 25 variables against an empty settings
#             folder (instructions)
#   lines     200,000 mixed lines on standard input against a C loop of getline, strtod and
#             printf("%.15g") (wall time, ROUNDS/4 rounds; and instructions for 20,000 lines)
#   failing   a line that fails (1/0) against one that succeeds (1/2), per line on standard
#             input (instructions: 2,001 lines less 1, divided by 2,000)
#   nested    20,000 lines of 1 in brackets 65 deep against 64 deep (wall time, ROUNDS/4
#             rounds; and instructions)
#   rewrite   --rewrite of one line of BYTES (100 MB) of "pi+" and of "|1|" (whole pieces,
#             so an even number of bars) against wc -l of the same file (wall time, 3 rounds;
#             and sumwright-eval's peak memory)
#   paint     desktop start-up to the first painted frame under de_DE.UTF-8 and en_US.UTF-8
#             against the bare Qt window under the same locale (instructions, by
#             bench/paint_instructions.sh)
#   bench/floors.sh [-n ROUNDS] [-b BUILD_DIR] [-s BYTES] [ROW ...]    (default: every row)
# Instruction counts (callgrind) do not depend on what else the machine does; times do.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sw_install_deps gcc valgrind time
rounds=41
build=build/release
bytes=100000000
while getopts "n:b:s:" o; do
    case $o in n) rounds=$OPTARG ;; b) build=$OPTARG ;; s) bytes=$OPTARG ;; *) exit 2 ;; esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- startup settings lines failing nested rewrite paint
cli=$build/cli/sumwright-eval
[ -x "$cli" ] || { echo "floors: no program $cli (build it first)" >&2; exit 2; }
few=$(( rounds / 4 > 3 ? rounds / 4 : 3 ))

work=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-floors.XXXXXX")
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/exectime" bench/exectime.c
cc -O2 -o "$work/floor_eleven" bench/floor_eleven.c
cc -O2 -o "$work/floor_lines" bench/floor_lines.c
mkdir "$work/empty" "$work/stored"
# 25 stored variables, every letter but e.
i=0
for v in a b c d f g h i j k l m n o p q r s t u v w x y z; do echo "$v=$((i += 37)).25"; done |
    sed '1i [Variables]' >"$work/stored/QM_Sumwright.conf"
# Every run but the settings row's reads an empty settings folder.
export XDG_CONFIG_HOME=$work/empty

# LINE repeated COUNT times, one a line.
repeat() { { yes -- "$1" || true; } | head -n "$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
row() { printf '%-9s %-58s %14s %14s %9s\n' "$1" "$2" "$3" "$4" "${5:+$5x}"; }

# Instructions from exec to exit: INPUT COMMAND...
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/cg" "${@:2}" <"$1" >/dev/null 2>"$work/cg.log"
    sed -n 's/^summary: //p' "$work/cg"
}
# Instructions per line of standard input: EXPRESSION (2,001 lines less 1, / 2,000)
per_line() {
    repeat "$1" 1 >"$work/in.1"
    repeat "$1" 2001 >"$work/in.n"
    local one many
    one=$(instructions "$work/in.1" "$cli")
    many=$(instructions "$work/in.n" "$cli")
    echo $(( (many - one) / 2000 ))
}
# Wall times of the commands in the arrays ours and floor, with their standard input from
# the files INPUT_OURS and INPUT_FLOOR, in ROUNDS interleaved rounds (the order turns each
# round). Prints the median of each and the median of the round-by-round ratio.
interleaved() { # ROUNDS INPUT_OURS INPUT_FLOOR
    "$work/exectime" "$2" -- "${ours[@]}" >/dev/null && "$work/exectime" "$3" -- "${floor[@]}" >/dev/null
    local r a b
    for ((r = 0; r < $1; r++)); do
        if ((r % 2 == 0)); then
            a=$("$work/exectime" "$2" -- "${ours[@]}"); b=$("$work/exectime" "$3" -- "${floor[@]}")
        else
            b=$("$work/exectime" "$3" -- "${floor[@]}"); a=$("$work/exectime" "$2" -- "${ours[@]}")
        fi
        printf '%s %s\n' "$a" "$b"
    done | awk '
        function median(v, k,   i, j, t) {
            for (i = 2; i <= k; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
            return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
        }
        { a[NR] = $1; b[NR] = $2; q[NR] = $1 / $2 }
        END { printf "%.0fus %.0fus %.3f\n", median(a, NR), median(b, NR), median(q, NR) }'
}

printf '%-9s %-58s %14s %14s %9s\n' row "what against its floor" program floor ratio
for name in "$@"; do
    case $name in
    startup)
        ours=("$cli" '3+4*2')
        floor=("$work/floor_eleven")
        [ "$("${ours[@]}")" = "$("${floor[@]}")" ] || { echo "floors: sumwright-eval does not write 11" >&2; exit 1; }
        read -r a b q < <(interleaved "$rounds" /dev/null /dev/null)
        row startup "sumwright-eval '3+4*2' against a C program writing 11 (time)" "$a" "$b" "$q"
        a=$(instructions /dev/null "${ours[@]}")
        b=$(instructions /dev/null "${floor[@]}")
        row startup "the same, instructions" "$a" "$b" "$(ratio "$a" "$b")"
        ;;
    settings)
        a=$(XDG_CONFIG_HOME=$work/stored instructions /dev/null "$cli" '3+4*2')
        b=$(instructions /dev/null "$cli" '3+4*2')
        row settings "'3+4*2', 25 stored variables against none (instructions)" "$a" "$b" "$(ratio "$a" "$b")"
        ;;
    lines)
        mix=('3+4*2' '2*sin(30)+1' 'sqr(5^2+7^2+11^2)' '1/3' '12345.678*9' '(1+2)*(3+4)/5' '2^10-1' 'pi*2')
        for ((i = 0; i < 25000; i++)); do printf '%s\n' "${mix[@]}"; done >"$work/lines"
        head -n 20000 "$work/lines" >"$work/lines.20k"
        ours=("$cli")
        floor=("$work/floor_lines")
        read -r a b q < <(interleaved "$few" "$work/lines" "$work/lines")
        row lines "200,000 mixed lines against getline/strtod/printf (time)" "$a" "$b" "$q"
        a=$(instructions "$work/lines.20k" "${ours[@]}")
        b=$(instructions "$work/lines.20k" "${floor[@]}")
        row lines "20,000 of those lines, instructions" "$a" "$b" "$(ratio "$a" "$b")"
        ;;
    failing)
        a=$(per_line '1/0')
        b=$(per_line '1/2')
        row failing "a line 1/0 against a line 1/2 (instructions per line)" "$a" "$b" "$(ratio "$a" "$b")"
        ;;
    nested)
        deep() { printf "%${1}s" | tr ' ' '('; printf 1; printf "%${1}s" | tr ' ' ')'; echo; }
        repeat "$(deep 65)" 20000 >"$work/nested.65"
        repeat "$(deep 64)" 20000 >"$work/nested.64"
        ours=("$cli")
        floor=("${ours[@]}")
        read -r a b q < <(interleaved "$few" "$work/nested.65" "$work/nested.64")
        row nested "20,000 lines 65 deep against 64 deep (time)" "$a" "$b" "$q"
        a=$(per_line "$(deep 65)")
        b=$(per_line "$(deep 64)")
        row nested "65 deep against 64 deep, instructions per line" "$a" "$b" "$(ratio "$a" "$b")"
        ;;
    rewrite)
        for unit in 'pi+' '|1|'; do
            repeat "$unit" $((bytes / ${#unit})) | tr -d '\n' >"$work/line"
            echo >>"$work/line"
            ours=("$cli" --rewrite)
            floor=(wc -l)
            read -r a b q < <(interleaved 3 "$work/line" "$work/line")
            row rewrite "--rewrite of $bytes bytes of $unit against wc -l (time)" "$a" "$b" "$q"
            /usr/bin/time -v "$cli" --rewrite <"$work/line" >/dev/null 2>"$work/time"
            row rewrite "the same, sumwright-eval's peak memory" \
                "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time") kB" "" ""
        done
        rm -f "$work/line"
        ;;
    paint)
        for lang in de_DE.UTF-8 en_US.UTF-8; do
            # Both counted in one run of the paint script.
            { read -r _ a; read -r _ b _; } < <(env -u LC_ALL -u LANGUAGE LANG=$lang \
                bench/paint_instructions.sh "$build/app/sumwright" "$build/bench/qt6_floor")
            row paint "first paint under $lang against the bare Qt window (instr.)" "$a" "$b" "$(ratio "$a" "$b")"
        done
        ;;
    *) echo "floors: no row $name" >&2; exit 2 ;;
    esac
done
