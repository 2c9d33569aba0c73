// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/command/LiteralRewrite.h"
#include "command/PrepareExpression.h"
#include "command/PrepareExpressionStreamed.h"
#include "engine/RandomGenerator.h"
#include "tests/support/RewriteExamples.h"
#include "tests/support/TestText.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace sw {
namespace {

// Upper-cases first, since PrepareExpression leaves lower case as it is. The constant seed source
// keeps the clock out of the result.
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
        // Calls PrepareExpression directly, because the Rewrite helper would turn "sin" into "SIN"
        // and so complete or alter what must pass unchanged.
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
    // The reference generator takes the same seed by the same route, so its next numbers are those
    // expected after the rewriting.
    RandomGenerator expected([] { return std::uint64_t{12345}; });
    expected.ReseedFromClock();
    // Moves the generator to another state first, so that matching numbers below show a reseeding
    // and not merely an untouched generator.
    random.ReseedFromValue(-7.0);
    random.Next();
    // Counts from here on, so that only seed calls made by PrepareExpression itself are seen.
    seedCalls = 0;

    PrepareExpression(u"1+1", random);

    // The number of reseedings is left open; what counts is that there is at least one and that
    // the state afterwards equals a fresh reseeding.
    EXPECT_GE(seedCalls, 1);
    EXPECT_EQ(random.Next(), expected.Next());
    EXPECT_EQ(random.Next(), expected.Next());
}

TEST(PrepareExpression, RemovesBlanksBeforeCompletingALeadingPoint) {
    // Only the first entry names the pair type; the bare braces after it are converted to that
    // type. In " . pi" the blanks go first, then the point gets its 0 and PI its argument, which
    // gives "0.PI(0)".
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
    // In the literal version each pair becomes "ABS()", five positions, so the scan's end at 40400
    // is reached after 8080 pairs and the other 23840 bars stay. The tested version must stop at
    // the same place.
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
        u"1E+1234", u"7E12", u",", u"2,5", u"12.50", u"0E-7", u"E-1", u"E9", u"000",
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
    // The fixed seed makes a failing round come up again on the next run, and the assertion prints
    // the text that caused it.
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
            // Each capital is lowered with even odds, so names such as PI also arrive in mixed
            // case.
            if (c >= u'A' && c <= u'Z' && lower(gen)) c = static_cast<char16_t>(c - u'A' + u'a');
        }
        field += u"\u00e9\u00c9"; // only a to z change case
        RandomGenerator random([] { return std::uint64_t{1}; });
        ASSERT_EQ(Utf8(PrepareFieldText(field, random)), Utf8(PrepareExpression(UpperCase(field), random)))
            << "field text: " << Utf8(field);
    }
}

// One storage for a run of texts, long and short, as the Evaluate command keeps it: no
// text may show what an earlier one left there.
TEST(PrepareFieldText, GivesTheSameTextWithStorageKeptFromTextToText) {
    std::mt19937 gen(12);
    RewriteStorage storage;
    for (int round = 0; round < 3000; ++round) {
        const std::u16string field = GeneratedText(gen);
        RandomGenerator random([] { return std::uint64_t{1}; });
        const std::u16string_view kept = PrepareFieldText(field, random, storage);
        ASSERT_EQ(Utf8(kept), Utf8(PrepareFieldText(field, random))) << "field text: " << Utf8(field);
    }
}

// A field text handed out as UTF-8 in pieces of random small sizes, so that every step
// meets the end of a piece somewhere.
class PieceSource final : public TextSource {
public:
    PieceSource(std::u16string_view text, std::uint32_t seed)
        : bytes_(sw::ToUtf8(text)), units_(text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), u' '))),
          gen_(seed) {}
    std::size_t Length() const override { return units_; }
    std::size_t Read(std::size_t from, char* to, std::size_t room) override {
        if (from >= bytes_.size()) return 0;
        const std::size_t n = std::min({room, bytes_.size() - from, std::uniform_int_distribution<std::size_t>(1, 40)(gen_)});
        std::copy_n(bytes_.data() + from, n, to);
        return n;
    }
    bool MayHoldBars() const override { return bytes_.find('|') != std::string::npos; }

private:
    std::string bytes_;
    std::size_t units_;
    std::mt19937 gen_;
};

class StringSink final : public TextStore {
public:
    void Write(std::string_view piece) override { text += piece; }
    std::size_t Read(std::size_t from, char* to, std::size_t room) const override {
        if (from >= text.size()) return 0;
        const std::size_t n = std::min({room, text.size() - from, std::size_t{1} + from % 37});
        std::copy_n(text.data() + from, n, to);
        return n;
    }
    std::string text;
};

// The streamed rewriting of field, handed in as pieces of sizes drawn from seed, as UTF-8.
std::string Streamed(std::u16string_view field, std::uint32_t seed, RandomGenerator& random) {
    PieceSource source(field, seed);
    StringSink scratch;
    StringSink sink;
    PrepareFieldTextStreamed(source, scratch, sink, random);
    return sink.text;
}

TEST(PrepareFieldTextStreamed, GivesThePreparedFieldTextForShortAndLongTexts) {
    // Long texts repeat a few pieces that grow by different amounts, around the length at
    // which each scan's reach starts to follow the text's own length, and far past it.
    // Characters beyond ASCII are one unit or two (a surrogate pair) but two to four bytes.
    static const std::vector<std::u16string> growing = {u"pi+",    u"|1|",      u"a*x-",       u"1e5+",           u"[1]",
                                                        u".5*",    u"day*0+",   u"weekday-",   u"2",              u"\u00e9pi+",
                                                        u"|\U0001F600|", u"\u20ac*a-", u"x+\U0001F600e+"};
    const std::size_t lengths[] = {32000, 32366, 32368, 32800, 40000, 70000};
    std::mt19937 gen(20261226);
    for (int round = 0; round < 400; ++round) {
        std::u16string field = GeneratedText(gen);
        if (round % 2 == 1) {
            std::u16string unit = growing[static_cast<std::size_t>(round / 2) % growing.size()] + GeneratedText(gen).substr(0, 6);
            const std::size_t length = lengths[static_cast<std::size_t>(round / 16) % std::size(lengths)];
            if (round % 8 == 3) unit = u"." + unit; // a leading point
            while (field.size() < length) field += unit;
        }
        RandomGenerator whole([] { return std::uint64_t{1}; });
        RandomGenerator streamed([] { return std::uint64_t{1}; });
        const std::string streamedText = Streamed(field, static_cast<std::uint32_t>(round), streamed);
        ASSERT_EQ(streamedText, Utf8(PrepareFieldText(field, whole))) << "field text of " << field.size() << " units: "
                                                                          << Utf8(field.substr(0, 40));
        EXPECT_EQ(streamed.Next(), whole.Next()); // reseeded alike
    }
}

// Texts of numbers, operators and brackets, which the rewriting mostly leaves as they are,
// with the few pieces that make it act among them (") (", a point after a blank or an
// operator, "[", a letter, a tab): the same text as the literal rewriting and as the
// streamed one, which runs every scan on each.
TEST(PrepareFieldText, TextsOfNumbersAndOperatorsAreRewrittenAsByTheScans) {
    static const std::vector<std::u16string> plain = {u"0", u"1", u"25", u"9", u"+", u"-", u"*", u"/", u"^", u"(",
                                                      u")", u",", u".", u"1.5", u" ", u"2,5", u"(1)"};
    static const std::vector<std::u16string> acting = {u") (", u" .5", u"+.", u"[", u"]", u"e", u"\t", u"|"};
    std::mt19937 gen(20270103);
    std::uniform_int_distribution<std::size_t> pick(0, plain.size() - 1);
    std::uniform_int_distribution<int> count(0, 14);
    std::uniform_int_distribution<int> odd(0, 3);
    for (int round = 0; round < 20000; ++round) {
        std::u16string field;
        for (int i = count(gen); i > 0; --i) field += plain[pick(gen)];
        if (odd(gen) == 0) field.insert(field.size() / 2, acting[static_cast<std::size_t>(round) % acting.size()]);
        RandomGenerator whole([] { return std::uint64_t{1}; });
        RandomGenerator streamed([] { return std::uint64_t{1}; });
        const std::string streamedText = Streamed(field, static_cast<std::uint32_t>(round), streamed);
        const std::u16string prepared = PrepareFieldText(field, whole);
        ASSERT_EQ(Utf8(prepared), streamedText) << "field text: '" << Utf8(field) << "'";
        ASSERT_EQ(Utf8(PrepareExpression(field, whole)), Utf8(test::LiteralPrepareExpression(field)))
            << "field text: '" << Utf8(field) << "'";
        ASSERT_EQ(streamed.Next(), whole.Next()); // reseeded alike
    }
}

// The variable scan of a text without bars marks letters as the main scan hands them on,
// before the text's length is known, while it is sure to reach them: these texts have a
// letter near their end, after about 134 marked ones, where the scan's reach decides.
TEST(PrepareFieldTextStreamed, MarksTheVariablesNearTheEndOfALongTextAsTheWholeDoes) {
    for (int marked = 130; marked <= 137; ++marked) {
        for (int tail = 0; tail <= 4; ++tail) {
            std::u16string field;
            for (int i = 0; i < marked; ++i) field += u"a+";
            field.append(33000, u'1');
            field += u"+b+";
            field.append(static_cast<std::size_t>(tail), u'2');
            RandomGenerator whole([] { return std::uint64_t{1}; });
            RandomGenerator streamed([] { return std::uint64_t{1}; });
            const std::string streamedText = Streamed(field, static_cast<std::uint32_t>(marked + tail), streamed);
            ASSERT_EQ(streamedText, Utf8(PrepareFieldText(field, whole))) << marked << " marked, " << tail << " after";
        }
    }
}

// Texts long enough that the main scan hands its text on in several pieces, so that the
// bar scan's stop is counted from a place noted on the way, and a variable scan that stops.
TEST(PrepareFieldTextStreamed, PairsTheBarsOfATextOfSeveralPiecesAsTheWholeDoes) {
    // Lengths a unit apart, so that the places and the stops fall at every offset.
    for (const std::u16string_view unit : {u"|1|", u"|pi|+", u"|a|-b*", u"|a|-b*|", u"|x|*", u"a|b|c+"}) {
        for (std::size_t length = 300000; length < 300060; ++length) {
            std::u16string field;
            while (field.size() < length) field += unit;
            field.resize(length);
            RandomGenerator whole([] { return std::uint64_t{1}; });
            RandomGenerator streamed([] { return std::uint64_t{1}; });
            const std::string streamedText = Streamed(field, static_cast<std::uint32_t>(length), streamed);
            ASSERT_EQ(streamedText, Utf8(PrepareFieldText(field, whole))) << Utf8(unit) << " to " << length << " units";
        }
    }
}

TEST(PrepareFieldTextStreamed, LooksBackOverAMantissaOfAnyLength) {
    // Mantissas longer than the pieces the rewriting hands on, with and without a
    // separator, a second one that ends them, and text before and after.
    std::mt19937 gen(28);
    std::uniform_int_distribution<int> digit(0, 9);
    for (const std::size_t digits : {4000u, 4095u, 4096u, 4100u, 9000u, 40000u}) {
        for (const std::u16string_view shape : {u"", u".", u",", u"1.2,", u"pi*"}) {
            std::u16string field = u"2+" + std::u16string(shape);
            for (std::size_t i = 0; i < digits; ++i) {
                field += static_cast<char16_t>(u'0' + digit(gen));
                if (i == digits / 3 && shape.size() == 1) field += shape; // the separator inside
            }
            field += u"e-5*3";
            RandomGenerator whole([] { return std::uint64_t{1}; });
            RandomGenerator streamed([] { return std::uint64_t{1}; });
            const std::string streamedText = Streamed(field, static_cast<std::uint32_t>(digits), streamed);
            const std::u16string expected = PrepareFieldText(field, whole);
            ASSERT_EQ(streamedText, Utf8(expected)) << digits << " digits, " << Utf8(shape);
            ASSERT_NE(expected.find(u"(", 2), std::u16string::npos); // rewritten indeed
        }
    }
}

TEST(PreparedOrigins, NamesTheTypedCharacterEachRewrittenOneCameFrom) {
    struct Case {
        std::u16string_view field;
        std::vector<std::uint32_t> origins; // of the rewriting's characters
    };
    const std::vector<Case> cases = {
        {u"2+pi/0", {0, 1, 2, 3, 3, 3, 3, 4, 5}},       // 2+PI(0)/0
        {u" a * b ", {1, 1, 1, 1, 3, 5, 5, 5, 5}},      // A(0)*B(0): blanks are skipped
        {u".5", {0, 0, 1}},                             // 0.5
        {u"|x|", {0, 0, 0, 0, 1, 1, 1, 1, 2}},          // ABS(X(0))
        {u"1e5+1", {0, 0, 0, 0, 0, 0, 0, 0, 3, 4}},     // (100000)+1
        {u"x/2.5e1", {0, 0, 0, 0, 1, 2, 2, 2, 2}},      // X(0)/(25): the number from its first digit
        {u"[1](2)", {0, 1, 2, 2, 3, 4, 5}},             // (1)*(2)
        {u"sqr(-1", {0, 1, 2, 3, 4, 5}},                // unchanged
        {u"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PreparedOrigins(c.field), c.origins) << Utf8(c.field);
    // On any text, short or past the scans' reach, there is one origin for each rewritten
    // character, in the typed order and inside the typed text.
    std::mt19937 gen(3);
    for (int round = 0; round < 300; ++round) {
        std::u16string field = GeneratedText(gen);
        if (round % 3 == 0) while (field.size() < 33000) field += u"pi+|a|" + GeneratedText(gen).substr(0, 5);
        RandomGenerator random([] { return std::uint64_t{1}; });
        const std::vector<std::uint32_t> origins = PreparedOrigins(field);
        ASSERT_EQ(origins.size(), PrepareFieldText(field, random).size()) << Utf8(field);
        ASSERT_TRUE(std::is_sorted(origins.begin(), origins.end())) << Utf8(field);
        ASSERT_TRUE(origins.empty() || origins.back() < field.size()) << Utf8(field);
    }
}

TEST(CheckIfVariable, AgreesWithTheLiteralRuleAtEveryPositionOfGeneratedTexts) {
    std::mt19937 gen(7);
    for (int round = 0; round < 2000; ++round) {
        const std::u16string text = GeneratedText(gen);
        // Starts at 0 and ends one past the text, so that positions just outside both ends are
        // compared too.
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
    // The set covers both ends of the text, each kind of neighbour, E, a lower-case letter and
    // positions outside the text. "A)" at 1 and "(A)" at 2 differ because a closing bracket counts
    // only when something valid stands before the letter.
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
