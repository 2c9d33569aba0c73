#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Sumwright and runs every test twice (optimised, and with address/undefined
# sanitizers), with a bounded libFuzzer run in between.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
# clang for the fuzz targets; reuse, lintian, hardening-check (devscripts) and groff for
# the licence and package tests.
sw_install_deps clang libclang-rt-14-dev reuse lintian devscripts groff-base
jobs=$(nproc)

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DSW_BUILD_TESTS=ON -DSW_WERROR=ON -DCMAKE_BUILD_TYPE="$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    (cd "$dir" && ctest --output-on-failure --no-tests=error -j"$jobs")
}

echo "== optimised build"
run_suite build/release Release -DSW_BUILD_BENCH=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# A bounded fuzzing run of each target (clang, address and undefined sanitizers); new
# inputs collect in the build folder, the committed seeds stay as they are.
echo "== fuzzing"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSW_FUZZ=ON -DSW_SANITIZE=ON -DSW_WERROR=ON -DSW_BUILD_TESTS=OFF -DSW_BUILD_BENCH=OFF >/dev/null
fuzz_targets=(evaluate_command value_text settings_file)
cmake --build build/fuzz -j"$jobs" --target "${fuzz_targets[@]/#/fuzz_}"
for t in "${fuzz_targets[@]}"; do
    mkdir -p "build/fuzz/found/$t"
    log="build/fuzz/fuzz_$t.log"
    if "build/fuzz/fuzz/fuzz_$t" -max_total_time=20 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="build/fuzz/found/$t-" "build/fuzz/found/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
        echo "fuzz_$t: $(grep '^Done' "$log")"
    else
        tail -n 40 "$log"
        echo "fuzz_$t found a failing input (saved under build/fuzz/found/)"
        exit 1
    fi
done

echo "== sanitizer build (address, undefined)"
run_suite build/sanitize RelWithDebInfo -DSW_SANITIZE=ON -DSW_BUILD_BENCH=OFF
