// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeepStack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace sw {

DeepStack::~DeepStack() {
    if (memory_) munmap(memory_, size_);
}

bool DeepStack::Run(std::size_t bytes, void* (*fn)(void*), void* arg) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (size_ < bytes + page) {
        if (memory_) munmap(memory_, size_);
        memory_ = nullptr;
        size_ = 0;
        const std::size_t size = (bytes + page + page - 1) / page * page;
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
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    pthread_t thread;
    const bool started = pthread_attr_setstack(&attr, static_cast<char*>(memory_) + page, size_ - page) == 0 &&
                         pthread_create(&thread, &attr, fn, arg) == 0;
    pthread_attr_destroy(&attr);
    if (started) pthread_join(thread, nullptr);
    return started;
}

} // namespace sw
