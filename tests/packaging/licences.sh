#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: licences.sh SOURCE_DIR BUILD_DIR
# Checks that every file of the project states its copyright and licence (reuse lint).
# Only the project's own files are checked (see copy_tree.sh), whatever the build folder
# is called and whoever owns the checkout: reuse reads a copy of them.
set -u
root=$1 build=$2
. "$(dirname "$0")/common.sh"
need reuse:reuse
temp_dir reuse
sh "$(dirname "$0")/copy_tree.sh" "$root" "$build" "$tmp/tree" || exit 1
# Without a version control folder reuse reads every file of the copy; its warning
# about that says nothing here.
out=$(reuse --root "$tmp/tree" lint 2>&1); status=$?
printf '%s\n' "$out" | grep -v 'could not find supported VCS' | sed "s|$tmp/tree/||g"
# COPYING, where people look for the licence first, is the programs' licence text.
if ! cmp -s "$root/COPYING" "$root/LICENSES/GPL-3.0-or-later.txt"; then
  fail "COPYING is not the text of LICENSES/GPL-3.0-or-later.txt"
fi
exit $status
