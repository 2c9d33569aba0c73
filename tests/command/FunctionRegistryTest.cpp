// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The function registry and the constants table read both ways: every entry the catalogue
// offers reaches its function and gives a value through the Evaluate command, and every
// function the engine knows is in the catalogue or left out on purpose.

#include "command/Calculator.h"
#include "engine/Constants.h"
#include "engine/FunctionRegistry.h"
#include "engine/Text.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sw {
namespace {

using swtest::Utf8;

std::u16string Ascii(std::string_view text) { return {text.begin(), text.end()}; }

// The name an entry text calls: "Atn()" calls ATN, "Day" calls DAY, "Const(3)" CONST.
std::u16string CalledName(std::string_view entry) { return UpperCase(Ascii(entry.substr(0, entry.find('(')))); }

// What the catalogue's Use Constant puts into the expression for a constant.
std::string Inserted(const Constant& constant) {
    if (constant.symbol) return constant.symbol;
    std::string text = "Const(";
    text += std::to_string(ConstNumber(constant));
    text += ')';
    return text;
}

Calculator FixedCalculator() {
    return Calculator{{
        .clock = [] { return LocalDateTime{2024, 2, 29, 5, 13, 45, 30, 49530.25}; },
        .seedSource = [] { return std::uint64_t{42}; },
    }};
}

TEST(FunctionRegistry, EveryCatalogueEntryReachesItsRowAndGivesAValue) {
    Calculator calculator = FixedCalculator();
    int entries = 0;
    for (const FunctionRow& row : FunctionRows()) {
        for (const char* text : row.catalogue) {
            if (!text) continue;
            ++entries;
            const std::string entry = text;
            const FunctionName* called = FindFunction(CalledName(entry));
            ASSERT_NE(called, nullptr) << entry;
            EXPECT_EQ(&called->Row(), &row) << entry;
            if (!entry.ends_with("()")) {
                // Inserted bare, so the rewriting must complete it.
                EXPECT_EQ(Utf8(calculator.Rewrite(Ascii(entry))), Utf8(CalledName(entry) + std::u16string(row.bare.argument)));
                EXPECT_EQ(calculator.Evaluate(Ascii(entry)).error, EvalErrorCode::None) << entry;
                continue;
            }
            // No one argument lies in every function's domain (HARCCOS needs 1 or more,
            // HARCTAN less than 1); each must give a value for one of these.
            const std::string base = entry.substr(0, entry.size() - 1);
            const bool half = calculator.Evaluate(Ascii(base + "0.5)")).error == EvalErrorCode::None;
            const bool two = calculator.Evaluate(Ascii(base + "2)")).error == EvalErrorCode::None;
            EXPECT_TRUE(half || two) << entry;
        }
    }
    EXPECT_EQ(entries, 53);
}

TEST(FunctionRegistry, EveryFunctionIsCataloguedOrLeftOutOnPurpose) {
    // The functions the constant list reaches, by what its entries insert.
    std::set<const FunctionRow*> reachedByConstants;
    for (const Constant& constant : kConstants) {
        const std::string inserted = Inserted(constant);
        const FunctionName* called = FindFunction(CalledName(inserted));
        ASSERT_NE(called, nullptr) << inserted;
        EXPECT_EQ(called->Row().listed, Listed::Constants) << inserted;
        reachedByConstants.insert(&called->Row());
    }
    for (const FunctionRow& row : FunctionRows()) {
        const std::string name = Utf8(MainName(row));
        switch (row.listed) {
        case Listed::Functions:
            EXPECT_NE(row.catalogue[0], nullptr) << name;
            EXPECT_TRUE(row.description && *row.description) << name;
            break;
        case Listed::Constants:
            EXPECT_EQ(row.catalogue[0], nullptr) << name;
            EXPECT_TRUE(reachedByConstants.contains(&row)) << name;
            break;
        case Listed::LeftOut:
            // Only the variable letters, which the Variables window lists.
            EXPECT_EQ(row.catalogue[0], nullptr) << name;
            std::u16string letters;
            for (char letter : VariableLetters) letters += UpperCase(Ascii({&letter, 1})) + u" ";
            EXPECT_EQ(Utf8(row.names) + " ", Utf8(letters));
            break;
        }
    }
}

TEST(FunctionRegistry, EveryConstantGivesItsValueByWhatTheCatalogueInserts) {
    Calculator calculator = FixedCalculator();
    ASSERT_EQ(kConstants.size(), 44u);
    ASSERT_EQ(kPhysConstCount, 41);
    for (const Constant& constant : kConstants) {
        const std::string inserted = Inserted(constant);
        const EvaluateResult result = calculator.Evaluate(Ascii(inserted));
        EXPECT_EQ(result.error, EvalErrorCode::None) << inserted;
        EXPECT_EQ(result.value, constant.value) << inserted;
        // The value text is the value in the catalogue's notation: "2.99792458*10^8".
        std::string written = constant.valueText;
        if (const std::size_t power = written.find("*10^"); power != std::string::npos)
            written = std::string(written, 0, power).append("e").append(written, power + 4);
        EXPECT_EQ(std::stod(written), constant.value) << constant.name << ": " << constant.valueText;
    }
}

TEST(FunctionRegistry, TheRewritingCompletesExactlyTheBareNames) {
    Calculator calculator = FixedCalculator();
    for (const FunctionName& fn : FunctionNames()) {
        // Single letters are the variables and E, which their own tests cover.
        if (fn.Name().size() < 2) continue;
        const std::u16string_view argument = fn.Name() == MainName(fn.Row()) ? fn.Row().bare.argument : u"";
        EXPECT_EQ(Utf8(calculator.Rewrite(fn.Name())), Utf8(std::u16string(fn.Name()) + std::u16string(argument)));
    }
}

} // namespace
} // namespace sw
