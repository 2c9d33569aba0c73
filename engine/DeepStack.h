// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace sw {

namespace platform {
class LargeStack;
}

// Runs an evaluation with room on the stack for the nesting depth of its text: on the
// caller's stack when what is left of it holds that room, else on a stack of the engine's
// own, sized for the depth, so that no caller's stack size (1 MiB on some desktops and threads) limits the
// nesting. That stack is kept for the calculator's life and grows with the deepest text.
class DeepStack {
public:
    DeepStack();
    ~DeepStack();
    DeepStack(DeepStack&&) noexcept;
    DeepStack& operator=(DeepStack&&) noexcept;

    // Runs fn() to its end with room for depth levels of brackets or function applications.
    // False when no stack that deep could be had (fn has then not run).
    template <class Fn>
    bool Run(int depth, Fn& fn) {
        if (depth <= kDirectDepth || FitsHere(depth)) {
            fn();
            return true;
        }
        return RunOnLargeStack(depth, [](void* f) { (*static_cast<Fn*>(f))(); }, &fn);
    }

private:
    // Up to this depth the evaluation stays on the caller's stack whatever is left of it: a
    // few hundred bytes a level fit any thread's stack. A deeper text stays there too when
    // the stack left holds the room its own stack would get, since changing stacks costs
    // more than the evaluation (swapcontext saves and restores the signal mask).
    static constexpr int kDirectDepth = 64;

    static bool FitsHere(int depth);
    bool RunOnLargeStack(int depth, void (*fn)(void*), void* arg);

    std::unique_ptr<platform::LargeStack> stack_; // mapped at the first deep text
};

} // namespace sw
