#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Sumwright (installing the Debian packages it needs when missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sw_install_deps
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSW_BUILD_TESTS=OFF -DSW_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. To run Sumwright without one, start it under Xvfb:"
    echo "    xvfb-run -a build/release/app/sumwright"
    exit 1
fi
exec build/release/app/sumwright "$@"
