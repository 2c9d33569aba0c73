// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DeepStack.h"

#include "engine/EngineTypes.h"
#include "engine/Platform.h"

namespace sw {
namespace {

// Stack per level of nesting. Optimised, a level of brackets takes about 300 bytes of
// frames and one of nested functions 440; under the address sanitizer 2.1 and 2.7 KiB.
// The figures leave room for other compilers and options.
#ifdef SW_ADDRESS_SANITIZER
constexpr std::size_t kStackPerLevel = 16384;
#else
constexpr std::size_t kStackPerLevel = 4096;
#endif
// For the frames below the first level and what the functions of one level call.
constexpr std::size_t kStackBase = std::size_t{1} << 20;
// Address space only: pages the evaluation never reaches are never made resident.
static_assert(kStackBase + kMaxNestingDepth * kStackPerLevel <= std::size_t{1} << 29);

std::size_t RoomFor(int depth) { return kStackBase + static_cast<std::size_t>(depth) * kStackPerLevel; }

} // namespace

DeepStack::DeepStack() = default;
DeepStack::~DeepStack() = default;
DeepStack::DeepStack(DeepStack&&) noexcept = default;
DeepStack& DeepStack::operator=(DeepStack&&) noexcept = default;

bool DeepStack::FitsHere(int depth) { return platform::StackLeft() >= RoomFor(depth); }

bool DeepStack::RunOnLargeStack(int depth, void (*fn)(void*), void* arg) {
    if (!stack_) stack_ = std::make_unique<platform::LargeStack>();
    return stack_->Run(RoomFor(depth), fn, arg);
}

} // namespace sw
