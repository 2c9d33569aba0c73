# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the start-up scripts: sw_private_display WORK starts a private Xvfb with WORK
# as its scratch folder (removed at exit, with the server), exports DISPLAY and a private
# XDG_RUNTIME_DIR, and leaves out any Wayland session of the caller's.
sw_private_display() {
    sw_display_work=$1 sw_display_pid=""
    trap 'if [ -n "$sw_display_pid" ]; then kill "$sw_display_pid" 2>/dev/null || true; wait "$sw_display_pid" 2>/dev/null || true; fi; rm -rf "$sw_display_work"' EXIT
    exec 3>"$1/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
    sw_display_pid=$!
    for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
    [ -s "$1/display" ] || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }
    mkdir -m 700 "$1/runtime"
    export DISPLAY=:$(head -n 1 "$1/display") XDG_RUNTIME_DIR=$1/runtime
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}
