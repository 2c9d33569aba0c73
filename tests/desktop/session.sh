#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# session.sh MODE TEST: runs the session test program TEST on a display server of its own,
# with a private XDG_RUNTIME_DIR:
#   xwayland  weston's headless backend with Xwayland; the program picks XWayland itself
#   wayland   weston in a window of its own Xvfb, so that it has a seat with a keyboard and a
#             pointer as on a desktop, QT_QPA_PLATFORM=wayland
#   x11       Xvfb with openbox, with WAYLAND_DISPLAY set as in a Wayland session; the program
#             picks xcb
#   mutter    Xvfb with GNOME's window manager (mutter --x11) in a private D-Bus session, as
#             GNOME: XDG_CURRENT_DESKTOP=GNOME, so that Qt loads the gtk3 platform theme
#   kwin      Xvfb with KDE's (kwin_x11) in a private D-Bus session, XDG_CURRENT_DESKTOP=KDE
#   xfwm4     Xvfb with Xfce's (xfwm4) in a private D-Bus session, XDG_CURRENT_DESKTOP=XFCE
# Exits 77 (the test counts as skipped) when the server or the window manager cannot start
# here.
set -euo pipefail
mode=$1
test=$2

runtime=$(mktemp -d "${TMPDIR:-/tmp}/sumwright-session.XXXXXX")
chmod 700 "$runtime"
server=""
manager=""
xserver=""
bus=""
# Whether the child process is still running: one that has ended stays as a zombie until it
# is waited for, which kill -0 does not tell apart.
running() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "${state%% *}" != Z ]
}
# Ends each process with SIGTERM, and with SIGKILL when it is still there after five seconds:
# xfwm4 sometimes lets a SIGTERM wait (about 1 run in 25 on a busy machine), and a wait without
# bound then held the test until its timeout after every check had passed.
cleanup() {
    local pid tries
    for pid in $manager $bus $server $xserver; do
        kill "$pid" 2>/dev/null || continue
        for ((tries = 0; tries < 100; tries++)); do
            running "$pid" || break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap cleanup EXIT
skip() {
    echo "SKIPPED: $*"
    exit 77
}
# Waits for the command to succeed while the server (and the window manager, once started)
# runs. Returns 1 when one of them has ended (it cannot run here) and 2 when a minute has
# passed, which a machine busy with builds and other tests does not need.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        kill -0 "$server" 2>/dev/null || return 1
        [ -z "$manager" ] || kill -0 "$manager" 2>/dev/null || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 2
        sleep 0.05
    done
}
# not_ready STATUS WHAT DETAILS: after a failed wait_for, skips when the server has ended
# and fails when it runs without getting ready.
not_ready() {
    [ "$1" -eq 1 ] && skip "$2: $3"
    echo "FAILED waiting for the server: $2 within 60 s while it runs: $3"
    exit 1
}

# Starts Xvfb on a display it picks itself and sets DISPLAY; its process is $server.
start_xvfb() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    exec 3>"$runtime/display"
    # -noreset: a server that resets when its last client leaves refuses the connections
    # made during the reset, which on a busy machine lasts long enough to catch the next one's.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
    server=$!
    wait_for test -s "$runtime/display" ||
        not_ready $? "Xvfb did not report its display" "$(tail -n 3 "$runtime/xvfb.log" | tr '\n' ' ')"
    DISPLAY=:$(head -n 1 "$runtime/display")
    export DISPLAY
}

# A D-Bus session of its own, as the desktops' window managers want one; its process is $bus.
start_bus() {
    command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
    dbus-daemon --session --nofork --nopidfile --nosyslog --address="unix:path=$runtime/bus" \
        >"$runtime/bus.log" 2>&1 &
    bus=$!
    local deadline=$((SECONDS + 60))
    until [ -S "$runtime/bus" ]; do
        kill -0 "$bus" 2>/dev/null || skip "no D-Bus session here: $(tail -n 3 "$runtime/bus.log" | tr '\n' ' ')"
        [ "$SECONDS" -lt "$deadline" ] || { echo "FAILED: the D-Bus session did not start within 60 s"; exit 1; }
        sleep 0.05
    done
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus
}

# Whether a window manager has taken over the screen: the root window names its check
# window, and that window exists.
managed() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
    xprop -id "$check" -notype _NET_WM_NAME >/dev/null 2>&1
}

# start_desktop NAME DESKTOP COMMAND...: Xvfb, a D-Bus session and the window manager COMMAND
# as the desktop DESKTOP runs it.
start_desktop() {
    local name=$1 desktop=$2
    shift 2
    command -v "$1" >/dev/null || skip "$name is not installed"
    command -v xprop >/dev/null || skip "xprop (x11-utils) is not installed"
    start_xvfb
    start_bus
    export XDG_CURRENT_DESKTOP=$desktop
    # The window manager with its default settings, none of the user's.
    XDG_CONFIG_HOME=$runtime/config XDG_DATA_HOME=$runtime/data XDG_CACHE_HOME=$runtime/cache \
        "$@" >"$runtime/manager.log" 2>&1 &
    manager=$!
    wait_for managed ||
        not_ready $? "$name did not take over the screen" "$(tail -n 3 "$runtime/manager.log" | tr '\n' ' ')"
    export SW_EXPECT_PLATFORM=xcb SW_WINDOW_MANAGER=$name
}

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DBUS_SESSION_BUS_ADDRESS

case $mode in
xwayland | wayland)
    command -v weston >/dev/null || skip "weston is not installed"
    log=$runtime/weston.log
    args=(--socket=wayland-sw --no-config --idle-time=0 --width=1280 --height=1024 --log="$log")
    if [ "$mode" = xwayland ]; then
        command -v Xwayland >/dev/null || skip "Xwayland is not installed"
        args+=(--backend=headless-backend.so --xwayland)
    else
        # Typing needs a seat with a keyboard, which the headless backend has not.
        start_xvfb
        xserver=$server
        args+=(--backend=x11-backend.so --use-pixman)
    fi
    weston "${args[@]}" >"$runtime/weston.out" 2>&1 &
    server=$!
    # The program sees only the Wayland display.
    unset DISPLAY
    wait_for test -S "$runtime/wayland-sw" ||
        not_ready $? "weston did not start" "$(cat "$log" "$runtime/weston.out" 2>/dev/null | tail -n 3 | tr '\n' ' ')"
    export WAYLAND_DISPLAY=wayland-sw
    if [ "$mode" = xwayland ]; then
        wait_for grep -q "xserver listening on display" "$log" ||
            not_ready $? "weston did not start Xwayland" "$(tail -n 3 "$log" | tr '\n' ' ')"
        DISPLAY=$(grep -o "xserver listening on display :[0-9]*" "$log" | head -n 1 | grep -o ":[0-9]*")
        export DISPLAY SW_EXPECT_PLATFORM=xcb
    else
        export QT_QPA_PLATFORM=wayland SW_EXPECT_PLATFORM=wayland
    fi
    ;;
x11)
    start_xvfb
    # The window manager with its default settings, none of the user's; it says when it has
    # taken over the screen.
    command -v openbox >/dev/null || skip "openbox is not installed"
    XDG_CONFIG_HOME=$runtime/config openbox --sm-disable --startup "touch $runtime/managed" \
        >"$runtime/openbox.log" 2>&1 &
    manager=$!
    wait_for test -e "$runtime/managed" ||
        not_ready $? "openbox did not take over the screen" "$(tail -n 3 "$runtime/openbox.log" | tr '\n' ' ')"
    # Only the name matters: a program that picks xcb never connects to it.
    export WAYLAND_DISPLAY=wayland-sw SW_EXPECT_PLATFORM=xcb SW_WINDOW_MANAGER=openbox
    ;;
mutter)
    # Qt loads the gtk3 platform theme by itself on GNOME, where it is installed.
    start_desktop mutter GNOME mutter --x11 --replace --sm-disable
    ;;
kwin)
    start_desktop kwin_x11 KDE kwin_x11 --replace
    ;;
xfwm4)
    start_desktop xfwm4 XFCE xfwm4 --replace --sm-client-disable
    ;;
*)
    echo "session.sh: unknown mode $mode" >&2
    exit 2
    ;;
esac

"$test"
