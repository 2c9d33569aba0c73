// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX implementation of Platform.h.
#include "engine/Platform.h"

#include <cstdint>

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#ifdef SW_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace sw::platform {

struct LargeStack::Switch {
    ucontext_t caller;
    ucontext_t callee;
    void (*fn)(void*);
    void* arg;
    // The address sanitizer is told of every change of stack, so that it checks the frames
    // on the new one and unwinds an exception there without a false alarm. (Its run-time
    // still warns once a process that it does not fully support swapcontext.)
    const void* callerBottom = nullptr;
    std::size_t callerSize = 0;
    void* fakeStack = nullptr;
    // The callee's context waits in Entry's loop for the next run.
    bool started = false;

    // makecontext hands over int arguments only: the pointer to the switch comes in halves.
    // Runs one call for each switch to the callee, and switches back after it; it never
    // returns, so that each run costs one switch there and one back.
    static void Entry(unsigned high, unsigned low) {
        auto* self = reinterpret_cast<Switch*>((std::uintptr_t{high} << 32) | low);
#ifdef SW_ADDRESS_SANITIZER
        __sanitizer_finish_switch_fiber(nullptr, &self->callerBottom, &self->callerSize);
#endif
        for (;;) {
            self->fn(self->arg);
#ifdef SW_ADDRESS_SANITIZER
            __sanitizer_start_switch_fiber(&self->fakeStack, self->callerBottom, self->callerSize);
#endif
            swapcontext(&self->callee, &self->caller);
#ifdef SW_ADDRESS_SANITIZER
            __sanitizer_finish_switch_fiber(self->fakeStack, &self->callerBottom, &self->callerSize);
#endif
        }
    }
};

static_assert(sizeof(std::uintptr_t) <= 2 * sizeof(unsigned));

LargeStack::LargeStack() : switch_(std::make_unique<Switch>()) {}

LargeStack::~LargeStack() {
    if (memory_) munmap(memory_, size_);
}

bool LargeStack::Run(std::size_t bytes, void (*fn)(void*), void* arg) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (size_ < bytes + page) {
        if (memory_) munmap(memory_, size_);
        memory_ = nullptr;
        size_ = 0;
        const std::size_t size = (bytes + page + page - 1) / page * page;
        // Address space only: pages the evaluation never reaches are never made resident.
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
        // A context that waited on the old stack is gone with it.
        switch_->started = false;
    }
    Switch& s = *switch_;
    s.fn = fn;
    s.arg = arg;
    if (!s.started) {
        if (getcontext(&s.callee) != 0) return false;
        s.callee.uc_stack.ss_sp = static_cast<char*>(memory_) + page;
        s.callee.uc_stack.ss_size = size_ - page;
        s.callee.uc_link = nullptr;
        const auto self = reinterpret_cast<std::uintptr_t>(&s);
        makecontext(&s.callee, reinterpret_cast<void (*)()>(&Switch::Entry), 2, static_cast<unsigned>(self >> 32),
                    static_cast<unsigned>(self));
        s.started = true;
    }
#ifdef SW_ADDRESS_SANITIZER
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, static_cast<char*>(memory_) + page, size_ - page);
#endif
    const bool switched = swapcontext(&s.caller, &s.callee) == 0;
#ifdef SW_ADDRESS_SANITIZER
    __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
    return switched;
}

std::size_t StackLeft() {
    // The lowest address the thread's stack may reach, above its guard; 0 when unknown.
    thread_local std::uintptr_t lowest = 0;
    thread_local bool asked = false;
    if (!asked) {
        asked = true;
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            void* address = nullptr;
            std::size_t size = 0;
            std::size_t guard = 0;
            if (pthread_attr_getstack(&attr, &address, &size) == 0 && size != 0) {
                if (pthread_attr_getguardsize(&attr, &guard) != 0) guard = 0;
                lowest = reinterpret_cast<std::uintptr_t>(address) + guard;
            }
            pthread_attr_destroy(&attr);
        }
    }
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return lowest != 0 && here > lowest ? here - lowest : 0;
}

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

} // namespace sw::platform
