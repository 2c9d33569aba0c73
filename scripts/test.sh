#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Sumwright and runs every test twice (optimised with GCC, and with address/undefined
# sanitizers with Clang), with a bounded libFuzzer run in between. Run as root, it runs the
# optimised tests a second time as the user nobody.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
# clang for the fuzz targets and the sanitizer build; reuse, lintian, hardening-check
# (devscripts), groff and mandoc for the licence, package and manual page tests; the German
# locale that the Debian package build runs in; the platform themes of the desktops for the
# window tests, and their window managers (with KDE's window decoration, and xprop to see
# one take over) for the session tests.
sw_install_deps clang libclang-rt-14-dev reuse lintian devscripts groff-base mandoc locales-all \
    qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme qt6ct \
    mutter kwin-x11 kwin-style-breeze xfwm4 x11-utils
jobs=$(nproc)

build_tree() {
    local dir=$1 type=$2; shift 2
    cmake -S . -B "$dir" -DSW_BUILD_TESTS=ON -DSW_WERROR=ON -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
}
run_tests() {
    local dir=$1; shift
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs" "$@"
}

# The optimised tests once more as the ordinary user nobody, as a build daemon or a
# developer runs them: with a home and XDG folders of its own, on the build tree handed to
# nobody for the run and given back to its owner afterwards.
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
run_tests_as_nobody() {
    local dir=$1 owner home
    if ! "${as_nobody[@]}" test -r CMakeLists.txt -a -x scripts; then
        # The package builds copy the tree and hand the copy to nobody themselves.
        echo "NOT RUN: the user nobody cannot read the source tree at $(pwd -P); only the package builds run"
        run_tests "$dir" -L package_build
        return 0
    fi
    owner=$(stat -c %u:%g "$dir")
    home=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-nobody.XXXXXX")
    mkdir -m 700 "$home/runtime"
    chown -R nobody:nogroup "$home"
    chown -R -h nobody:nogroup "$dir"
    trap "chown -R -h $owner $(printf %q "$dir"); rm -rf $(printf %q "$home")" EXIT
    "${as_nobody[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/runtime" \
        ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs"
    chown -R -h "$owner" "$dir"
    rm -rf "$home"
    trap - EXIT
}

echo "== optimised build"
build_tree build/release Release -DSW_BUILD_BENCH=ON
if [ "$(id -u)" -eq 0 ]; then
    # The tests that build Debian packages wait for the run as nobody, so that each
    # runs once, and unprivileged.
    run_tests build/release -LE package_build
    echo "== optimised tests as the ordinary user nobody"
    run_tests_as_nobody build/release
else
    run_tests build/release
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# A bounded fuzzing run of each target (clang, address and undefined sanitizers): a fixed
# seed and a fixed number of inputs, so that a run gives the same verdict on every machine
# and again on the same commit; new inputs collect in the build folder, the committed seeds
# stay as they are. SW_FUZZ_SECONDS=N explores instead: N seconds a target, a new seed each
# time, for finding new faults rather than checking a commit.
echo "== fuzzing"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSW_FUZZ=ON -DSW_SANITIZE=ON -DSW_WERROR=ON -DSW_BUILD_TESTS=OFF -DSW_BUILD_BENCH=OFF >/dev/null
# target:inputs, about 20 seconds each on one core
fuzz_targets=(evaluate_command:400000 rewrite_pieces:200000 value_text:800000 settings_file:2500)
fuzz_names=("${fuzz_targets[@]/%:*/}")
cmake --build build/fuzz -j"$jobs" --target "${fuzz_names[@]/#/fuzz_}"
for entry in "${fuzz_targets[@]}"; do
    t=${entry%%:*}
    if [ -n "${SW_FUZZ_SECONDS:-}" ]; then
        bound=(-max_total_time="$SW_FUZZ_SECONDS")
    else
        bound=(-seed=1 -runs="${entry#*:}" -max_total_time=600)
    fi
    mkdir -p "build/fuzz/found/$t"
    log="build/fuzz/fuzz_$t.log"
    if "build/fuzz/fuzz/fuzz_$t" "${bound[@]}" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="build/fuzz/found/$t-" "build/fuzz/found/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
        echo "fuzz_$t: $(grep '^Done' "$log")"
    else
        tail -n 40 "$log"
        echo "fuzz_$t found a failing input (saved under build/fuzz/found/)"
        exit 1
    fi
done

echo "== sanitizer build (address, undefined; Clang)"
build_tree build/sanitize RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSW_SANITIZE=ON -DSW_BUILD_BENCH=OFF
run_tests build/sanitize
