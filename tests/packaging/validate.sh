#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: validate.sh desktop|metainfo FILE
# Fails on any error or warning of the freedesktop or AppStream validator; hints and
# pedantic remarks are style advice and pass.
set -u
kind=$1 file=$2
. "$(dirname "$0")/common.sh"
case $kind in
  desktop)  tool=desktop-file-validate; need $tool:desktop-file-utils; set -- $tool "$file" ;;
  metainfo) tool=appstreamcli; need $tool:appstream; set -- $tool validate --no-net --no-color "$file" ;;
  *) echo "unknown kind $kind" >&2; exit 2 ;;
esac
out=$("$@" 2>&1); status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || { echo "FAIL: $tool exited with $status"; exit 1; }
if printf '%s\n' "$out" | grep -Eq '(^|[[:space:]])(E|W|error|warning):'; then
  echo "FAIL: $tool reported problems"; exit 1
fi
