// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace sw {

// The one pseudo-random generator of the program, shared by the input rewriting
// (reseeding), RND/RNDN and RandomInt. Draws are Doubles in [0, 1).
// A reseed takes its seed at once (the clock of that moment) but the generator's state is
// built from it only at the next draw: most Evaluate commands reseed and never draw, and
// building the state costs more than the rest of a short command.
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
    void Seed(std::uint64_t seed) {
        pendingSeed_ = seed;
        seedPending_ = true;
    }
    void ApplyPendingSeed() {
        if (!seedPending_) return;
        if (engine_) {
            engine_->seed(pendingSeed_);
        } else {
            engine_.emplace(pendingSeed_);
        }
        seedPending_ = false;
    }

    SeedSource seedSource_;
    // Built at the first draw: a default-built state would cost as much as a reseed.
    std::optional<std::mt19937_64> engine_;
    std::uint64_t pendingSeed_ = 0; // the seed of the last reseed, while seedPending_
    bool seedPending_ = false;
    double current_ = 0.0;
};

} // namespace sw
