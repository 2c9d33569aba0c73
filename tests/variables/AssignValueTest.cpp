// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/variables/Locales.h"
#include "variables/FracToDec.h"
#include "variables/LocaleTextToNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using sw::AssignValue;

// One typed text with its locale and what AssignValue must return for it. A row that expects a
// refusal leaves field and value at placeholders, because the loop compares only its two flags.
struct AssignRow {
    const char16_t* text;
    Loc loc;
    bool ok;
    // Compared on every row, so an accepted text must leave it false, and so must a text refused
    // for another reason, such as "1/2/3".
    bool divisionByZero;
    const char16_t* field; // new field text when ok
    // Compared exactly. The value is read from the rounded field, so 1/3 expects 0.333333333333333
    // and not the double nearest to a third.
    double value;
};

// Every way of typing a value, fraction or not: a quotient is written back into the field
// by the number-to-text rule and read from there; any other number stays as typed.
TEST(AssignValue, NormalisesTheFieldAndReadsTheValueBackFromIt) {
    // The locale decides what a separator means: under German "1,5/3" gives "0,5", while "1.5/3"
    // is refused because its point is not a decimal sign there.
    const AssignRow rows[] = {
        {u"1/4", Loc::C, true, false, u"0.25", 0.25},
        {u"1/3", Loc::C, true, false, u"0.333333333333333", 0.333333333333333},
        {u"2/3", Loc::C, true, false, u"0.666666666666667", 0.666666666666667},
        {u"1e3", Loc::C, true, false, u"1e3", 1000},
        {u" 2.50 ", Loc::C, true, false, u" 2.50 ", 2.5},
        {u"1,234.5", Loc::English, true, false, u"1,234.5", 1234.5},
        {u"", Loc::C, true, false, u"0", 0},
        {u"0/7", Loc::C, true, false, u"0", 0},
        {u"-0/7", Loc::C, true, false, u"0", 0},
        {u"0/-7", Loc::C, true, false, u"0", 0},
        {u" 1 / 4 ", Loc::C, true, false, u"0.25", 0.25},
        {u"-1/4", Loc::C, true, false, u"-0.25", -0.25},
        {u"1/-4", Loc::C, true, false, u"-0.25", -0.25},
        {u"123/456.78", Loc::C, true, false, u"0.269276238013924", 0.269276238013924},
        {u"1e20/1", Loc::C, true, false, u"1E+20", 1e20},
        {u"1/100000", Loc::C, true, false, u"1E-05", 1e-5},
        {u"1/3", Loc::German, true, false, u"0,333333333333333", 0.333333333333333},
        {u"-5/2", Loc::German, true, false, u"-2,5", -2.5},
        {u"1,5/3", Loc::German, true, false, u"0,5", 0.5},
        {u"1.234,5", Loc::German, true, false, u"1.234,5", 1234.5},
        {u"1.5/3", Loc::German, false, false, u"", 0},
        {u"2.5", Loc::German, false, false, u"", 0},
        {u"   ", Loc::C, false, false, u"", 0},
        {u"abc", Loc::C, false, false, u"", 0},
        {u"2/0", Loc::C, false, true, u"", 0},
        {u"2/-0.0", Loc::C, false, true, u"", 0},
        {u"1/2/3", Loc::C, false, false, u"", 0},
        {u"/5", Loc::C, false, false, u"", 0},
        {u"5/", Loc::C, false, false, u"", 0},
        {u"/", Loc::C, false, false, u"", 0},
        {u"/0", Loc::C, false, false, u"", 0}, // a bad numerator fails before the zero is looked at
        {u"x/0", Loc::C, false, false, u"", 0},
        {u"1e308/0.5", Loc::C, false, false, u"", 0},   // quotient beyond the double range
        {u"1e308/1e-308", Loc::C, false, false, u"", 0},
    };
    for (const AssignRow& row : rows) {
        const auto o = AssignValue(row.text, LocaleOf(row.loc));
        const std::string name = "text \"" + Narrow(row.text) + "\" under " + NameOf(row.loc);
        EXPECT_EQ(o.ok, row.ok) << name;
        EXPECT_EQ(o.divisionByZero, row.divisionByZero) << name;
        // A refused row ends here, before its placeholders could be compared with the result.
        if (!row.ok) continue;
        EXPECT_EQ(o.fieldText, row.field) << name << ", field " << Narrow(o.fieldText);
        // This comparison takes -0.0 and 0 as equal, so the sign of a zero quotient goes unseen
        // here; the next test looks at it.
        EXPECT_EQ(o.value, row.value) << name;
    }
}

// In floating point -0 divided by 7 is -0.0, and only the sign bit tells it from 0.
TEST(AssignValue, NegativeZeroQuotientBecomesPositiveZero) {
    const auto o = AssignValue(u"-0/7", CLocale());
    // Stops the test on a refusal, so that the sign is not read from a result without a value.
    ASSERT_TRUE(o.ok);
    EXPECT_FALSE(std::signbit(o.value));
}

} // namespace
