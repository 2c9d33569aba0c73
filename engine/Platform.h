// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <ctime>

// What the engine needs from the operating system beyond standard C++: a thread with a
// stack of a size it chooses, and the local time zone. Platform.cpp implements both for
// POSIX systems (pthreads, mmap, localtime_r).
namespace sw::platform {

// Address space for one thread's stack, with a guard page below it. It stays mapped from
// one run to the next, so a second deep evaluation does not fault its pages in again.
class ThreadStack {
public:
    ThreadStack() = default;
    ThreadStack(const ThreadStack&) = delete;
    ThreadStack& operator=(const ThreadStack&) = delete;
    ~ThreadStack();

    // Runs fn(arg) to its end on a thread whose stack holds at least bytes, and waits for it.
    // False when no such thread could be started (fn has then not run).
    bool Run(std::size_t bytes, void (*fn)(void*), void* arg);

private:
    void* memory_ = nullptr;
    std::size_t size_ = 0;
};

// The calendar date and time of day of a moment in the local time zone.
std::tm LocalTime(std::time_t moment);

} // namespace sw::platform
