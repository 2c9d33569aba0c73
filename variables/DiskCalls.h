// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include <sys/types.h>

namespace sw {

// The system calls through which the settings file's bytes pass, so that a test can make
// the disk fail where a healthy one never does (a read failing halfway, a failed fsync, a
// byte changed on its way, a rename refused), and the reading of a link, so that a test can
// swap the link as another program might. Everything else calls the system directly.
struct DiskCalls {
    ssize_t (*read)(int fd, void* buffer, std::size_t size);
    ssize_t (*write)(int fd, const void* buffer, std::size_t size);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
    ssize_t (*readlink)(const char* path, char* buffer, std::size_t size);
};

// The calls in use; the system's own unless a test has set others.
DiskCalls& Disk();

} // namespace sw
