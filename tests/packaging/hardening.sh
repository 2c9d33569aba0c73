#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: hardening.sh SUMWRIGHT SUMWRIGHT_EVAL FORTIFIED
# Checks that both programs are built as Debian hardens its packages: hardening-check
# (devscripts) for PIE, the stack protector, RELRO and immediate binding, and for
# fortified functions where the build promises them (FORTIFIED=ON: GCC with
# _FORTIFY_SOURCE and optimisation), and the disassembly for control-flow protection.
set -u
gui=$1 cli=$2 fortified=$3
. "$(dirname "$0")/common.sh"
need hardening-check:devscripts objdump:binutils

# Debian 12's C start-up files carry no IBT/SHSTK property, so no program linked against
# them gets the one hardening-check looks for; the entry of main shows the protection
# instead. None of the desktop program's C library calls needs a check at run time (see
# packaging/debian/sumwright.lintian-overrides), so it has no fortified calls to show;
# sumwright-eval, built from the same libraries with the same flags, must show them.
if [ "$fortified" = ON ]; then
  hardening-check --nocfprotection "$cli" || fail "$cli is not hardened"
else
  echo "note: this build has no fortified calls to show (no _FORTIFY_SOURCE, no optimisation or not GCC)"
  hardening-check --nocfprotection --nofortify "$cli" || fail "$cli is not hardened"
fi
hardening-check --nocfprotection --nofortify "$gui" || fail "$gui is not hardened"
for program in "$gui" "$cli"; do
  entry=$(objdump -d --no-show-raw-insn --disassemble=main "$program" | sed -n '/<main>:/{n;p;q}')
  case $entry in
    *endbr64*) ;;
    *) fail "$program: main begins with '$entry', not endbr64 (no -fcf-protection)" ;;
  esac
done
[ $status -eq 0 ] && echo "both programs are hardened"
exit $status
