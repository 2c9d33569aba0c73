# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What every packaging check starts with; sourced, not run.

# need TOOL:PACKAGE...: ends the check as skipped (77), naming the Debian package, when a
# tool it runs is not installed.
need() {
  for need_tool; do
    if ! command -v "${need_tool%%:*}" >/dev/null 2>&1; then
      echo "SKIP: ${need_tool%%:*} is not installed (Debian: ${need_tool#*:})"; exit 77
    fi
  done
}

# temp_dir NAME: makes $tmp, a new folder of its own that is removed when the check ends.
temp_dir() {
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/sw-$1.XXXXXX") || exit 1
  trap 'rm -rf "$tmp"' EXIT
}

# fail MESSAGE: reports a failed check and goes on; the check ends with exit $status.
status=0
fail() { echo "FAIL: $*"; status=1; }
