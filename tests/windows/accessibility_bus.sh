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
for tool in xvfb-run Xvfb xauth dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed; the accessibility bus test needs it"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed (no /usr/libexec/at-spi-bus-launcher)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$here/accessibility_bus.py" "$program"
