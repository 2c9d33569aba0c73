// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/command/LiteralRewrite.h"
#include "command/PrepareExpression.h"
#include "engine/RandomGenerator.h"
#include "tests/support/RewriteExamples.h"
#include "tests/support/TestText.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sw {
namespace {

std::u16string Rewrite(std::u16string_view field) {
    RandomGenerator random([] { return std::uint64_t{1}; });
    return PrepareExpression(UpperCase(field), random);
}

using swtest::Utf8;

TEST(PrepareExpression, RewritesEachFormOfTheFieldText) {
    for (const test::RewriteExample& c : test::RewriteExamples()) {
        EXPECT_EQ(Utf8(Rewrite(c.field)), Utf8(c.handedOn)) << "field text: " << Utf8(c.field);
    }
}

TEST(PrepareExpression, LeavesFieldTextWithoutRewritableFormsAlone) {
    // Tabs are no blanks, lower case is the caller's business, unknown names pass.
    for (std::u16string_view text : {u"1\t+2", u"sin(1)", u"FOO(2)", u"2+3*4"}) {
        RandomGenerator random([] { return std::uint64_t{1}; });
        EXPECT_EQ(Utf8(PrepareExpression(text, random)), Utf8(text));
    }
}

TEST(PrepareExpression, LeavesTheGeneratorReseededFromItsClockSource) {
    int seedCalls = 0;
    RandomGenerator random([&] {
        ++seedCalls;
        return std::uint64_t{12345};
    });
    RandomGenerator expected([] { return std::uint64_t{12345}; });
    expected.ReseedFromClock();
    random.ReseedFromValue(-7.0);
    random.Next();
    seedCalls = 0;

    PrepareExpression(u"1+1", random);

    EXPECT_GE(seedCalls, 1);
    EXPECT_EQ(random.Next(), expected.Next());
    EXPECT_EQ(random.Next(), expected.Next());
}

TEST(PrepareExpression, RemovesBlanksBeforeCompletingALeadingPoint) {
    for (const auto& [field, handedOn] : {std::pair<std::u16string_view, std::string>{u" .5", "0.5"},
                                          {u".", "0."},
                                          {u". 5", "0.5"},
                                          {u"   ", ""},
                                          {u" . pi", "0.PI(0)"}}) {
        EXPECT_EQ(Utf8(Rewrite(field)), handedOn) << "field text: '" << Utf8(field) << "'";
    }
}

TEST(PrepareExpression, ReseedsEvenForAnEmptyText) {
    int seedCalls = 0;
    RandomGenerator random([&] {
        ++seedCalls;
        return std::uint64_t{3};
    });
    PrepareExpression(u"", random);
    EXPECT_GE(seedCalls, 1);
}

TEST(PrepareExpression, LongTextsBeyondSixteenBitPositionsAreRewrittenByTheSameRules) {
    // 20,000 pairs of bars: the bar scan stops 400 positions past its starting length.
    std::u16string bars(40000, u'|');
    EXPECT_EQ(Utf8(Rewrite(bars)), Utf8(test::LiteralPrepareExpression(bars)));
    const std::u16string product = test::JoinedProduct(u"A", 20000);
    EXPECT_EQ(Utf8(Rewrite(product)), Utf8(test::LiteralPrepareExpression(product)));
}

// Texts built from the pieces the steps react to, so that words, exponents, bars and
// letters meet at every kind of boundary, with long ones that outgrow the scan limit.
std::u16string GeneratedText(std::mt19937& gen) {
    static const std::vector<std::u16string> pieces = {
        u"PI", u"E", u"RND", u"RNDN", u"PHI", u"DAY", u"WEEKDAY", u"WEEK", u"TIMER", u"YEAR", u"MONTH",
        u"HOUR", u"MINUTE", u"SECOND", u"EXP", u"X", u"A", u"Z", u"AB", u"|", u"[", u"]", u"(", u")",
        u")(", u".", u"1", u"25", u"E+", u"E-", u"E", u"+", u"-", u"*", u"/", u"^", u" ", u"\t", u"0.5",
        u"1E+1234", u"7E12",
    };
    std::uniform_int_distribution<int> lengthKind(0, 9);
    const int kind = lengthKind(gen);
    std::uniform_int_distribution<int> count(0, kind == 0 ? 900 : 12);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::u16string s;
    for (int i = count(gen); i > 0; --i) s += pieces[piece(gen)];
    return s;
}

TEST(PrepareExpression, AgreesWithTheLiteralRewritingOnGeneratedTexts) {
    std::mt19937 gen(20261222);
    for (int round = 0; round < 3000; ++round) {
        const std::u16string text = GeneratedText(gen);
        RandomGenerator random([] { return std::uint64_t{1}; });
        ASSERT_EQ(Utf8(PrepareExpression(text, random)), Utf8(test::LiteralPrepareExpression(text)))
            << "text: " << Utf8(text);
    }
}

TEST(PrepareFieldText, IsTheRewritingOfTheUpperCasedFieldText) {
    std::mt19937 gen(11);
    std::bernoulli_distribution lower(0.5);
    for (int round = 0; round < 1000; ++round) {
        std::u16string field = GeneratedText(gen);
        for (char16_t& c : field) {
            if (c >= u'A' && c <= u'Z' && lower(gen)) c = static_cast<char16_t>(c - u'A' + u'a');
        }
        field += u"\u00e9\u00c9"; // only a to z change case
        RandomGenerator random([] { return std::uint64_t{1}; });
        ASSERT_EQ(Utf8(PrepareFieldText(field, random)), Utf8(PrepareExpression(UpperCase(field), random)))
            << "field text: " << Utf8(field);
    }
}

TEST(CheckIfVariable, AgreesWithTheLiteralRuleAtEveryPositionOfGeneratedTexts) {
    std::mt19937 gen(7);
    for (int round = 0; round < 2000; ++round) {
        const std::u16string text = GeneratedText(gen);
        for (int p = 0; p <= static_cast<int>(text.size()) + 1; ++p) {
            ASSERT_EQ(CheckIfVariable(text, p), test::LiteralCheckIfVariable(text, p))
                << "text: " << Utf8(text) << " position " << p;
        }
    }
}

TEST(CheckIfVariable, DecidesByTheNeighboursOfTheLetter) {
    struct Case {
        std::u16string_view text;
        int position;
        bool variable;
    };
    const std::vector<Case> cases = {
        {u"A", 1, true},      {u"A(", 1, true},    {u"A)", 1, false},   {u"(A)", 2, true},
        {u"+A", 2, true},     {u"2A", 2, false},   {u"A2", 1, false},   {u"AB", 1, false},
        {u"E", 1, false},     {u"(E)", 2, false},  {u"Z^2", 1, true},   {u"(A", 2, true},
        {u"a", 1, false},     {u"A", 0, false},    {u"A", 2, false},    {u"-A-", 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckIfVariable(c.text, c.position), c.variable)
            << Utf8(c.text) << " at " << c.position;
    }
}

} // namespace
} // namespace sw
