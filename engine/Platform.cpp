// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX implementation of Platform.h.
#include "engine/Platform.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace sw::platform {

ThreadStack::~ThreadStack() {
    if (memory_) munmap(memory_, size_);
}

bool ThreadStack::Run(std::size_t bytes, void (*fn)(void*), void* arg) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (size_ < bytes + page) {
        if (memory_) munmap(memory_, size_);
        memory_ = nullptr;
        size_ = 0;
        const std::size_t size = (bytes + page + page - 1) / page * page;
        // Address space only: pages the thread never reaches are never made resident.
        void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                            -1, 0);
        if (memory == MAP_FAILED) return false;
        // The lowest page is a guard: running past the end faults instead of overwriting.
        if (mprotect(memory, page, PROT_NONE) != 0) {
            munmap(memory, size);
            return false;
        }
        memory_ = memory;
        size_ = size;
    }
    struct Call {
        void (*fn)(void*);
        void* arg;
    } call{fn, arg};
    auto start = [](void* c) -> void* {
        const auto* job = static_cast<const Call*>(c);
        job->fn(job->arg);
        return nullptr;
    };
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    pthread_t thread;
    const bool started = pthread_attr_setstack(&attr, static_cast<char*>(memory_) + page, size_ - page) == 0 &&
                         pthread_create(&thread, &attr, start, &call) == 0;
    pthread_attr_destroy(&attr);
    if (started) pthread_join(thread, nullptr);
    return started;
}

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

} // namespace sw::platform
