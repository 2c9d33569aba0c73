/* SPDX-FileCopyrightText: 2026 Sumwright team
 *
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/* The least a dynamically linked program does for `sumwright-eval '3+4*2'`: it writes the
 * answer and ends. bench/floors.sh times it beside sumwright-eval. */
#include <stdio.h>

int main(void) {
    fputs("11\n", stdout);
    return 0;
}
