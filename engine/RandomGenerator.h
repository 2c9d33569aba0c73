// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace sw {

// The one pseudo-random generator of the program, shared by the input rewriting
// (reseeding), RND/RNDN and RandomInt. Draws are Doubles in [0, 1).
class RandomGenerator {
public:
    using SeedSource = std::function<std::uint64_t()>;

    // seedSource gives the seed for ReseedFromClock; the default reads the system clock.
    explicit RandomGenerator(SeedSource seedSource = {});

    void ReseedFromClock();
    // Reseeds from a draw argument, so that equal values give equal sequences.
    void ReseedFromValue(double x);
    // Advances the sequence and returns the new number, in [0, 1).
    double Next();
    // The number drawn last, returned again without advancing.
    double Current() const { return current_; }
    // Advances and returns a single-precision number strictly below 1 (24-bit fraction).
    float NextSingle();

private:
    SeedSource seedSource_;
    std::mt19937_64 engine_;
    double current_ = 0.0;
};

} // namespace sw
