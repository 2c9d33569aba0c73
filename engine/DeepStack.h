// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace sw {

// A thread stack of its own for evaluations nested too deeply for the caller's stack. The
// memory is kept once mapped, so a second deep evaluation does not fault its pages in again.
class DeepStack {
public:
    DeepStack() = default;
    DeepStack(const DeepStack&) = delete;
    DeepStack& operator=(const DeepStack&) = delete;
    ~DeepStack();

    // Runs fn(arg) to its end on a thread whose stack holds at least bytes, and waits for it.
    // False when no such thread could be started (fn has then not run).
    bool Run(std::size_t bytes, void* (*fn)(void*), void* arg);

private:
    void* memory_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace sw
