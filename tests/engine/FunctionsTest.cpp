// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/engine/EngineFixture.h"
#include "engine/FunctionRegistry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace {

using sw::AngleUnit;
using sw::EvalErrorCode;
using swtest::EngineFixture;

// It lies 7 units in the last place, about 3.1e-15, below the Double nearest to pi. Degree
// expectations have to be built from this constant: with the full-precision pi the exact
// comparisons below would miss by a few units in the last place.
const double kPi = std::bit_cast<double>(0x400921FB54442D11ULL); // the calculator's 15-digit pi
// A quarter of pi at full precision, unlike kPi. Inverse results start from this value and are
// then scaled by kPi in Degrees, so ATG(1) comes out about 4.5e-14 above 45 and not at 45 itself.
const double kQuarterPi = std::atan(1.0);

// One call to evaluate: name and arg are joined to "name(arg)", so arg may be a whole expression
// such as "0-2.5". A nonzero tolerance is relative: it is multiplied by the size of expected, so a
// row that expects 0 has to use the exact form.
struct NameRow {
    const char* name;
    const char* arg;
    AngleUnit unit;
    double expected;
    double tolerance; // 0: the value must be exactly this Double
};

// Every name in table order (elementary, inverse circular, hyperbolic, argument-free),
// each with a value that tells its operation apart from the others.
TEST(EvalFunction, EveryNameGivesItsValue) {
    const AngleUnit D = AngleUnit::Degrees, R = AngleUnit::Radians;
    const double sh1 = std::sinh(1.0), ch1 = std::cosh(1.0);
    // Gives the number that RND(x) must return for a negative x. The result depends on x alone,
    // because the engine reseeds from x before it draws, so a fresh generator here matches
    // whatever the engine's own generator has done before.
    auto seeded = [](double x) {
        sw::RandomGenerator g;
        g.ReseedFromValue(x);
        return g.Next();
    };
    // Arguments are picked so that related operations part: 0-2.5 gives -2 for INT but -3 for
    // FLOOR, and FACT(4.9) gives 24 because the fraction is dropped first. BASE rows return the
    // digits read as a decimal number, so BASE2 of 10 is 1010. The clock rows need the fixture's
    // time to stand at 17 March 2024, 13:45:30.25: TIMER is then 46800 + 2700 + 30.25 = 49530.25
    // seconds since midnight, and WEEKDAY is 1 because that day was a Sunday.
    const std::vector<NameRow> rows = {
        {"ABS", "0-2.5", D, 2.5, 0},
        {"ATN", "1", R, kQuarterPi, 0},
        {"ATG", "1", D, (kQuarterPi * 180) / kPi, 0},
        {"ATAN", "0-1", R, -kQuarterPi, 0},
        {"ARCTAN", "1", R, kQuarterPi, 0},
        {"CIEL", "2.1", D, 3, 0},
        {"COS", "60", D, std::cos((60 * kPi) / 180), 0},
        {"EXP", "1", D, std::exp(1.0), 0},
        {"FAC", "5", D, 120, 0},
        {"FACT", "4.9", D, 24, 0},
        {"FACTORIAL", "0", D, 1, 0},
        {"FLOOR", "0-2.5", D, -3, 0},
        {"INT", "0-2.5", D, -2, 0},
        {"INTEGER", "2.7", D, 2, 0},
        {"LOG", "100", D, std::log(100.0) / std::log(10.0), 0},
        {"LN", "1", D, 0, 0},
        {"RND", "-1", D, seeded(-1), 0},
        {"RAND", "-2", D, seeded(-2), 0},
        {"RNDN", "0", D, 0, 0},
        {"RANDN", "0.5", D, 0, 0},
        {"SGN", "0-7", D, -1, 0},
        {"SIGN", "3", D, 1, 0},
        {"SIN", "30", D, std::sin((30 * kPi) / 180), 0},
        {"SQR", "16", D, 4, 0},
        {"SQRT", "2", D, std::sqrt(2.0), 0},
        {"TAN", "45", D, std::tan((45 * kPi) / 180), 0},
        {"TG", "1", R, std::tan(1.0), 0},
        {"TANGENT", "1", R, std::tan(1.0), 0},
        {"BASE2", "10", D, 1010, 0},
        {"BASE3", "10", D, 101, 0},
        {"BASE4", "10", D, 22, 0},
        {"BASE5", "10", D, 20, 0},
        {"BASE6", "10", D, 14, 0},
        {"BASE7", "10", D, 13, 0},
        {"BASE8", "64", D, 100, 0},
        {"BASE9", "80", D, 88, 0},
        {"SEC", "60", D, 1 / std::cos((60 * kPi) / 180), 0},
        {"COSEC", "30", D, 1 / std::sin((30 * kPi) / 180), 0},
        {"COSC", "1", R, 1 / std::sin(1.0), 0},
        {"CSC", "1", R, 1 / std::sin(1.0), 0},
        {"COTAN", "45", D, 1 / std::tan((45 * kPi) / 180), 0},
        {"COTG", "1", R, 1 / std::tan(1.0), 0},
        {"CTG", "1", R, 1 / std::tan(1.0), 0},
        {"ARCSIN", "0.5", D, 30, 1e-12},
        {"ASIN", "1", R, 2 * kQuarterPi, 0},
        {"ARCCOS", "0.5", D, 60, 1e-12},
        {"ACOS", "0-1", R, 4 * kQuarterPi, 0},
        {"ARCSEC", "2", D, 60, 1e-12},
        {"ASEC", "1", D, 0, 0},
        {"ASC", "0-1", D, 180, 0},
        {"ARCCOSEC", "2", D, 30, 1e-12},
        {"ACOSEC", "1", D, 90, 0},
        {"ACSC", "0-1", D, -90, 0},
        {"ACOSC", "0-1", R, -2 * kQuarterPi, 0},
        {"ARCCOTAN", "1", D, 45, 1e-12},
        {"ACOTAN", "0-1", D, -45, 1e-12},
        {"ACOTG", "2", R, std::atan(0.5), 0},
        {"ACTG", "2", R, std::atan(0.5), 0},
        {"ACOT", "2", R, std::atan(0.5), 0},
        {"HSIN", "1", D, sh1, 1e-15},
        {"SINH", "1", R, sh1, 1e-15},
        {"HCOS", "1", D, ch1, 1e-15},
        {"COSH", "1", R, ch1, 1e-15},
        {"HTAN", "1", D, std::tanh(1.0), 1e-15},
        {"TANH", "1", D, std::tanh(1.0), 1e-15},
        {"HSEC", "1", D, 1 / ch1, 1e-15},
        {"SECH", "1", D, 1 / ch1, 1e-15},
        {"HCOSEC", "1", D, 1 / sh1, 1e-15},
        {"HCSC", "1", D, 1 / sh1, 1e-15},
        {"HCOSC", "1", D, 1 / sh1, 1e-15},
        {"COSECH", "1", D, 1 / sh1, 1e-15},
        {"CSCH", "1", D, 1 / sh1, 1e-15},
        {"COSCH", "1", D, 1 / sh1, 1e-15},
        {"HCOTAN", "1", D, ch1 / sh1, 1e-15},
        {"HCOTG", "1", D, ch1 / sh1, 1e-15},
        {"HCTG", "1", D, ch1 / sh1, 1e-15},
        {"HCTAN", "1", D, ch1 / sh1, 1e-15},
        {"COTANH", "1", D, ch1 / sh1, 1e-15},
        {"COTGH", "1", D, ch1 / sh1, 1e-15},
        {"CTGH", "1", D, ch1 / sh1, 1e-15},
        {"CTANH", "1", D, ch1 / sh1, 1e-15},
        {"HARCSIN", "1", D, std::asinh(1.0), 1e-15},
        {"HASIN", "1", D, std::asinh(1.0), 1e-15},
        {"ARCSINN", "1", D, std::asinh(1.0), 1e-15},
        {"ASINN", "1", D, std::asinh(1.0), 1e-15},
        {"HARCCOS", "2", D, std::acosh(2.0), 1e-15},
        {"HACOS", "2", D, std::acosh(2.0), 1e-15},
        {"ARCCOSH", "2", D, std::acosh(2.0), 1e-15},
        {"ACOSH", "2", D, std::acosh(2.0), 1e-15},
        {"HARCTAN", "0.5", D, std::atanh(0.5), 1e-15},
        {"HATAN", "0.5", D, std::atanh(0.5), 1e-15},
        {"HATG", "0.5", D, std::atanh(0.5), 1e-15},
        {"HATN", "0.5", D, std::atanh(0.5), 1e-15},
        {"ARCTANH", "0.5", D, std::atanh(0.5), 1e-15},
        {"ATANH", "0.5", D, std::atanh(0.5), 1e-15},
        {"ATGH", "0.5", D, std::atanh(0.5), 1e-15},
        {"ATNH", "0.5", D, std::atanh(0.5), 1e-15},
        {"HARCSEC", "0.5", D, std::acosh(2.0), 1e-15},
        {"HASEC", "0.5", D, std::acosh(2.0), 1e-15},
        {"HASC", "0.5", D, std::acosh(2.0), 1e-15},
        {"HARCSC", "0.5", D, std::acosh(2.0), 1e-15},
        {"ARCSECH", "0.5", D, std::acosh(2.0), 1e-15},
        {"ASECH", "0.5", D, std::acosh(2.0), 1e-15},
        {"ASCH", "0.5", D, std::acosh(2.0), 1e-15},
        {"ARCSCH", "0.5", D, std::acosh(2.0), 1e-15},
        {"HARCCOSEC", "0.5", D, std::asinh(2.0), 1e-15},
        {"HACOSEC", "0.5", D, std::asinh(2.0), 1e-15},
        {"HACSC", "0.5", D, std::asinh(2.0), 1e-15},
        {"HACOSC", "0.5", D, std::asinh(2.0), 1e-15},
        {"HARCCSC", "0.5", D, std::asinh(2.0), 1e-15},
        {"ACOSECH", "0.5", D, std::asinh(2.0), 1e-15},
        {"ACSCH", "0.5", D, std::asinh(2.0), 1e-15},
        {"ACOSCH", "0.5", D, std::asinh(2.0), 1e-15},
        {"ARCCSCH", "0.5", D, std::asinh(2.0), 1e-15},
        {"HARCCOTAN", "2", D, std::atanh(0.5), 1e-15},
        {"HACOTAN", "2", D, std::atanh(0.5), 1e-15},
        {"HACTG", "2", D, std::atanh(0.5), 1e-15},
        {"HACOTG", "2", D, std::atanh(0.5), 1e-15},
        {"HARCCTG", "2", D, std::atanh(0.5), 1e-15},
        {"ARCCOTANH", "2", D, std::atanh(0.5), 1e-15},
        {"ACOTANH", "2", D, std::atanh(0.5), 1e-15},
        {"ACTGH", "2", D, std::atanh(0.5), 1e-15},
        {"ACOTGH", "2", D, std::atanh(0.5), 1e-15},
        {"ARCCTGH", "2", D, std::atanh(0.5), 1e-15},
        {"TIMER", "0", D, 13 * 3600 + 45 * 60 + 30.25, 0},
        {"YEAR", "0", D, 2024, 0},
        {"MONTH", "0", D, 3, 0},
        {"DAY", "0", D, 17, 0},
        {"WEEKDAY", "0", D, 1, 0},
        {"HOUR", "0", D, 13, 0},
        {"MINUTE", "0", D, 45, 0},
        {"SECOND", "0", D, 30, 0},
        {"PI", "0", D, 3.14159265358979, 0},
        {"PHI", "0", D, 1.61803398874989, 0},
        {"E", "0", D, 2.71828182845905, 0},
        {"CONST", "1", D, 299792458, 0},
    };
    // Ties this list to the name table: the same 136 appears in NameTableHoldsEachNameOnce, so a
    // name added to the engine needs a row here and a new count in both places.
    ASSERT_EQ(rows.size(), 136u);

    EngineFixture f;
    for (const NameRow& r : rows) {
        // The one fixture serves all rows, so the unit is set before each evaluation; otherwise a
        // row would run in the unit left by the row before it.
        f.unit = r.unit;
        const std::string expr = std::string(r.name) + "(" + r.arg + ")";
        const double v = f.Value(expr);
        // The value alone is not enough: a failed application yields 0, which is also the right
        // answer for rows such as LN(1) or RNDN(0).
        EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None) << expr;
        // With a tolerance of 1e-12, ARCSEC(2) may miss 60 by 6e-11; the rows with 0 must match to
        // the last bit.
        if (r.tolerance == 0) EXPECT_EQ(v, r.expected) << expr;
        else EXPECT_NEAR(v, r.expected, r.tolerance * std::fabs(r.expected)) << expr;
    }
}

// Checks the lookup table itself, without evaluating anything.
TEST(EvalFunction, NameTableHoldsEachNameOnce) {
    const auto names = sw::FunctionNames();
    // The 136 names listed in EveryNameGivesItsValue plus 25 one-letter variables. E is missing
    // from the 25, since it is already among the 136 as a constant.
    EXPECT_EQ(names.size(), 136u + 25u);
    EXPECT_EQ(sw::FunctionRows().size(), 56u + 1u); // the operations, and the variable letters
    // Compares addresses, not text: if a name stood in the table twice, the lookup would return
    // one entry for both and the other entry would fail here.
    for (const sw::FunctionName& fn : names) EXPECT_EQ(sw::FindFunction(fn.Name()), &fn) << swtest::Utf8(fn.Name());
    // The conversions run from BASE2 to BASE9, so a BASE name outside that range must not be
    // found.
    EXPECT_EQ(sw::FindFunction(u"BASE10"), nullptr);
    // The lookup is case-sensitive. Lower-case input works in formulas only because the engine
    // changes it to upper case before it looks the name up.
    EXPECT_EQ(sw::FindFunction(u"sin"), nullptr);
}

// A letter used like a function, as in "A(0)", yields the variable of that letter and not its
// argument.
TEST(EvalFunction, VariableLettersReadTheUserVariables) {
    EngineFixture f;
    // Gives each variable a different value, index + 0.5, so that a letter that reads its
    // neighbour's slot is noticed.
    for (std::size_t i = 0; i < sw::VariableLetters.size(); ++i) f.variables.values[i] = static_cast<double>(i) + 0.5;
    for (std::size_t i = 0; i < sw::VariableLetters.size(); ++i) {
        // Shifts the letter by the distance between the two alphabets, which relies on the table
        // holding lower-case letters.
        const char upper = static_cast<char>(sw::VariableLetters[i] - 'a' + 'A');
        EXPECT_EQ(f.Value(std::string(1, upper) + "(0)"), static_cast<double>(i) + 0.5) << upper;
        // Lower case is upper-cased by the engine itself, the last letter too.
        EXPECT_EQ(f.Value(std::string(1, sw::VariableLetters[i]) + "(0)+1"), static_cast<double>(i) + 1.5)
            << sw::VariableLetters[i];
    }
    EXPECT_EQ(f.Value("E(0)"), 2.71828182845905); // never a variable
}

// Pins the small errors that the short pi brings in, so that a more exact pi in the engine would
// fail here. The fixture starts in Degrees, and the first part of the test relies on that.
TEST(EvalFunction, DegreeConversionUsesTheFifteenDigitPi) {
    EngineFixture f;
    const double sin30 = f.Value("SIN(30)");
    EXPECT_LT(sin30, 0.5);
    // 30 degrees falls short of pi/6 by about 5.4e-16 radians; times the slope cos(30°) = 0.866
    // that is about 4.7e-16, which rounding to the Doubles just below 0.5 turns into 4.4e-16.
    EXPECT_NEAR(0.5 - sin30, 4.5e-16, 0.2e-16);
    // The converted right angle is about 1.6e-15 short of pi/2, and near there the cosine equals
    // that gap. TAN(90) and SEC(90) are its reciprocal, 1 / 1.6e-15 = 6.2e14, hence large finite
    // numbers and no error.
    EXPECT_NEAR(f.Value("COS(90)"), 1.6e-15, 0.1e-15);
    EXPECT_NEAR(f.Value("TAN(90)"), 6.2e14, 0.1e14);
    EXPECT_NEAR(f.Value("SEC(90)"), 6.2e14, 0.1e14);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None);
    // At 1 and -1 the form atan(x / sqrt(1 - x*x)) would divide by zero, so these ends have
    // answers of their own, and in Degrees they are exact. ARCCOS(0) goes through the conversion
    // and lands about 9e-14 above 90.
    EXPECT_EQ(f.Value("ARCSIN(1)"), 90.0);
    EXPECT_EQ(f.Value("ARCCOS(1)"), 0.0);
    EXPECT_EQ(f.Value("ARCCOS(0-1)"), 180.0);
    EXPECT_NEAR(f.Value("ARCCOS(0)") - 90.0, 9e-14, 1e-14);
    EXPECT_NEAR(f.Value("ATN(1)") - 45.0, 4.5e-14, 0.6e-14);
    f.unit = AngleUnit::Radians;
    EXPECT_EQ(f.Value("ARCSIN(1)"), 2 * kQuarterPi);
    EXPECT_EQ(f.Value("SIN(1)"), std::sin(1.0));
}

// One input and the code its evaluation must end with. Rows with None mark the near side of a
// limit, next to the rows that fail beyond it.
struct CodeRow {
    const char* input;
    AngleUnit unit;
    EvalErrorCode code;
};

TEST(EvalFunction, DomainAndRangeFailuresAreArithmeticErrors) {
    const AngleUnit D = AngleUnit::Degrees, R = AngleUnit::Radians;
    using enum EvalErrorCode;
    // Several rows sit right at a limit. EXP(710) passes the largest Double, as does FAC(171),
    // while FAC(170) still fits. RNDN(2147483646.5) counts 2147483646 + 1 = 2147483647 numbers,
    // the largest signed 32-bit value; one more fails. SIN(1E308) fails in Degrees because the
    // multiplication by pi overflows before the division by 180, yet works in Radians, where
    // nothing is multiplied. A tiny literal such as 1E-400 is accepted, whereas 1E400 is an
    // arithmetic error.
    const CodeRow rows[] = {
        {"ARCSIN(1.5)", D, ErrArithmetic},   {"ARCSIN(0-2)", R, ErrArithmetic},  {"ARCSEC(0.5)", D, ErrArithmetic},
        {"ARCCOSEC(0)", D, ErrArithmetic},   {"ACOT(0)", D, ErrArithmetic},      {"ACOT(0)", R, ErrArithmetic},
        {"COSEC(0)", D, ErrArithmetic},      {"COTAN(0)", R, ErrArithmetic},     {"LN(0)", D, ErrArithmetic},
        {"LOG(0-1)", D, ErrArithmetic},      {"SQR(0-1)", D, ErrArithmetic},     {"HARCTAN(1)", D, ErrArithmetic},
        {"HARCCOTAN(1)", D, ErrArithmetic},  {"HARCCOTAN(0-1)", D, ErrArithmetic}, {"HCOTAN(0)", D, ErrArithmetic},
        {"HCOSEC(0)", D, ErrArithmetic},     {"HARCSEC(0)", D, ErrArithmetic},   {"HARCCOS(0.5)", D, ErrArithmetic},
        {"HTAN(710)", D, ErrArithmetic},     {"HSEC(0-710)", D, ErrArithmetic},  {"EXP(710)", D, ErrArithmetic},
        {"FAC(171)", D, ErrArithmetic},      {"RNDN(3E9)", D, ErrArithmetic},    {"BASE2(1E308)", D, ErrArithmetic},
        // RNDN's count of whole numbers, floor(N) + 1, is a 32-bit whole number too.
        {"RNDN(2147483647)", D, ErrArithmetic},  {"RNDN(2147483646.5)", D, None},
        {"RNDN(-2147483647)", D, ErrArithmetic}, {"RNDN(-2147483646)", D, None},
        {"RNDN(-2147483648.5)", D, ErrArithmetic},
        {"SIN(1E400)", D, ErrArithmetic},    {"SIN(1E308)", D, ErrArithmetic},   {"CONST(0)", D, ErrSyntax},
        {"CONST(42)", D, ErrSyntax},         {"CONST(1.5)", D, ErrSyntax},       {"CONST(0-1)", D, ErrSyntax},
        {"BASE10(1)", D, ErrSyntax},         {"FOO(SQR(0-1))", D, ErrSyntax},    {"FOO(1.2.3)", D, ErrDecimalSeparator},
        {"SIN()", D, ErrSyntax},             {"SIN(SQR(0-1))", D, ErrArithmetic}, {"X^SIN(30)", D, ErrSyntax},
        {"SIN(1E5)", D, None},               {"SIN(1E-400)", D, None},           {"EXP(0-800)", D, None},
        // The angle is taken only by the circular functions, so these stay in range.
        {"ABS(1E308)", D, None},             {"INT(1E308)", D, None},            {"SIN(1E308)", R, None},
    };
    EngineFixture f;
    for (const CodeRow& r : rows) {
        f.unit = r.unit;
        EXPECT_EQ(f.ErrorOf(r.input), r.code) << r.input;
    }
}

// The hyperbolic functions are the C library's, so they keep their precision where
// differences of exponentials cancel (near 0) and where x*x would overflow.
TEST(EvalFunction, HyperbolicFunctionsAreTheLibrarysNearZeroAndFarOut) {
    // Called at run time, so the values are the library's, not the compiler's folding.
    auto lib = [](double (*f)(double), double x) {
        volatile double argument = x;
        return f(argument);
    };
    using std::sinh, std::tanh, std::asinh, std::acosh, std::atanh, std::log;
    // For a huge y both acosh(y) and asinh(y) equal ln(2y) to Double precision. With y = 1/x this
    // becomes ln 2 - ln x, which never forms 1/x: for x = 1E-310 it gives about 0.693 + 713.80 =
    // 714.49, although 1/x itself is beyond the Double range.
    const double lnOf2Over = lib(log, 2.0) - lib(log, 1e-310);
    // The tiny arguments show where a formula built from exponentials would lose digits:
    // sinh(1e-20) is 1e-20 itself, since the next term of its series is far below the last place,
    // while exp(x) - exp(-x) would give 0. The large ones, such as 1E200, have squares that
    // overflow, although their inverse functions have ordinary values.
    const struct {
        const char* input;
        double expected;
    } rows[] = {
        {"HSIN(0.000000000001)", lib(sinh, 1e-12)},
        {"HSIN(1E-20)", 1e-20},
        {"HSIN(0-3)", lib(sinh, -3.0)},
        {"HCOSEC(0.000000000001)", 1 / lib(sinh, 1e-12)},
        {"HTAN(1E-13)", lib(tanh, 1e-13)},
        {"HCOTAN(1E-13)", 1 / lib(tanh, 1e-13)},
        {"HCOS(1E-13)", 1},
        {"HARCSIN(0-67000000)", lib(asinh, -67000000.0)},
        {"HARCSIN(0-68000000)", lib(asinh, -68000000.0)},
        {"HARCSIN(1E200)", lib(asinh, 1e200)},
        {"HARCSIN(1E-20)", 1e-20},
        {"HARCCOS(1E200)", lib(acosh, 1e200)},
        {"HARCTAN(1E-17)", 1e-17},
        {"HARCCOSEC(1E15)", lib(asinh, 1e-15)},
        {"HARCCOSEC(0-0.00000001)", lib(asinh, -1e8)},
        {"HARCSEC(1E-12)", lib(acosh, 1e12)},
        {"HARCCOTAN(1E17)", lib(atanh, 1e-17)},
        // The reciprocal of a denormal overflows; the inverse still has its value.
        {"HARCSEC(1E-310)", lnOf2Over},
        {"HARCCOSEC(-1E-310)", -lnOf2Over},
    };
    // The unit stays at the fixture's Degrees; the hyperbolic functions ignore it, as HSIN in
    // Degrees and SINH in Radians agree in the table above.
    EngineFixture f;
    for (const auto& r : rows) {
        // No tolerance here: the engine has to call the same library function with the same
        // argument, as a formula that is only mathematically equal can differ in the last place.
        EXPECT_EQ(f.Value(r.input), r.expected) << r.input;
        EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None) << r.input;
    }
    // Where no finite value exists, or exp(x) or exp(-x) overflows, they fail.
    for (const char* input : {"HSIN(710)", "HCOSEC(0-710)", "HCOTAN(710)", "HARCTAN(0-1)", "HARCTAN(1.5)",
                              "HARCSEC(2)", "HARCSEC(-1E-310)", "HARCCOTAN(0.5)", "HARCCOTAN(1E-310)",
                              "HCOSEC(1E-310)", "HARCCOSEC(0)"})
        EXPECT_EQ(f.ErrorOf(input), EvalErrorCode::ErrArithmetic) << input;
}

// Covers rounding direction, sign handling and the forms in which a number may be written as an
// argument.
TEST(EvalFunction, EdgeValues) {
    struct Row {
        const char* input;
        double expected;
        double tolerance;
    };
    // LOG divides two natural logarithms, so LOG(1000) is the Double just below 3. FAC drops the
    // fraction and gives 1 for negative numbers. CIEL rounds up, so 0-2.5 becomes -2. BASE
    // conversions drop the fraction towards zero and keep the sign: BASE2(0-10.7) converts 10 and
    // returns -1010. In a number a comma may stand for the decimal point, even with no digits
    // after it, so "12," is 12 and "1,5E3" is 1500.
    const Row rows[] = {
        {"LOG(1000)", std::nextafter(3.0, 0.0), 0},
        {"HARCCOSEC(0-2)", -0.481211825059603, 1e-14},
        {"HARCSIN(1)", 0.881373587019543, 1e-14},
        {"FAC(0)", 1, 0},
        {"FAC(1)", 1, 0},
        {"FAC(0-3)", 1, 0},
        {"FAC(4.9)", 24, 0},
        {"FAC(170)", 7.257415615307994e306, 1e-14},
        {"INT(0-2.5)", -2, 0},
        {"FLOOR(0-2.5)", -3, 0},
        {"CIEL(0-2.5)", -2, 0},
        {"CIEL(2)", 2, 0},
        {"CIEL(2.1)", 3, 0},
        {"CONST(9)-CONST(38)", 0, 0},
        {"CONST(41)", 3.0856776e16, 0},
        {"RNDN(0)", 0, 0},
        {"RNDN(0.5)", 0, 0},
        {"SGN(0)", 0, 0},
        {"BASE2(0-10.7)", -1010, 0},
        {"BASE2(-1)", -1, 0},
        {"BASE8(64.9)", 100, 0},
        {"BASE2(0.5)", 0, 0},
        // The argument is read directly when it is one number, in every number form.
        {"ABS(0,5)", 0.5, 0},
        {"ABS(-2)", 2, 0},
        {"ABS(+2)", 2, 0},
        {"ABS(12,)", 12, 0},
        {"ABS(1,5E3)", 1500, 0},
        {"INT(-1,5E3)", -1500, 0},
        {"SGN(-2E-3)", -1, 0},
        {"ABS(2E-3)", 0.002, 0},
        {"ABS(2E+3)", 2000, 0},
    };
    EngineFixture f;
    for (const Row& r : rows) {
        const double v = f.Value(r.input);
        EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None) << r.input;
        if (r.tolerance == 0) EXPECT_EQ(v, r.expected) << r.input;
        else EXPECT_NEAR(v, r.expected, r.tolerance * std::fabs(r.expected)) << r.input;
    }
    // Not a single number: ",5" goes through the sum and fails there as ".5" does.
    EXPECT_EQ(f.ErrorOf("ABS(,5)"), EvalErrorCode::ErrSignOrBracket);
    // One leading sign belongs to a number, as the rows for -2 and +2 show; a second one does not,
    // and it ends in a different code from a missing leading digit.
    EXPECT_EQ(f.ErrorOf("ABS(--2)"), EvalErrorCode::ErrSyntax);
    // An exponent needs its digits: these are no numbers, and no sums either.
    EXPECT_EQ(f.ErrorOf("ABS(2E)"), EvalErrorCode::ErrSignOrBracket);
    EXPECT_EQ(f.ErrorOf("ABS(2E+)"), EvalErrorCode::ErrSignOrBracket);
}

// A value the compiler cannot work out beforehand, so that the library functions below run
// as the engine's do.
double AtRunTime(double x) {
    volatile double v = x;
    return v;
}

// In Degrees the argument becomes (x * kPi) / 180 and the result r of an inverse function
// (r * 180) / kPi, the multiplication first: each row's value comes out a unit in the last
// place apart when the division goes first.
TEST(EvalFunction, DegreesMultiplyBeforeTheyDivide) {
    const auto toRadians = [](double x) { return (AtRunTime(x) * kPi) / 180; };
    const auto toDegrees = [](double r) { return (r * 180) / kPi; };
    // The order the engine must not use. It is mathematically equal to toDegrees but rounds at
    // different steps, and serves only to prove that a row can tell the two apart.
    const auto dividedFirst = [](double r) { return (r / kPi) * 180; };
    const double tenth = AtRunTime(0.1);
    // The arcsine has to be formed through atan, as the engine does it, and not through std::asin,
    // whose last bit may differ and would break the exact comparison. The value also serves
    // ARCCOSEC(10), because 1/10 rounds to the same Double as 0.1.
    const double arcsin = std::atan(tenth / std::sqrt(1 - tenth * tenth));
    // Uses arccos x = pi/2 + atan(-x / sqrt(1 - x*x)), with pi/2 at full precision. For 0.1 this
    // is about -0.1002 + 1.5708 = 1.4706 radians, or 84.26 degrees, and it serves ARCSEC(10) as
    // well.
    const double arccos = std::atan(-tenth / std::sqrt(1 - tenth * tenth)) + 2 * kQuarterPi;
    const double atn = std::atan(AtRunTime(0.25));
    const double arccotan = std::atan(1 / AtRunTime(3));
    const struct {
        const char* input;
        // expected is compared with the engine's result; otherOrder is only compared with
        // expected.
        double expected, otherOrder;
    } rows[] = {
        {"SIN(13)", std::sin(toRadians(13)), std::sin(AtRunTime(13) * (kPi / 180))},
        {"TAN(46)", std::tan(toRadians(46)), std::tan(AtRunTime(46) * (kPi / 180))},
        {"ATN(0.25)", toDegrees(atn), dividedFirst(atn)},
        {"ARCSIN(0.1)", toDegrees(arcsin), dividedFirst(arcsin)},
        {"ARCCOSEC(10)", toDegrees(arcsin), dividedFirst(arcsin)},
        {"ARCCOS(0.1)", toDegrees(arccos), dividedFirst(arccos)},
        {"ARCSEC(10)", toDegrees(arccos), dividedFirst(arccos)},
        {"ARCCOTAN(3)", toDegrees(arccotan), dividedFirst(arccotan)},
    };
    EngineFixture f;
    for (const auto& row : rows) {
        // Checks the row before the engine: if both orders gave the same Double with the library
        // in use, a match would prove nothing, so the test stops.
        ASSERT_NE(row.expected, row.otherOrder) << row.input << " tells the two orders apart";
        EXPECT_EQ(f.Value(row.input), row.expected) << row.input;
        EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None) << row.input;
    }
}

// An error does not end the evaluation: it carries on with a value while the code is kept, so a
// caller has to read ErrorCode() and cannot tell a failure from the number.
TEST(EvalFunction, AnApplicationAfterAnErrorLeavesTheCode) {
    EngineFixture f;
    f.variables.Set(u'a', 5);
    // The first factor writes ErrSyntax; the application after it does no work at all,
    // so its own arithmetic failure never happens.
    EXPECT_EQ(f.ErrorOf("FOO(1)+SQR(0-1)"), EvalErrorCode::ErrSyntax);
    EXPECT_EQ(f.ErrorOf("FOO(1)+CONST(0)"), EvalErrorCode::ErrSyntax);
    // An unknown name writes ErrSyntax over the argument's own code.
    EXPECT_EQ(f.ErrorOf("FOO((1)2)"), EvalErrorCode::ErrSyntax);
    // The enclosing application computes with the failed inner one's 0.
    EXPECT_EQ(f.Value("COS(SQR(0-1))"), 1.0);
    // COS(0) = 1 is a normal-looking result, and only the code shows that the square root inside
    // it failed.
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::ErrArithmetic);
}

// All draws share the fixture's generator, so its state carries over from one evaluation to the
// next.
TEST(EvalFunction, RandomFunctions) {
    EngineFixture f;
    // RND of a negative argument reseeds from it: equal arguments, equal numbers.
    const double a = f.Value("RND(-3)");
    // RAND is another name for RND, so the pair also shows that the two share one operation.
    const double b = f.Value("RAND(-3)");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, f.Value("RND(-4)"));
    // 0 repeats the number drawn last.
    const double next = f.Value("RND(1)");
    EXPECT_EQ(f.Value("RND(0)"), next);
    for (int i = 0; i < 200; ++i) {
        const double r = f.Value("RAND(1)");
        // The range is half open: 0 may be drawn, 1 may not.
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        const double six = f.Value("RNDN(6)");
        // Unlike RAND, the upper end belongs to the range, so RNDN(6) has seven possible results.
        EXPECT_TRUE(six >= 0 && six <= 6 && six == std::floor(six)) << six;
        const double neg = f.Value("RANDN(-2.5)");
        // The lower end is floor(-2.5) = -3, not the truncated -2.
        EXPECT_TRUE(neg >= -3 && neg <= 0 && neg == std::floor(neg)) << neg;
        const double one = f.Value("RNDN(1)");
        EXPECT_TRUE(one == 0 || one == 1) << one;
    }
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None);
}

// RNDN(N) draws the whole numbers from 0 to floor(N), or from floor(N) to 0 for a negative
// N, each about equally often: never floor(N) + 1 for a fractional N, and never a number
// of the range left out. The seed source counts, so every application starts from a seed
// of its own and every run draws the same numbers.
TEST(EvalFunction, RndnDrawsEachWholeNumberFromZeroToTheFloorOfItsArgument) {
    // The near-zero rows show the asymmetry of floor: 1E-300 floors to 0 and leaves 0 as the only
    // result, while -1E-300 floors to -1 and allows both -1 and 0.
    const struct {
        const char* arg;
        int lowest, highest;
    } rows[] = {
        {"0.5", 0, 0},      {"0.999999", 0, 0}, {"1E-300", 0, 0}, {"1", 0, 1},      {"1.5", 0, 1},
        {"2.5", 0, 2},      {"2.999999", 0, 2}, {"6", 0, 6},      {"6.5", 0, 6},    {"9.99", 0, 9},
        {"-1E-300", -1, 0}, {"-0.5", -1, 0},    {"-1", -1, 0},    {"-2.5", -3, 0},  {"-3", -3, 0},
    };
    constexpr int kDraws = 3000;
    std::uint64_t seeds = 0;
    // The generator's seed function refers to seeds, and the evaluator is given a pointer to the
    // generator, so the declaration order matters: each object must outlive the one built on it.
    sw::RandomGenerator random{[&seeds] { return ++seeds; }};
    sw::Evaluator e{sw::EvaluatorContext{{}, nullptr, {}, &random, u"."}};
    for (const auto& row : rows) {
        const std::string expr = std::string("RNDN(") + row.arg + ")";
        // One counter for each permitted number, highest - lowest + 1 in all: four for -3 to 0,
        // and a single one where only 0 is possible.
        std::vector<int> counts(static_cast<std::size_t>(row.highest - row.lowest + 1));
        // As each application reseeds, the counts show how evenly the draws spread over
        // consecutive seeds, not over one long sequence.
        for (int i = 0; i < kDraws; ++i) {
            const double v = e.Evaluate(swtest::Utf16(expr), true);
            ASSERT_EQ(e.ErrorCode(), EvalErrorCode::None) << expr;
            // Has to come before the counting and has to stop the test: a value outside the range
            // would index past the ends of counts.
            ASSERT_TRUE(v == std::floor(v) && v >= row.lowest && v <= row.highest)
                << expr << " gave " << v << ", outside " << row.lowest << " to " << row.highest;
            // Subtracting lowest maps the range onto slots from 0, so for -3 to 0 the value -3
            // goes to slot 0 and 0 to slot 3.
            ++counts[static_cast<std::size_t>(v - row.lowest)];
        }
        // For RNDN(9.99) this is 3000 / 10 = 300, and each number may be drawn 210 to 390 times.
        // The spread to expect from chance is about 16, so the margin of 90 is wide, yet a number
        // left out or drawn twice as often still fails.
        const double expected = static_cast<double>(kDraws) / static_cast<double>(counts.size());
        for (std::size_t k = 0; k < counts.size(); ++k)
            EXPECT_NEAR(counts[k], expected, 0.3 * expected)
                << expr << " drew " << row.lowest + static_cast<int>(k) << " " << counts[k] << " times in " << kDraws;
    }
}

// Every reseed from the clock starts a new sequence, so a draw where none belongs shows.
TEST(EvalFunction, RndOfZeroRepeatsAndRndnOfZeroIsZeroWithoutADraw) {
    std::uint64_t seeds = 0;
    sw::RandomGenerator random{[&seeds] { return ++seeds; }};
    sw::EvaluatorContext context;
    context.random = &random;
    sw::Evaluator e{std::move(context)};
    // The evaluator works from left to right: RND(1) draws, and RND(0) must return that same
    // number, so the difference is exactly 0.
    EXPECT_EQ(e.Evaluate(u"RND(1)-RND(0)", true), 0.0);
    // RNDN(0) contributes 0, and had it drawn a number, RND(0) would repeat that one instead of
    // RND(1)'s and the sum would not cancel.
    EXPECT_EQ(e.Evaluate(u"RND(1)+RNDN(0)-RND(0)", true), 0.0);
    EXPECT_EQ(e.ErrorCode(), EvalErrorCode::None);
}

// Builds the evaluator from an empty context instead of the fixture, which carries a unit of its
// own, so that the engine's default shows.
TEST(EvalFunction, WorksInDegreesWhenNoUnitIsHandedIn) {
    sw::Evaluator e{sw::EvaluatorContext{}};
    EXPECT_EQ(e.Evaluate(u"SIN(30)", true), std::sin((30 * kPi) / 180));
    EXPECT_EQ(e.Evaluate(u"ARCSIN(1)", true), 90.0);
}

TEST(EvalFunction, RandomNamesReseedFromTheClockAtEveryApplication) {
    int seeds = 0;
    sw::RandomGenerator random{[&seeds] { return static_cast<std::uint64_t>(++seeds); }};
    sw::Evaluator e{sw::EvaluatorContext{{}, nullptr, {}, &random, u"."}};
    // Taken after the generator and the evaluator exist, so that seeds used while they are set up
    // do not count.
    const int before = seeds;
    e.Evaluate(u"RND(1)+RNDN(5)+RND(0)", true);
    // One seed for each of the three applications, RND(0) included. As RND(0) still repeats the
    // last number, reseeding must leave that stored number alone.
    EXPECT_EQ(seeds - before, 3);
    EXPECT_EQ(e.ErrorCode(), EvalErrorCode::None);
}

} // namespace
