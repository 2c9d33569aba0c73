#!/bin/sh
# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# accessibility_bus.sh PROGRAM
# Runs the calculator under Xvfb in a private D-Bus session with the desktop's accessibility
# bus and reads its windows the way a screen reader does (accessibility_bus.py). Exits 77,
# which CTest counts as skipped, with a line saying why, where that cannot be set up.
set -u
program=$1
here=$(dirname "$0")
skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in Xvfb dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed; the accessibility bus test needs it"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed (no /usr/libexec/at-spi-bus-launcher)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

# The X server picks a free display itself (-displayfd): other tests start X servers at the
# same time, and a display number chosen beforehand can be taken before the server binds it.
# -noreset: without it the server resets whenever its last client leaves (the accessibility
# bus launcher connects and leaves before the calculator starts), and a connection made during
# the reset is refused; on a busy machine the reset lasts long enough to catch the calculator's.
runtime=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
exec 3>"$runtime/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
server=$!
exec 3>&-
# A busy machine takes seconds to start the server; a server that runs and never reports
# its display is a failure, not a reason to skip.
deadline=$(($(date +%s) + 60))
while [ ! -s "$runtime/display" ]; do
    kill -0 "$server" 2>/dev/null || skip "Xvfb could not start: $(tail -n 3 "$runtime/xvfb.log" | tr '\n' ' ')"
    if [ "$(date +%s)" -gt "$deadline" ]; then
        echo "FAILED waiting for Xvfb to report its display: not within 60 s; its log: $(tail -n 3 "$runtime/xvfb.log" | tr '\n' ' ')"
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$runtime/display")
export DISPLAY
dbus-run-session -- /usr/bin/python3 "$here/accessibility_bus.py" "$program"
status=$?
exit "$status"
