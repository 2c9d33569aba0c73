/* SPDX-FileCopyrightText: 2026 Sumwright team
 *
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/* The least a program does for each line of standard input that it answers with a number:
 * it reads the line, reads a number from its front and writes it with 15 significant
 * digits. bench/floors.sh times it beside sumwright-eval on the same lines. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>

int main(void) {
    char* line = NULL;
    size_t capacity = 0;
    while (getline(&line, &capacity, stdin) > 0) printf("%.15g\n", strtod(line, NULL));
    free(line);
    return 0;
}
