// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueTables.h"
#include "Calculator.h"
#include "QtText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// What the result field would show, for catalogue texts put into an empty expression.
struct ResultField {
    sw::Calculator calculator{{
        .clock = [] { return sw::LocalDateTime{2024, 2, 29, 5, 13, 45, 30, 49530.25}; },
        .seedSource = [] { return std::uint64_t{42}; },
    }};
    sw::EvaluateResult result;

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
        text.replace(QStringLiteral("()"), QStringLiteral("(0.5)"));
        calc.Run(text);
        EXPECT_FALSE(calc.result.text.empty()) << text.toStdString();
        EXPECT_NE(calc.Shown(), "Error: wrong syntax") << text.toStdString();
    }
}

TEST(CatalogueEvaluation, EveryConstantEntryInsertsATextWorthItsValue) {
    // The values of the constant table and of pi, e and phi, as the engine must hold them.
    constexpr std::array<double, sw::ConstantEntryCount> expected = {
        299792458,      6.67259e-11,   9.80665,        9.1093897e-31,  1.6726231e-27,  1.6749286e-27,
        1.8835327e-28,  1.6605402e-27, 1.60217733e-19, 6.6260755e-34,  1.380658e-23,   1.256637061e-6,
        8.854187817e-12, 2.81794092e-15, 0.00729735308, 5.29177249e-11, 10973731.53,    2.06783461e-15,
        9.2740154e-24,  9.2847701e-24, 5.0507866e-27,  1.41060761e-26, 9.6623707e-27,  4.4904514e-26,
        2.42631058e-12, 1.32141002e-15, 5.67051e-8,    0.002897756,    6.0221367e23,   0.0224141,
        8.31451,        96485.309,     25812.8056,     1.75881962e11,  0.000363694807, 267522128,
        4.8359767e14,   1.60217733e-19, 273.15,        1.4959787e11,   3.0856776e16,   2.71828182845905,
        3.14159265358979, 1.61803398874989,
    };
    ResultField calc;
    const QStringList entries = sw::ConstantEntries();
    for (int position = 1; position <= sw::ConstantEntryCount; ++position) {
        const QString text = sw::ConstantInsertText(position, entries[position - 1]);
        const double value = calc.Run(text);
        EXPECT_EQ(calc.result.error, sw::EvalErrorCode::None) << text.toStdString() << " shows " << calc.Shown();
        EXPECT_EQ(value, expected[static_cast<std::size_t>(position - 1)]) << text.toStdString();
    }
}

} // namespace
