#!/bin/sh

# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: hardening.sh SUMWRIGHT SUMWRIGHT_EVAL
# Checks that both programs are built as Debian hardens its packages: hardening-check
# (devscripts) for PIE, the stack protector, fortified functions, RELRO and immediate
# binding, and the disassembly for control-flow protection.
set -u
gui=$1 cli=$2
. "$(dirname "$0")/common.sh"
need hardening-check:devscripts objdump:binutils

# Debian 12's C start-up files carry no IBT/SHSTK property, so no program linked against
# them gets the one hardening-check looks for; the entry of main shows the protection
# instead. None of the desktop program's C library calls needs a check at run time (see
# packaging/debian/sumwright.lintian-overrides), so it has no fortified calls to show;
# sumwright-eval, built from the same libraries with the same flags, must show them.
hardening-check --nocfprotection "$cli" || fail "$cli is not hardened"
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
