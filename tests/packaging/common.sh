# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What every packaging check starts with; sourced, not run.

# The tools' output is read and compared in English (hardening-check, for one, parses
# readelf's), whatever the caller's locale; UTF-8 for the files' own texts.
export LC_ALL=C.UTF-8
unset LANGUAGE

# need TOOL:PACKAGE...: ends the check as skipped (77), naming the Debian package, when a
# tool it runs is not installed.
need() {
  for need_tool; do
    if ! command -v "${need_tool%%:*}" >/dev/null 2>&1; then
      echo "SKIP: ${need_tool%%:*} is not installed (Debian: ${need_tool#*:})"; exit 77
    fi
  done
}

# temp_dir NAME: makes $tmp, a new folder of its own that is removed when the check ends,
# also when it is ended by a signal (ctest's time-out, Ctrl+C) and whatever the modes of
# what it holds.
temp_dir() {
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/sw-$1.XXXXXX") || exit 1
  trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# fail MESSAGE: reports a failed check and goes on; the check ends with exit $status.
status=0
fail() { echo "FAIL: $*"; status=1; }
