/* SPDX-FileCopyrightText: 2026 Sumwright team
 *
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/* exectime: the wall time from starting a program to its exit, in microseconds.
 *   exectime INPUT -- PROGRAM [ARG...]
 * The program's standard input is the file INPUT, its output goes to /dev/null; the time
 * is printed on one line, and the exit status is the program's (127 when it could not
 * start). bench/startup_vs_bc.sh runs it. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

int main(int argc, char **argv) {
    if (argc < 4 || strcmp(argv[2], "--") != 0) {
        fprintf(stderr, "usage: exectime INPUT -- PROGRAM [ARG...]\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, argv[1], O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    struct timespec start, end;
    pid_t pid;
    clock_gettime(CLOCK_MONOTONIC, &start);
    if (posix_spawnp(&pid, argv[3], &actions, NULL, argv + 3, environ) != 0) return 127;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 127;
    clock_gettime(CLOCK_MONOTONIC, &end);
    printf("%.1f\n", (end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
