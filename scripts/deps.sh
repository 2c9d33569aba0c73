# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the other scripts: installs the Debian packages the build needs when missing.

# How long sw_apt waits for another apt or dpkg run to let go of the package lock.
sw_lock_wait_seconds=300

# sw_apt ARGUMENTS: apt-get ARGUMENTS (through sudo when not root), waiting while another
# apt or dpkg run holds its lock instead of failing at once. apt-get itself waits for the
# dpkg lock (DPkg::Lock::Timeout), not for the lock of the package lists that an update
# takes, so a run that failed on a held lock is tried again until the wait is over.
sw_apt() {
    local sudo="" log waited=0 rc
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    log=$(mktemp "${TMPDIR:-/tmp}/sw-apt.XXXXXX") || return 1
    while :; do
        # In English, for the lock messages to be recognised.
        rc=0
        $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$sw_lock_wait_seconds" "$@" >"$log" 2>&1 || rc=$?
        if [ "$rc" -eq 0 ] || ! grep -qE '^E: (Could not get lock|Unable to lock|Unable to acquire)' "$log" ||
            [ "$waited" -ge "$sw_lock_wait_seconds" ]; then
            cat "$log"; rm -f "$log"; return "$rc"
        fi
        [ "$waited" -eq 0 ] && echo "$(grep -m1 '^E: ' "$log" | cut -c4-);" \
            "waiting for that apt or dpkg run to end (up to $((sw_lock_wait_seconds / 60)) minutes)"
        sleep 5
        waited=$((waited + 5))
    done
}

# sw_installed PACKAGE: whether dpkg has PACKAGE unpacked and configured. A package whose
# triggers are still to run (triggers-pending, triggers-awaited) is installed and works.
sw_installed() {
    case $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) in
        "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited") return 0 ;;
        *) return 1 ;;
    esac
}

sw_install_deps() {
    local wanted=(cmake g++ make pkg-config googletest libgtest-dev libbenchmark-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libreadline-dev desktop-file-utils appstream librsvg2-bin dpkg-dev debhelper fonts-liberation2 weston xwayland qt6-wayland xvfb xauth dbus-daemon dbus-bin at-spi2-core python3-pyatspi libxcb1-dev openbox "$@")
    local missing=()
    local p
    for p in "${wanted[@]}"; do
        sw_installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    sw_apt update -qq && sw_apt install -y -qq --no-install-recommends "${missing[@]}"
}
