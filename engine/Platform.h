// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <ctime>
#include <memory>

// Builds with the address sanitizer (GCC says so by one macro, clang by a feature).
#if defined(__SANITIZE_ADDRESS__)
#define SW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_ADDRESS_SANITIZER 1
#endif
#endif

// What the engine needs from the operating system beyond standard C++: a stack of a size
// it chooses to run a function on, how much of the thread's own stack is left, and the
// local time zone. Platform.cpp implements them for POSIX systems (mmap, ucontext,
// pthread_getattr_np, localtime_r).
namespace sw::platform {

// A stack of its own, with a guard page below it, on which the calling thread runs a
// function and then comes back. It stays mapped from one run to the next, so a deep
// evaluation costs a switch of stacks, neither a thread nor faulting its pages in again;
// a deeper text than it holds replaces it by a larger one.
class LargeStack {
public:
    LargeStack();
    LargeStack(const LargeStack&) = delete;
    LargeStack& operator=(const LargeStack&) = delete;
    ~LargeStack();

    // Runs fn(arg) to its end on a stack of at least bytes and returns to the caller's.
    // False when no such stack could be had (fn has then not run).
    bool Run(std::size_t bytes, void (*fn)(void*), void* arg);

private:
    struct Switch;

    void* memory_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<Switch> switch_; // the two contexts and the call in flight
};

// The bytes of stack that the calling thread has left below the caller's frame, down to its
// guard; 0 when the system does not say. The thread's stack bounds are asked for once.
std::size_t StackLeft();

// The calendar date and time of day of a moment in the local time zone.
std::tm LocalTime(std::time_t moment);

} // namespace sw::platform
