// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/variables/Locales.h"
#include "variables/FracToDec.h"
#include "variables/LocaleTextToNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <langinfo.h>
#include <locale.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include <locale.h>

namespace {

using sw::ReadNumberText;

// One case of a table test: what the reader must return for text under loc. An empty expected
// means the text must be refused, which is a different result from reading it as 0.0. Both table
// tests share this type and differ only in the function they call.
struct Row {
    const char16_t* text;
    Loc loc;
    std::optional<double> expected;
};

// Typed like the readers' result, so that it serves both as a table entry and as the value
// compared in the megabyte test.
constexpr std::optional<double> No = std::nullopt;

// The strict reader, where the locale alone settles what a separator means. Under German "1.234"
// is 1234, because "." groups and three digits follow it, while "2.5" is refused, because a group
// of one digit is not allowed.
TEST(ReadNumberText, FollowsTheReadingRuleRowByRow) {
    const Row rows[] = {
        {u"0", Loc::C, 0.0},
        {u"  2.5 ", Loc::C, 2.5},
        {u"\t-2.5\t", Loc::C, -2.5},
        {u"+3", Loc::C, 3.0},
        {u".5", Loc::C, 0.5},
        {u"5.", Loc::C, 5.0},
        {u"1e3", Loc::C, 1000.0},
        {u"1E+20", Loc::C, 1e20},
        {u"1E-05", Loc::C, 1e-5},
        {u"12.345678E-5", Loc::C, 12.345678e-5},
        {u"0.333333333333333", Loc::C, 0.333333333333333},
        {u"123456789.123457", Loc::English, 123456789.123457},
        {u"1.7976931348623157e308", Loc::C, std::numeric_limits<double>::max()},
        {u"4.94065645841247E-324", Loc::C, std::numeric_limits<double>::denorm_min()},
        // Grouping in threes in the integer part only.
        {u"1,234.5", Loc::English, 1234.5},
        {u"12,345,678", Loc::C, 12345678.0},
        {u"-1,234,567.25", Loc::English, -1234567.25},
        {u"1,23", Loc::English, No},
        {u"1234,567", Loc::English, No},
        {u",123", Loc::English, No},
        {u"1,,234", Loc::English, No},
        {u"1,234,", Loc::English, No},
        {u"1.234,5", Loc::English, No},
        {u"1E3,000", Loc::English, No},
        {u"2,5", Loc::C, No},
        // The "," locale: "." only groups, so a value written under "." is no number.
        {u"1.234,5", Loc::German, 1234.5},
        {u"2,5", Loc::German, 2.5},
        {u"-0,25", Loc::German, -0.25},
        {u"1,5E+20", Loc::German, 1.5e20},
        {u"1.234", Loc::German, 1234.0},
        {u"2.5", Loc::German, No},
        {u"0.333333333333333", Loc::German, No},
        // Not numbers at all.
        {u"", Loc::C, No},
        {u"   ", Loc::C, No},
        {u"abc", Loc::C, No},
        {u".", Loc::C, No},
        {u"-", Loc::C, No},
        {u"1.2.3", Loc::C, No},
        {u"1e", Loc::C, No},
        {u"1e+", Loc::C, No},
        {u"e5", Loc::C, No},
        {u"--1", Loc::C, No},
        {u"+-1", Loc::C, No},
        {u"1 2", Loc::C, No},
        {u"- 1", Loc::C, No},
        {u"1e3.5", Loc::C, No},
        {u"0x10", Loc::C, No},
        {u"inf", Loc::C, No},
        {u"nan", Loc::C, No},
        {u"1d3", Loc::C, No},
        {u"1/2", Loc::C, No},
        {u"1\n", Loc::C, No},
        {u"\u0661", Loc::C, No},
        // Too large for a double is no number; too small is the nearest double, zero.
        {u"1e400", Loc::C, No},
        {u"-1.5e309", Loc::C, No},
        {u"1e99999999999999999999", Loc::C, No},
        {u"1e-400", Loc::C, 0.0},
        {u"1e-99999999999999999999", Loc::C, 0.0},
        {u"0e99999999999999999999", Loc::C, 0.0},
    };
    for (const Row& row : rows) {
        const auto got = ReadNumberText(row.text, LocaleOf(row.loc));
        // Two optionals are equal when both are empty or both hold equal values. No tolerance is
        // given, so a text must round to the very double the compiler makes of the literal. As
        // -0.0 equals 0.0, a lost sign of zero would pass here; a test of its own covers that.
        EXPECT_EQ(got, row.expected) << "text \"" << Narrow(row.text) << "\" under " << NameOf(row.loc);
    }
}

TEST(ReadStoredNumberText, ReadsAValueWhicheverLocaleWroteIt) {
    const Row rows[] = {
        // What the locale reads stays as it is.
        {u"2.5", Loc::C, 2.5},
        {u"2,5", Loc::German, 2.5},
        {u"1,234.5", Loc::English, 1234.5},
        {u"1.234,5", Loc::German, 1234.5},
        {u"1.234.567", Loc::German, 1234567.0},
        {u"12,345,678", Loc::English, 12345678.0},
        {u"-1E-05", Loc::German, -1e-5},
        // A plain number with the other separator, which the locale does not read.
        {u"0.333333333333333", Loc::German, 0.333333333333333},
        {u" -2.5 ", Loc::German, -2.5},
        {u"1.5E+20", Loc::German, 1.5e20},
        {u"0,333333333333333", Loc::C, 0.333333333333333},
        {u"1,5E+20", Loc::English, 1.5e20},
        {u"1,2345", Loc::English, 1.2345},
        {u"1.2345", Loc::German, 1.2345},
        // One separator alone is a decimal separator in every locale: the calculator never
        // writes group separators.
        {u"1.234", Loc::German, 1.234},
        {u"-1.234E+5", Loc::German, -1.234e5},
        {u"1,234", Loc::English, 1.234},
        {u"1,000", Loc::C, 1.0},
        {u"0,125", Loc::C, 0.125},
        {u"0.125", Loc::German, 0.125},
        // The Arabic decimal separator alone, as earlier versions stored it under some
        // locales, is a decimal separator in every locale.
        {u"0\u066b25", Loc::C, 0.25},
        {u"-1\u066b5E+20", Loc::German, -1.5e20},
        {u"2\u066b5", Loc::Pashto, 2.5},
        {u"1\u066b234", Loc::English, 1.234},
        {u"2.5", Loc::Pashto, 2.5},
        {u"2,5", Loc::Pashto, 2.5},
        {u"1\u066b2\u066b3", Loc::Pashto, No},
        {u"1\u066b2.3", Loc::C, No},
        // The largest Double as the number-to-text rule writes it, and just beyond it.
        {u"1.79769313486232E+308", Loc::C, std::numeric_limits<double>::max()},
        {u"-1,79769313486232E+308", Loc::English, std::numeric_limits<double>::lowest()},
        {u"1.79769313486233E+308", Loc::C, No},
        {u"1.8E+308", Loc::German, No},
        // Still no number.
        {u"1,234.5", Loc::German, No},
        {u"1.2.3", Loc::German, No},
        {u"1,2,3", Loc::C, No},
        {u"abc", Loc::German, No},
        {u"", Loc::German, No},
        {u"@Variant(2)", Loc::C, No},
        {u"1e400", Loc::German, No},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sw::ReadStoredNumberText(row.text, LocaleOf(row.loc)), row.expected)
            << "text \"" << Narrow(row.text) << "\" under " << NameOf(row.loc);
    }
}

// A plain stored number is read from its digits at once; the blank in front sends the same
// text through the general rule, which must give the very same Double (or the same refusal).
TEST(ReadStoredNumberText, APlainNumberReadsAsTheGeneralRuleReadsIt) {
    std::mt19937_64 random(33);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 40000; ++i) {
        std::u16string text;
        if (pick(3) == 0) text += pick(2) ? u'-' : u'+';
        const int whole = pick(19);
        for (int d = 0; d < whole; ++d) text += static_cast<char16_t>(u'0' + pick(10));
        if (pick(4) != 0) {
            text += pick(2) ? u'.' : u',';
            const int fraction = pick(26);
            for (int d = 0; d < fraction; ++d) text += static_cast<char16_t>(u'0' + pick(10));
        }
        for (const Loc loc : {Loc::C, Loc::German}) {
            const auto general = sw::ReadStoredNumberText(u" " + text, LocaleOf(loc));
            const auto fast = sw::ReadStoredNumberText(text, LocaleOf(loc));
            ASSERT_EQ(fast.has_value(), general.has_value()) << Narrow(text);
            if (fast) {
                ASSERT_EQ(*fast, *general) << Narrow(text);
                ASSERT_EQ(std::signbit(*fast), std::signbit(*general)) << Narrow(text);
            }
        }
    }
}

// The decimal separator of each locale, as the GNU C library's data give it: both programs
// show and read numbers with it, whether or not the system has the locale's data.
struct SeparatorRow {
    const char* locale;
    const char16_t* decimal;
};
constexpr SeparatorRow kSeparators[] = {
    {"C", u"."},           {"POSIX", u"."},       {"C.UTF-8", u"."},      {"en_US.UTF-8", u"."},
    {"en_GB", u"."},       {"de_DE.UTF-8", u","}, {"de_CH.UTF-8", u"."},  {"de_AT", u","},
    {"fr_FR.UTF-8", u","}, {"fr_CH", u"."},       {"pt_PT.UTF-8", u","},  {"pt_BR", u","},
    {"en_ZA.UTF-8", u"."}, {"ar_EG.UTF-8", u"."}, {"ar_SA", u"."},        {"fa_IR.UTF-8", u"."},
    {"ps_AF.UTF-8", u"\u066b"}, {"ur_IN", u"."},  {"hi_IN.UTF-8", u"."},  {"ja_JP.UTF-8", u"."},
    {"zh_CN", u"."},       {"es_ES", u","},       {"es_MX", u"."},        {"it_IT", u","},
    {"ru_RU", u","},       {"sv_SE", u","},       {"tr_TR", u","},        {"sr_RS@latin", u","},
    {"ca_ES.UTF-8@valencia", u","},
    // A territory the library does not know takes its language's; an unknown language ".".
    {"de_XX.UTF-8", u","}, {"fr_ZZ", u","},       {"xx_YY", u"."},
};

TEST(NumberFormat, TheTableGivesTheCLibrarysDecimalSeparatorOfEachLocale) {
    for (const SeparatorRow& row : kSeparators) {
        EXPECT_EQ(Narrow(sw::NumberFormatFromTable(row.locale).decimal), Narrow(row.decimal)) << row.locale;
        // Installed or not, the named locale gives the same.
        EXPECT_EQ(Narrow(sw::NumberFormatOf(row.locale).decimal), Narrow(row.decimal)) << row.locale;
    }
    EXPECT_EQ(Narrow(sw::NumberFormatFromTable("de_CH").group), "\u2019");
    EXPECT_EQ(Narrow(sw::NumberFormatFromTable("ps_AF").group), "\u066c");
    EXPECT_EQ(Narrow(sw::NumberFormatFromTable("pt_PT").group), "");
}

// Every locale of the table whose data the system has: the table says what the library says.
TEST(NumberFormat, TheTableAgreesWithTheInstalledLocaleData) {
    int installed = 0;
    for (const std::string_view name : sw::NumberFormatTableLocales()) {
        const std::size_t at = name.find('@');
        const std::string utf8 = std::string(name.substr(0, at)) + ".UTF-8" + std::string(name.substr(std::min(at, name.size())));
        const locale_t locale = ::newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, utf8.c_str(), static_cast<locale_t>(nullptr));
        if (!locale) continue;
        ++installed;
        const std::string decimal = ::nl_langinfo_l(RADIXCHAR, locale), group = ::nl_langinfo_l(THOUSEP, locale);
        ::freelocale(locale);
        const sw::NumberFormat table = sw::NumberFormatFromTable(name);
        EXPECT_EQ(Narrow(table.decimal), decimal) << name;
        EXPECT_EQ(Narrow(table.group), group) << name;
    }
    if (installed == 0) GTEST_SKIP() << "no locale data installed but C (Debian: locales-all)";
}

TEST(ReadNumberText, KeepsTheSignOfZeroAndOfAnUnderflow) {
    // signbit is needed because == cannot tell -0.0 from 0.0.
    EXPECT_TRUE(std::signbit(*ReadNumberText(u"-0", CLocale())));
    // Too small for any double, so it becomes zero, but the minus has to survive the rounding.
    EXPECT_TRUE(std::signbit(*ReadNumberText(u"-1e-400", CLocale())));
}

TEST(ReadNumberText, HandlesMegabyteTexts) {
    // 1 << 20 is 1,048,576 digits, a value near 1.1e1048575 and far beyond the largest double,
    // about 1.8e308.
    const std::u16string ones(1 << 20, u'1');
    EXPECT_EQ(ReadNumberText(ones, CLocale()), No) << "a million digits overflow";
    // The only nonzero digit stands after 1,048,576 zeros, so the value underflows to zero and is
    // still a number.
    EXPECT_EQ(ReadNumberText(u"0." + std::u16string(1 << 20, u'0') + u'1', CLocale()), 0.0);
    // Leading zeros add nothing to an exponent: this is 1e5, however long it is. A reader that
    // judged the exponent by its count of digits would fail here.
    EXPECT_EQ(ReadNumberText(u"1e" + std::u16string(1 << 20, u'0') + u'5', CLocale()), 1e5);
    EXPECT_EQ(ReadNumberText(std::u16string(1 << 20, u'x'), CLocale()), No);
}

// The decimal separator of a locale: the C library's where it has the locale's data, and
// the country's usual one where it has none (here a character set no system has, as for a
// locale whose data is not installed), so that Swiss German shows 2.5 either way, and
// German 2,5.
TEST(NumberFormatOf, GivesTheCountrysSeparatorWithAndWithoutLocaleData) {
    const struct {
        const char* locale;
        const char16_t* decimal;
    } rows[] = {{"de_CH", u"."}, {"de_LI", u"."}, {"de_DE", u","}, {"de_AT", u","},
                {"fr_FR", u","}, {"en_US", u"."}, {"en_GB", u"."}};
    for (const auto& row : rows) {
        const std::string installed = std::string(row.locale) + ".UTF-8";
        if (const locale_t data = ::newlocale(LC_NUMERIC_MASK, installed.c_str(), static_cast<locale_t>(nullptr))) {
            ::freelocale(data);
            EXPECT_EQ(sw::NumberFormatOf(installed.c_str()).decimal, row.decimal) << installed;
        }
        const std::string missing = std::string(row.locale) + ".x-none";
        ASSERT_EQ(::newlocale(LC_NUMERIC_MASK, missing.c_str(), static_cast<locale_t>(nullptr)), nullptr) << missing;
        EXPECT_EQ(sw::NumberFormatOf(missing.c_str()).decimal, row.decimal) << missing;
    }
}

} // namespace
