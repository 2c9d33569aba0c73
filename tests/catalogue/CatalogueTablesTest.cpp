// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/catalogue/CatalogueTables.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <random>

namespace {

using sw::ConstantEntries;
using sw::FunctionEntries;

// Converts to std::string so that a failed expectation prints readable text.
std::string Utf8(const QString& text) { return text.toStdString(); }

TEST(CatalogueOrder, SortingAnyShuffleGivesTheTableOrder) {
    const QStringList table = FunctionEntries();
    // The size is asserted before the loops index by row, and it has to be updated together with
    // the table.
    ASSERT_EQ(table.size(), 53);
    // The fixed seed repeats the same shuffles in each run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 shuffler(12345);
    for (int round = 0; round < 20; ++round) {
        QStringList shuffled = table;
        std::shuffle(shuffled.begin(), shuffled.end(), shuffler);
        const QStringList sorted = sw::SortedForCatalogue(shuffled);
        for (qsizetype i = 0; i < table.size(); ++i)
            ASSERT_EQ(Utf8(sorted[i]), Utf8(table[i])) << "round " << round << ", row " << i;
    }
}

// Each row lists a pair in its expected order. "HCotan()", "Hour" and "HSec()" follow c, o, s
// despite their mixed case, and "Ab(", "Ab0", "Aba" put a bracket before a digit before a letter.
// "Rnd" comes before "RndN()" because it is a prefix of it.
TEST(CatalogueOrder, ComparesWithoutCaseBracketsFirstAndPrefixesFirst) {
    struct Row {
        const char16_t* before;
        const char16_t* after;
    };
    const Row rows[] = {
        {u"HCotan()", u"Hour"}, {u"Hour", u"HSec()"},  {u"Sec()", u"Second"}, {u"Rnd", u"RndN()"},
        {u"Ln()", u"Log()"},    {u"ArcTan()", u"Atn()"}, {u"Base2()", u"Base9()"}, {u"Ab(", u"Ab0"},
        {u"Ab0", u"Aba"},       {u"abc", u"ABD"},        {u"ABC", u"abd"},
    };
    for (const Row& row : rows) {
        const QString before = QString::fromUtf16(row.before);
        const QString after = QString::fromUtf16(row.after);
        EXPECT_TRUE(sw::CatalogueLess(before, after)) << Utf8(before) << " < " << Utf8(after);
        // The reverse must be false as well, because std::sort and its relatives need a strict
        // order; a comparison that is true both ways would pass the first check alone.
        EXPECT_FALSE(sw::CatalogueLess(after, before)) << Utf8(after) << " !< " << Utf8(before);
    }
    // Texts that differ only in case are equivalent: neither is less than the other.
    EXPECT_FALSE(sw::CatalogueLess(u"Sin()", u"sin()"));
    EXPECT_FALSE(sw::CatalogueLess(u"sin()", u"Sin()"));
}

TEST(CatalogueTables, NineFunctionEntriesHaveNoBrackets) {
    QStringList bare;
    // The names are collected in table order, so the expected string pins their order as well as
    // the set.
    for (const QString& entry : FunctionEntries())
        if (!entry.contains(u'(')) bare << entry;
    EXPECT_EQ(Utf8(bare.join(u' ')), "Day Hour Minute Month Rnd Second Timer Weekday Year");
}

// The last three rows show that the lookup is exact: "sin()" differs in case, "Sin" lacks its
// brackets, and both give an empty description, as the empty text does.
TEST(CatalogueTables, FunctionDescriptionsByExactEntryText) {
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"Abs()", "Absolute Value"},
        {u"Atn()", "Inverse Tangent"},
        {u"ArcTan()", "Inverse Tangent"},
        {u"Base2()", "Convert Decimal to Base 2 (Binary)"},
        {u"Base8()", "Convert Decimal to Base 8 (Octal)"},
        {u"Day", "Day"},
        {u"Month", "Month"},
        {u"Year", "Year"},
        {u"Hour", "Hours"},
        {u"Exp()", "e^x"},
        {u"HArcCotan()", "Inverse Hyperbolic Cotangent"},
        {u"Timer", "Seconds Past Midnight"},
        {u"Weekday", "Day of Week"},
        {u"sin()", ""},
        {u"Sin", ""},
        {u"", ""},
    };
    for (const auto& [entry, shown] : rows)
        EXPECT_EQ(Utf8(sw::FunctionDescription(entry)), shown) << Utf8(QString::fromUtf16(entry));
}

TEST(CatalogueTables, ConstantEntriesAreNumberedByPositionAndEndWithTheMathematicalOnes) {
    const QStringList entries = ConstantEntries();
    // These are assertions because the checks below index up to entries[43] and would run past the
    // end of a shorter list.
    ASSERT_EQ(entries.size(), 44);
    ASSERT_EQ(sw::PhysicalConstantCount, 41);
    // The constant numbered n is at index n - 1, so inserting or moving a physical entry would
    // renumber the ones after it and fail here.
    for (int n = 1; n <= sw::PhysicalConstantCount; ++n)
        EXPECT_TRUE(entries[n - 1].startsWith(QStringLiteral("Const(%1) - ").arg(n))) << Utf8(entries[n - 1]);
    EXPECT_EQ(Utf8(entries[0]), "Const(1) - Speed of light in vacuum");
    EXPECT_EQ(Utf8(entries[9]), "Const(10) - Planck constant");
    EXPECT_EQ(Utf8(entries[22]), "Const(23) - Neutron magnetic moment");
    EXPECT_EQ(Utf8(entries[38]), "Const(39) - Celsius temperature");
    EXPECT_EQ(Utf8(entries[40]), "Const(41) - Parsec");
    EXPECT_EQ(Utf8(entries[41]), "e - Natural logarithm base");
    EXPECT_EQ(Utf8(entries[42]), "pi - Archimedes' constant");
    EXPECT_EQ(Utf8(entries[43]), "phi - Golden mean");
}

// The lookup needs the whole entry text. "Const(5) - Neutron mass" has a number in use but the
// wrong name, and "Parsec" has no number, so both give an empty value.
TEST(CatalogueTables, ConstantValueTextsByExactEntryText) {
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"Const(1) - Speed of light in vacuum", "2.99792458*10^8 m/s"},
        {u"Const(5) - Proton mass", "1.6726231*10^-27 kg"},
        {u"Const(15) - Fine structure constant", "7.29735308*10^-3"},
        {u"Const(27) - Stefan-Boltzmann constant", "5.67051*10^-8 W/(m^2*K^4)"},
        {u"Const(28) - Wien's displacement constant", "2.897756*10^-3 m*K"},
        {u"Const(33) - Quantum Hall resistance", "2.58128056*10^4 omega"},
        {u"Const(41) - Parsec", "3.0856776*10^16 m"},
        {u"e - Natural logarithm base", "2.71828182845905"},
        {u"pi - Archimedes' constant", "3.14159265358979"},
        {u"phi - Golden mean", "1.61803398874989"},
        {u"Const(5) - Neutron mass", ""},
        {u"Parsec", ""},
    };
    for (const auto& [entry, shown] : rows)
        EXPECT_EQ(Utf8(sw::ConstantValueText(entry)), shown) << Utf8(QString::fromUtf16(entry));
}

TEST(CatalogueTables, EveryPhysicalConstantButTheFineStructureOneCarriesAUnit) {
    const QStringList entries = ConstantEntries();
    for (int n = 1; n <= sw::PhysicalConstantCount; ++n) {
        const QString value = sw::ConstantValueText(entries[n - 1]);
        // A space separates the number from its unit, as in "1.6726231*10^-27 kg". Constant 15
        // shows "7.29735308*10^-3" with no space, so the expectation turns false just for n = 15.
        EXPECT_EQ(value.contains(u' '), n != 15) << n << ": " << Utf8(value);
    }
}

TEST(CatalogueTables, UseConstantTextComesFromThePositionOrTheEntry) {
    const QStringList entries = ConstantEntries();
    // The rows cover both sides of the boundary: 41 still gives "Const(41)", while 42 gives "e",
    // the part of its entry before the dash.
    const std::pair<int, const char*> rows[] = {{1, "Const(1)"}, {7, "Const(7)"},  {12, "Const(12)"},
                                                {41, "Const(41)"}, {42, "e"}, {43, "pi"}, {44, "phi"}};
    for (const auto& [position, inserted] : rows)
        EXPECT_EQ(Utf8(sw::ConstantInsertText(position, entries[position - 1])), inserted) << position;
    // The number follows the position even where the entry text says otherwise.
    EXPECT_EQ(Utf8(sw::ConstantInsertText(3, u"Const(9) - Electron charge")), "Const(3)");
    // Position 45 lies past the last of the 44 entries, so nothing is inserted although the text
    // has the same form as the entry for e.
    EXPECT_EQ(Utf8(sw::ConstantInsertText(45, u"tau - Full turn")), "");
    // Positions count from 1, which puts 0 outside the range too.
    EXPECT_EQ(Utf8(sw::ConstantInsertText(0, u"")), "");
}

} // namespace
