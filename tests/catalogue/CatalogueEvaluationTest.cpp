// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/catalogue/CatalogueTables.h"
#include "command/Calculator.h"
#include "engine/NumericRoutines.h"
#include "windows/common/QtText.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>

namespace {

// What the result field would show, for catalogue texts put into an empty expression.
struct ResultField {
    // The clock and the seed are fixed, so a run does not depend on the time or on chance. The
    // clock's fields must agree with one another: 13:45:30 is 13*3600 + 45*60 + 30 = 49530 seconds
    // since midnight, here with a quarter second more.
    sw::Calculator calculator{{
        .clock = [] { return sw::LocalDateTime{2024, 2, 29, 5, 13, 45, 30, 49530.25}; },
        .seedSource = [] { return std::uint64_t{42}; },
    }};
    sw::EvaluateResult result;

    // Replaces result, so Shown() and a test's look at result.error speak of the last text run.
    double Run(const QString& text) {
        result = calculator.Evaluate(sw::Utf16View(text));
        return result.value;
    }
    std::string Shown() const { return sw::ToQString(result.text).toStdString(); }
};

TEST(CatalogueEvaluation, EveryFunctionEntryWithAnArgumentIsKnownToTheEngine) {
    ResultField calc;
    for (const QString& entry : sw::FunctionEntries()) {
        QString text = entry;
        // "Sin()" becomes "Sin(0.5)", while an entry without parentheses, such as "Rnd", runs as
        // it is listed.
        text.replace(QStringLiteral("()"), QStringLiteral("(0.5)"));
        calc.Run(text);
        EXPECT_FALSE(calc.result.text.empty()) << text.toStdString();
        // Only the syntax error fails here; another error text passes, since 0.5 need not suit
        // every function.
        EXPECT_NE(calc.Shown(), "Error: wrong syntax") << text.toStdString();
    }
}

// The number a value text shows, such as "2.99792458*10^8 m/s" or "3.14159265358979".
double ShownNumber(const QString& valueText) {
    // Captures the digits and, if there is one, the power of ten; a space or the end must follow.
    // "2.99792458*10^8 m/s" gives "2.99792458" and "8".
    static const QRegularExpression number(QStringLiteral("^([0-9.]+)(?:\\*10\\^(-?[0-9]+))?(?: |$)"));
    const QRegularExpressionMatch match = number.match(valueText);
    // The pattern takes no leading sign, so -1 cannot be mistaken for a number that was read.
    if (!match.hasMatch()) return -1;
    QString literal = match.captured(1);
    // Joined as text, "2.99792458e8" is rounded once; multiplying by a power of ten could round
    // again and miss the exact comparison.
    if (match.hasCaptured(2)) literal += QStringLiteral("e") + match.captured(2);
    return literal.toDouble();
}

TEST(CatalogueEvaluation, EveryConstantEntryInsertsATextWorthTheValueItShows) {
    ResultField calc;
    const QStringList entries = sw::ConstantEntries();
    // Positions count from 1, as in "Const(1)", while the list counts from 0.
    for (int position = 1; position <= entries.size(); ++position) {
        const QString& entry = entries[position - 1];
        const QString text = sw::ConstantInsertText(position, entry);
        const double value = calc.Run(text);
        EXPECT_EQ(calc.result.error, sw::EvalErrorCode::None) << text.toStdString() << " shows " << calc.Shown();
        EXPECT_EQ(value, ShownNumber(sw::ConstantValueText(entry))) << entry.toStdString();
        // Entries after the physical constants have no number that PhysConst could be asked for.
        if (position <= sw::PhysicalConstantCount) {
            EXPECT_EQ(value, sw::PhysConst(static_cast<std::int16_t>(position))) << text.toStdString();
        }
    }
}

} // namespace
