// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/RandomGenerator.h"

#include <atomic>
#include <bit>
#include <chrono>

namespace sw {
namespace {

// splitmix64: spreads nearby seeds (consecutive clock readings, close values) apart.
std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t ClockSeed() {
    // The count keeps two readings within one clock tick from giving the same seed.
    static std::atomic<std::uint64_t> calls{0};
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Mix(static_cast<std::uint64_t>(ticks)) ^ Mix(calls.fetch_add(1) + 0x5851F42D4C957F2DULL);
}

// The fraction bits of a Double and of a float: the top bits of a 64-bit draw fill them.
constexpr int kDoubleFraction = 53;
constexpr int kFloatFraction = 24;

} // namespace

RandomGenerator::RandomGenerator(SeedSource seedSource) : seedSource_(std::move(seedSource)) {
    if (!seedSource_) seedSource_ = ClockSeed;
    Seed(seedSource_());
}

void RandomGenerator::ReseedFromClock() { Seed(seedSource_()); }

void RandomGenerator::ReseedFromValue(double x) {
    if (x == 0.0) x = 0.0; // -0 and 0 are the same value
    Seed(Mix(std::bit_cast<std::uint64_t>(x)));
}

double RandomGenerator::Next() {
    ApplyPendingSeed();
    current_ = static_cast<double>((*engine_)() >> (64 - kDoubleFraction)) * 0x1.0p-53; // 2^-kDoubleFraction
    return current_;
}

float RandomGenerator::NextSingle() {
    ApplyPendingSeed();
    const float value = static_cast<float>((*engine_)() >> (64 - kFloatFraction)) * 0x1.0p-24f; // 2^-kFloatFraction
    current_ = value;
    return value;
}

} // namespace sw
