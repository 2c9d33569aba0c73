#!/usr/bin/env bash
# Builds Sumwright twice (optimised, and with address/undefined sanitizers) and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sw_install_deps
jobs=$(nproc)

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

echo "== optimised build"
run_suite build/release Release
echo "== sanitizer build (address, undefined)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/sanitize RelWithDebInfo -DSW_SANITIZE=ON -DSW_BUILD_BENCH=OFF
