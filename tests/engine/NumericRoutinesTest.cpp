// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ArithmeticFailure.h"
#include "engine/NumericRoutines.h"
#include "engine/RandomGenerator.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using swtest::Utf8;

// Repeated division yields the lowest digit first, so the order needs checking: 255 in base 8 is
// 3*64 + 7*8 + 7, hence "377". A value whose whole part is zero prints a bare "0", so -0.5 loses
// its sign.
TEST(DecToBase, WritesTheDigitsMostSignificantFirst) {
    struct Row {
        double value;
        std::int16_t base;
        const char* digits;
    };
    const Row rows[] = {
        {0, 2, "0"},       {0, 9, "0"},      {1, 2, "1"},        {8, 2, "1000"},  {10, 2, "1010"},
        {255, 8, "377"},   {80, 9, "88"},    {10, 16, "A"},      {35, 36, "Z"},
        // Negative and fractional values: the whole part of the absolute value, signed.
        {-10, 2, "-1010"}, {-10.7, 2, "-1010"}, {10.7, 2, "1010"}, {-0.5, 2, "0"}, {-1, 2, "-1"},
    };
    for (const Row& r : rows) EXPECT_EQ(Utf8(sw::DecToBase(r.value, r.base)), r.digits) << r.value << " base " << r.base;
}

TEST(DecToBase, WritesNineAsADigitAndTenOnAsLettersInEveryBaseAboveNine) {
    for (std::int16_t base = 10; base <= 36; ++base) {
        EXPECT_EQ(Utf8(sw::DecToBase(9, base)), "9") << "base " << base;
        // In base 10 the value 10 takes two digits, "10", so the letter check starts at base 11.
        if (base > 10) {
            EXPECT_EQ(Utf8(sw::DecToBase(10, base)), "A") << "base " << base;
        }
    }
}

// Past 2^53 neighbouring doubles lie more than 1 apart, so digits worked out in floating point
// could come out negative or reach the base. 2^60 + 2048 is still exact, as doubles there are 256
// apart. Bases stop at 9 so that one character range covers every digit: in base 9 the highest
// allowed is '8'.
TEST(DecToBase, EveryDigitStaysBelowTheBaseForHugeValues) {
    for (std::int16_t base = 2; base <= 9; ++base) {
        for (double v : {std::ldexp(1.0, 60) + 2048, 1e300, 1.7976931348623157e308, -3e200}) {
            const std::string digits = Utf8(sw::DecToBase(v, base));
            for (char c : digits) {
                if (c == '-') continue;
                EXPECT_TRUE(c >= '0' && c < '0' + base) << "base " << base << " value " << v << ": " << digits;
            }
        }
    }
    // The largest finite double lies just below 2^1024, so it takes exactly 1024 binary digits and
    // no sign.
    EXPECT_EQ(sw::DecToBase(1.7976931348623157e308, 2).size(), 1024u);
    EXPECT_THROW(sw::DecToBase(5, 1), sw::ArithmeticFailure);
}

TEST(Factorial, MultipliesUpToTheFloor) {
    EXPECT_EQ(sw::Factorial(0), 1);
    EXPECT_EQ(sw::Factorial(1), 1);
    // 0.5 floors to 0 and leaves an empty product, 1; a negative argument gives 1 as well.
    EXPECT_EQ(sw::Factorial(0.5), 1);
    EXPECT_EQ(sw::Factorial(-5), 1);
    EXPECT_EQ(sw::Factorial(5), 120);
    EXPECT_EQ(sw::Factorial(4.9), 24);
    // 170! is about 7.3e306 and still fits a double; 171! is about 1.2e309 and does not, so it
    // must throw instead of returning infinity.
    EXPECT_THROW(sw::Factorial(171), sw::ArithmeticFailure);
    EXPECT_THROW(sw::Factorial(1e300), sw::ArithmeticFailure);
}

TEST(PhysConst, HoldsFortyOneValues) {
    EXPECT_EQ(sw::PhysConst(0), 0);
    EXPECT_EQ(sw::PhysConst(42), 0);
    EXPECT_EQ(sw::PhysConst(-1), 0);
    EXPECT_EQ(sw::PhysConst(1), 299792458);
    EXPECT_EQ(sw::PhysConst(9), 1.60217733e-19);
    EXPECT_EQ(sw::PhysConst(38), sw::PhysConst(9));
    EXPECT_EQ(sw::PhysConst(39), 273.15);
    EXPECT_EQ(sw::PhysConst(29), 6.0221367e23);
    // Zero is the answer for an index outside 1 to 41, so a positive value shows that the index
    // has an entry.
    for (std::int16_t i = 1; i <= 41; ++i) EXPECT_GT(sw::PhysConst(i), 0) << i;
}

TEST(RandomInt, StaysInItsClosedRange) {
    sw::RandomGenerator random{[] { return std::uint64_t{7}; }};
    bool sawLower = false, sawUpper = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(sw::RandomInt(random, 0, 0), 0);
        const std::int32_t six = sw::RandomInt(random, 0, 6);
        EXPECT_TRUE(six >= 0 && six <= 6) << six;
        const std::int32_t neg = sw::RandomInt(random, -3, 0);
        EXPECT_TRUE(neg >= -3 && neg <= 0) << neg;
        // The range checks alone would pass if an end were never drawn; these flags prove that
        // both -3 and 0 occur.
        sawLower |= neg == -3;
        sawUpper |= neg == 0;
    }
    EXPECT_TRUE(sawLower && sawUpper);
    // This range holds 2^32 values, more than a signed 32-bit width can count.
    EXPECT_THROW(sw::RandomInt(random, INT32_MIN, INT32_MAX), sw::ArithmeticFailure);
}

TEST(RandomGenerator, NumbersStayBelowOneAndRepeatOnRequest) {
    sw::RandomGenerator random{[] { return std::uint64_t{99}; }};
    for (int i = 0; i < 1000; ++i) {
        const double d = random.Next();
        EXPECT_TRUE(d >= 0 && d < 1);
        EXPECT_EQ(random.Current(), d);
        const float s = random.NextSingle();
        EXPECT_TRUE(s >= 0 && s < 1.0f);
        EXPECT_EQ(random.Current(), s);
    }
    random.ReseedFromValue(-2);
    const double first = random.Next();
    // The clock reseed in between moves the generator to another state, so the match shows that
    // reseeding from -2 depends on nothing before it.
    random.ReseedFromClock();
    random.ReseedFromValue(-2);
    EXPECT_EQ(random.Next(), first);
    // The same fixed seed source gives the same sequence after a clock reseed.
    random.ReseedFromClock();
    const double fromClock = random.Next();
    random.ReseedFromClock();
    EXPECT_EQ(random.Next(), fromClock);
}

TEST(RandomGenerator, ADrawFollowsTheClockReadAtTheLastReseed) {
    std::uint64_t clock = 5;
    // The lambda captures by reference, so later changes to clock reach the generator's seed
    // source.
    sw::RandomGenerator random{[&clock] { return clock; }};
    random.ReseedFromClock();
    clock = 9; // the clock moves on before anything draws
    sw::RandomGenerator fromFive{[] { return std::uint64_t{5}; }};
    const double drawn = random.Next();
    // fromFive is never reseeded, so its first draw comes from seed 5; equality means the 9 set
    // after the reseed was not read at the draw.
    EXPECT_EQ(drawn, fromFive.Next());
    random.ReseedFromClock();
    EXPECT_EQ(random.Current(), drawn); // a reseed alone changes no number
    sw::RandomGenerator fromNine{[] { return std::uint64_t{9}; }};
    EXPECT_EQ(random.Next(), fromNine.Next());
    // The second draw matches too, so the whole state was replaced, not just one number.
    EXPECT_EQ(random.NextSingle(), fromNine.NextSingle());
}

TEST(RandomGenerator, ClockSeedsDifferFromOneReseedToTheNext) {
    sw::RandomGenerator random;
    random.ReseedFromClock();
    const double a = random.Next();
    random.ReseedFromClock();
    EXPECT_NE(random.Next(), a);
}

} // namespace
