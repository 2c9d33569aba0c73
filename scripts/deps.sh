# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the other scripts: installs the Debian packages the build needs when missing.
sw_install_deps() {
    local wanted=(cmake g++ make pkg-config googletest libgtest-dev libbenchmark-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libreadline-dev desktop-file-utils appstream librsvg2-bin dpkg-dev debhelper fonts-liberation2 weston xwayland qt6-wayland xvfb xauth dbus-daemon dbus-bin at-spi2-core python3-pyatspi libxcb1-dev openbox "$@")
    local missing=()
    local p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
