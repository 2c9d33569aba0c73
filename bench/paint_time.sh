#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# paint_time.sh - wall time from exec until a GUI program's first top-level window is
# mapped and then painted (at least 4 distinct pixel values, watched with XDamage), under
# a private Xvfb, for one or more commands run in alternating rounds (A B C, B C A, ...),
# with the program's memory (VmRSS, VmHWM) at the moment of the paint. Each start gets an
# empty settings folder, so the main window is what opens first. From the project root:
#
#   bench/paint_time.sh [-n ROUNDS] [-w WARMUP] [-t TIMEOUT_S] [CMD...]
#
# Without commands it compares build/release/app/sumwright with the bare Qt window
# build/release/bench/qt6_floor. Each CMD is one argument, split on blanks.
#   -n ROUNDS   measured rounds per command (default 15)
#   -w WARMUP   unmeasured rounds first (default 1)
#   -t SECONDS  give up on one start after this long (default 30)
#
# Output: per command the median, min and max time to the paint in ms, the number of
# starts that painted, median VmRSS and VmHWM in MiB; then the ratio of the first command
# to each other one, taken round by round, as median and min-max. Quote the ratio: the
# machine's speed wanders. Needs Xvfb, a C compiler, libx11-dev and libxdamage-dev
# (installed when missing); the helper bench/xpaintwait.c is built on first use.
set -euo pipefail

cd "$(dirname "$0")/.."
. scripts/deps.sh
sw_install_deps xvfb gcc libx11-dev libxdamage-dev
ROUNDS=15 WARMUP=1 TIMEOUT=30
usage() { awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit "${1:-2}"; }
while getopts "n:w:t:h" o; do
  case $o in
    n) ROUNDS=$OPTARG ;; w) WARMUP=$OPTARG ;; t) TIMEOUT=$OPTARG ;; h) usage 0 ;; *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || set -- build/release/app/sumwright build/release/bench/qt6_floor
CMDS=("$@")
K=${#CMDS[@]}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-paint-time.XXXXXX")
HELPER=$WORK/xpaintwait
cc -O2 -o "$HELPER" bench/xpaintwait.c -lX11 -lXdamage || { rm -rf "$WORK"; exit 1; }

# Resolve each command's program now, so that a typo fails before any round.
for c in "${CMDS[@]}"; do
  read -ra a <<<"$c"
  command -v "${a[0]}" >/dev/null || { echo "paint_time: not found: ${a[0]} (build it first)" >&2; exit 2; }
done

. bench/private_display.sh
sw_private_display "$WORK"

RES=$WORK/results
: >"$RES"

for ((r = 1; r <= WARMUP + ROUNDS; r++)); do
  for ((j = 0; j < K; j++)); do
    i=$(((j + r) % K))
    read -ra argv <<<"${CMDS[$i]}"
    rm -rf "$WORK/config" && mkdir "$WORK/config"
    line=$(XDG_CONFIG_HOME=$WORK/config "$HELPER" -t "$TIMEOUT" -- "${argv[@]}" 2>>"$WORK/apps.log" || true)
    if [ "$r" -gt "$WARMUP" ]; then
      ok=$(sed -n 's/.*ok=\([01]\).*/\1/p' <<<"$line")
      ms=$(sed -n 's/.* paint_ms=\([0-9.]*\).*/\1/p' <<<"$line")
      rss=$(sed -n 's/.* rss_kb=\([-0-9]*\).*/\1/p' <<<"$line")
      hwm=$(sed -n 's/.* hwm_kb=\([-0-9]*\).*/\1/p' <<<"$line")
      printf '%d\t%d\t%s\t%s\t%s\t%s\n' "$r" "$i" "${ok:-0}" "${ms:-0}" "${rss:--1}" "${hwm:--1}" >>"$RES"
    fi
  done
done

echo "$(nproc) cores, rounds $ROUNDS (+$WARMUP warm-up), time = exec -> first top-level window painted"
printf '%-34s %5s %9s %9s %9s %9s %9s\n' command shown median_ms min_ms max_ms rss_MiB hwm_MiB
for ((i = 0; i < K; i++)); do
  awk -F'\t' -v i="$i" -v name="${CMDS[$i]}" '
    function med(a, n,   k, t, m) { # sort a[1..n] ascending, return median
      for (k = 2; k <= n; k++) { t = a[k]; m = k - 1; while (m >= 1 && a[m] > t) { a[m + 1] = a[m]; m-- } a[m + 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    $2 == i { tot++; if ($3 == 1) { n++; t[n] = $4; rs[n] = $5 / 1024; hw[n] = $6 / 1024 } }
    END {
      if (n == 0) { printf "%-34s %2d/%-2d %9s\n", name, 0, tot, "no window"; exit }
      m = med(t, n); lo = t[1]; hi = t[n]
      printf "%-34s %2d/%-2d %9.1f %9.1f %9.1f %9.1f %9.1f\n", name, n, tot, m, lo, hi, med(rs, n), med(hw, n) }' "$RES"
done
if [ "$K" -ge 2 ]; then
  echo "paired ratio (round by round): first command / other"
  for ((i = 1; i < K; i++)); do
    awk -F'\t' -v i="$i" -v name="${CMDS[0]} / ${CMDS[$i]}" '
      $3 == 1 && $2 == 0 { a[$1] = $4 } $3 == 1 && $2 == i { b[$1] = $4 }
      END { n = 0; for (r in a) if ((r in b) && b[r] > 0) r_[++n] = a[r] / b[r]
        if (n == 0) { printf "  %-40s (no pairs)\n", name; exit }
        for (k = 2; k <= n; k++) { t = r_[k]; m = k - 1; while (m >= 1 && r_[m] > t) { r_[m + 1] = r_[m]; m-- } r_[m + 1] = t }
        md = n % 2 ? r_[(n + 1) / 2] : (r_[n / 2] + r_[n / 2 + 1]) / 2
        printf "  %-40s median %.3f  (min %.3f, max %.3f, %d pairs)\n", name, md, r_[1], r_[n], n }' "$RES"
  done
fi
