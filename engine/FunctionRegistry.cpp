// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FunctionRegistry.h"

#include "engine/CheckedMath.h"
#include "engine/Constants.h"
#include "engine/ForTranslation.h"
#include "engine/NumericRoutines.h"
#include "engine/RandomGenerator.h"
#include "engine/TextToNumber.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>

namespace sw {
namespace {

using namespace checked;
using Call = FunctionCall&;

// Every degree conversion uses the calculator's PI, which is why SIN(30) in degrees is
// not quite 0.5.
constexpr double kPi = ConstantValue("pi");
static_assert(std::bit_cast<std::uint64_t>(kPi) == 0x400921FB54442D11ULL);
constexpr double kPhi = ConstantValue("phi");
constexpr double kE = ConstantValue("e");
static_assert(std::bit_cast<std::uint64_t>(kPhi) == 0x3FF9E3779B97F492ULL);
static_assert(std::bit_cast<std::uint64_t>(kE) == 0x4005BF0A8B145774ULL);
constexpr double q1 = std::numbers::pi / 4; // a quarter of pi at full precision (atan(1))
constexpr double kHalfTurnDegrees = 180.0;
constexpr double kQuarterTurnDegrees = 90.0;

// Both zeros give 0, and so does a NaN, since it fails both comparisons.
double Sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

double FromRadians(const FunctionCall& c, double r) { return c.degrees ? Div(Mul(r, kHalfTurnDegrees), kPi) : r; }

// The fixed results of an inverse function at 1 and -1, exact in both units.
struct Fixed {
    // The order matters, because the callers fill the pair by position: {90, 2 * q1} is degrees
    // first, then radians.
    double degrees, radians;
};
// 1 and -1 have fixed results; every other x takes the formula, whose result is radians.
template <class General>
double Inverse(const FunctionCall& c, Fixed one, Fixed minusOne, General general) {
    // The test comes before the formula because at 1 and -1 the root of 1 - x * x is 0 and would
    // become a divisor. It also gives round results, such as exactly 90 for ARCSIN(1), which the
    // conversion from radians would blur.
    if (c.x == 1.0) return c.degrees ? one.degrees : one.radians;
    if (c.x == -1.0) return c.degrees ? minusOne.degrees : minusOne.radians;
    return FromRadians(c, general(c.x));
}

// A hyperbolic function's value, computed by the library: it fails, as the sums of
// exponentials it stands for, wherever exp(x) or exp(-x) overflows (HTAN(710)).
double Hyperbolic(double x, double value) {
    Exp(x);
    Exp(-x);
    return Finite(value);
}

// atanh, infinite at 1 and -1: a division by zero at 1 and a logarithm of 0 at -1, as
// ln((x + 1) / (1 - x)) / 2 fails there.
double InverseTanh(double x) {
    if (x == 1.0) Fail(ErrorCause::DivisionByZero);
    if (x == -1.0) Fail(ErrorCause::Domain);
    return Finite(math::Atanh(x));
}

// f(1 / x) for the inverse secant, cosecant and cotangent. Below 1E-300 the reciprocal
// may overflow, while acosh and asinh of it are still finite: ln(2 / |x|), to which both
// round for any argument beyond 1E154.
template <class F> double OfReciprocal(double x, F f) {
    if (x != 0.0 && std::abs(x) < 1e-300) {
        const double inverse = f(std::copysign(1e300, x)); // checks the domain at that sign
        return std::copysign(std::numbers::ln2 - math::Log(std::abs(x)), inverse);
    }
    return f(Div(1.0, x));
}

// Uses the clock handed in when there is one and it holds a function; the second test keeps an
// empty one from being called. Every use takes a new reading, so two date or time names in one
// expression may see different moments.
LocalDateTime Now(const FunctionCall& c) { return c.in.clock && *c.in.clock ? (*c.in.clock)() : SystemLocalTime(); }

// The digits of x in base, read back as a decimal number: BASE2(5) is 101.
double Base(double x, std::int16_t base) {
    // For bases 2 to 9 the digits are plain ASCII, so narrowing each character to char loses
    // nothing. The result is a double, exact for whole numbers only up to 2^53: the 17 binary ones
    // of 131071, read as a decimal number, are already beyond that.
    const std::u16string digits = DecToBase(x, base);
    return ParseDecimal(std::string(digits.begin(), digits.end()));
}

// The sign of the argument picks the draw: positive takes the next number, negative seeds from the
// value and then takes the next, 0 gives the current number again. The generator is dereferenced
// without a test, so whoever fills FunctionInputs must supply one before RND or RNDN is applied.
double Rnd(Call c) {
    RandomGenerator& random = *c.in.random;
    random.ReseedFromClock();
    if (c.x > 0.0) return random.Next();
    if (c.x < 0.0) {
        // Has to follow the reseeding from the clock, so that the seed from the value is the last
        // one set before the draw.
        random.ReseedFromValue(c.x);
        return random.Next();
    }
    // Reached for 0, and for a NaN; no new number is drawn.
    return random.Current();
}

// Draws a whole number between 0 and the argument rounded down, on whichever side of 0 the
// argument lies.
double Rndn(Call c) {
    RandomGenerator& random = *c.in.random;
    random.ReseedFromClock();
    // Returns after the reseeding, so even RNDN(0) touches the generator.
    if (c.x == 0.0) return 0.0;
    // Rounding goes towards minus infinity: 2.7 gives the bound 2, but -2.5 gives -3.
    const std::int32_t end = ToInt32(std::floor(c.x));
    // The lower bound goes first, hence the swap for negative arguments: RNDN(-2.5) asks for a
    // number from -3 to 0. For 0.5 both bounds are 0.
    return c.x > 0.0 ? RandomInt(random, 0, end) : RandomInt(random, end, 0);
}

// A whole number from 1 to kPhysConstCount: negative, fractional, 0 and larger indexes
// are no constant.
double Const(Call c) {
    // The first comparison rejects two cases at once: for 2.5 it compares 2.5 with 2, and for -2
    // it compares 2 with -2. A NaN differs from itself and is rejected as well. Only 0 and indexes
    // that are too large need tests of their own.
    if (std::fabs(c.x) != std::floor(c.x) || c.x == 0.0 || c.x > kPhysConstCount) {
        // The flag tells "no such constant" apart from a constant's value; the 0 returned with it
        // is dropped by ApplyFunction.
        c.noValue = true;
        return 0.0;
    }
    // The checks above must come first: here the index is whole and lies between 1 and
    // kPhysConstCount.
    return PhysConst(ToInt16(c.x));
}

// Gives a name written without brackets the argument the engine expects, so that PI is read as
// PI(0). The 0 has no effect, as the functions of the rows that use this never look at x.
constexpr BareName kDummy{.argument = u"(0)"};

// No name occurs twice, so the order of the rows decides nothing in the engine's lookup. It
// is the order of FunctionNames, and the order in which the rewriting tries the bare names
// that begin with the same letter (MONTH before MINUTE, PI before PHI).
constexpr FunctionRow kRows[] = {
    // Elementary functions.
    {.names = u"ABS", .compute = [](Call c) { return std::fabs(c.x); },
     .catalogue = {"Abs()"}, .description = ForTranslation("Catalogue", "Absolute Value")},
    {.names = u"ATN ATG ATAN ARCTAN", .compute = [](Call c) { return FromRadians(c, math::Atan(c.x)); },
     .angle = AngleUse::Result, .catalogue = {"Atn()", "ArcTan()"}, .description = ForTranslation("Catalogue", "Inverse Tangent")},
    {.names = u"CIEL", .compute = [](Call c) { return std::floor(c.x) == c.x ? c.x : std::floor(c.x) + 1; },
     .catalogue = {"Ciel()"}, .description = ForTranslation("Catalogue", "Round Up")},
    {.names = u"COS", .compute = [](Call c) { return math::Cos(c.x); },
     .angle = AngleUse::Argument, .catalogue = {"Cos()"}, .description = ForTranslation("Catalogue", "Cosine")},
    {.names = u"EXP", .compute = [](Call c) { return Exp(c.x); },
     .catalogue = {"Exp()"}, .description = ForTranslation("Catalogue", "e^x")},
    {.names = u"FAC FACT FACTORIAL", .compute = [](Call c) { return Factorial(c.x); },
     .catalogue = {"Fact()"}, .description = ForTranslation("Catalogue", "Integer Factorials")},
    {.names = u"FLOOR", .compute = [](Call c) { return std::floor(c.x); },
     .catalogue = {"Floor()"}, .description = ForTranslation("Catalogue", "Round Down")},
    {.names = u"INT INTEGER", .compute = [](Call c) { return std::trunc(c.x); },
     .catalogue = {"Int()"}, .description = ForTranslation("Catalogue", "Integer Part")},
    {.names = u"LOG", .compute = [](Call c) { return Div(Ln(c.x), Ln(10.0)); },
     .catalogue = {"Log()"}, .description = ForTranslation("Catalogue", "Logarithm Base 10")},
    {.names = u"LN", .compute = [](Call c) { return Ln(c.x); },
     .catalogue = {"Ln()"}, .description = ForTranslation("Catalogue", "Natural Logarithm")},
    // A bare RND draws the next number; RNDN is no bare RND.
    {.names = u"RND RAND", .compute = Rnd, .bare = {.argument = u"(1)", .notBefore = u'N'},
     .catalogue = {"Rnd"}, .description = ForTranslation("Catalogue", "Random Number From 0 to 1")},
    {.names = u"RNDN RANDN", .compute = Rndn,
     .catalogue = {"RndN()"}, .description = ForTranslation("Catalogue", "Random Integer From 0 to N")},
    {.names = u"SGN SIGN", .compute = [](Call c) { return Sign(c.x); },
     .catalogue = {"Sgn()"}, .description = ForTranslation("Catalogue", "Sign")},
    {.names = u"SIN", .compute = [](Call c) { return math::Sin(c.x); },
     .angle = AngleUse::Argument, .catalogue = {"Sin()"}, .description = ForTranslation("Catalogue", "Sine")},
    {.names = u"SQR SQRT", .compute = [](Call c) { return Sqrt(c.x); },
     .catalogue = {"Sqr()"}, .description = ForTranslation("Catalogue", "Square Root")},
    {.names = u"TAN TG TANGENT", .compute = [](Call c) { return math::Tan(c.x); },
     .angle = AngleUse::Argument, .catalogue = {"Tan()"}, .description = ForTranslation("Catalogue", "Tangent")},
    {.names = u"BASE2", .compute = [](Call c) { return Base(c.x, 2); },
     .catalogue = {"Base2()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 2 (Binary)")},
    {.names = u"BASE3", .compute = [](Call c) { return Base(c.x, 3); },
     .catalogue = {"Base3()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 3")},
    {.names = u"BASE4", .compute = [](Call c) { return Base(c.x, 4); },
     .catalogue = {"Base4()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 4")},
    {.names = u"BASE5", .compute = [](Call c) { return Base(c.x, 5); },
     .catalogue = {"Base5()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 5")},
    {.names = u"BASE6", .compute = [](Call c) { return Base(c.x, 6); },
     .catalogue = {"Base6()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 6")},
    {.names = u"BASE7", .compute = [](Call c) { return Base(c.x, 7); },
     .catalogue = {"Base7()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 7")},
    {.names = u"BASE8", .compute = [](Call c) { return Base(c.x, 8); },
     .catalogue = {"Base8()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 8 (Octal)")},
    {.names = u"BASE9", .compute = [](Call c) { return Base(c.x, 9); },
     .catalogue = {"Base9()"}, .description = ForTranslation("Catalogue", "Convert Decimal to Base 9")},
    {.names = u"SEC", .compute = [](Call c) { return Div(1.0, math::Cos(c.x)); },
     .angle = AngleUse::Argument, .catalogue = {"Sec()"}, .description = ForTranslation("Catalogue", "Secant")},
    {.names = u"COSEC COSC CSC", .compute = [](Call c) { return Div(1.0, math::Sin(c.x)); },
     .angle = AngleUse::Argument, .catalogue = {"Cosec()"}, .description = ForTranslation("Catalogue", "Cosecant")},
    {.names = u"COTAN COTG CTG", .compute = [](Call c) { return Div(1.0, math::Tan(c.x)); },
     .angle = AngleUse::Argument, .catalogue = {"Cotan()"}, .description = ForTranslation("Catalogue", "Cotangent")},

    // Inverse circular functions.
    {.names = u"ARCSIN ASIN",
     .compute = [](Call c) {
         return Inverse(c, {kQuarterTurnDegrees, 2 * q1}, {-kQuarterTurnDegrees, -2 * q1},
                        [](double x) { return math::Atan(Div(x, Sqrt(Sub(1.0, Mul(x, x))))); });
     },
     .angle = AngleUse::Result, .catalogue = {"ArcSin()"}, .description = ForTranslation("Catalogue", "Inverse Sine")},
    {.names = u"ARCCOS ACOS",
     .compute = [](Call c) {
         return Inverse(c, {0.0, 0.0}, {kHalfTurnDegrees, 4 * q1},
                        [](double x) { return Add(math::Atan(Div(-x, Sqrt(Sub(1.0, Mul(x, x))))), 2 * q1); });
     },
     .angle = AngleUse::Result, .catalogue = {"ArcCos()"}, .description = ForTranslation("Catalogue", "Inverse Cosine")},
    {.names = u"ARCSEC ASEC ASC",
     .compute = [](Call c) {
         return Inverse(c, {0.0, 0.0}, {kHalfTurnDegrees, 4 * q1}, [](double x) {
             const double u = Div(1.0, x);
             return Add(math::Atan(Div(-u, Sqrt(Sub(1.0, Mul(u, u))))), 2 * q1);
         });
     },
     .angle = AngleUse::Result, .catalogue = {"ArcSec()"}, .description = ForTranslation("Catalogue", "Inverse Secant")},
    {.names = u"ARCCOSEC ACOSEC ACSC ACOSC",
     .compute = [](Call c) {
         return Inverse(c, {kQuarterTurnDegrees, 2 * q1}, {-kQuarterTurnDegrees, -2 * q1}, [](double x) {
             const double u = Div(1.0, x);
             return math::Atan(Div(u, Sqrt(Sub(1.0, Mul(u, u)))));
         });
     },
     .angle = AngleUse::Result, .catalogue = {"ArcCosec()"}, .description = ForTranslation("Catalogue", "Inverse Cosecant")},
    {.names = u"ARCCOTAN ACOTAN ACOTG ACTG ACOT", .compute = [](Call c) { return FromRadians(c, math::Atan(Div(1.0, c.x))); },
     .angle = AngleUse::Result, .catalogue = {"ArcCotan()"}, .description = ForTranslation("Catalogue", "Inverse Cotangent")},

    // Hyperbolic functions and their inverses, from the library's functions, which do not
    // cancel near 0 as differences of exponentials do. The direct ones still fail where
    // exp(x) or exp(-x) overflows; an inverse fails only where it has no finite value.
    {.names = u"HSIN SINH", .compute = [](Call c) { return Hyperbolic(c.x, math::Sinh(c.x)); },
     .catalogue = {"HSin()"}, .description = ForTranslation("Catalogue", "Hyperbolic Sine")},
    {.names = u"HCOS COSH", .compute = [](Call c) { return Div(Add(Exp(c.x), Exp(-c.x)), 2.0); },
     .catalogue = {"HCos()"}, .description = ForTranslation("Catalogue", "Hyperbolic Cosine")},
    {.names = u"HTAN TANH", .compute = [](Call c) { return Hyperbolic(c.x, math::Tanh(c.x)); },
     .catalogue = {"HTan()"}, .description = ForTranslation("Catalogue", "Hyperbolic Tangent")},
    {.names = u"HSEC SECH", .compute = [](Call c) { return Div(2.0, Add(Exp(-c.x), Exp(c.x))); },
     .catalogue = {"HSec()"}, .description = ForTranslation("Catalogue", "Hyperbolic Secant")},
    {.names = u"HCOSEC HCSC HCOSC COSECH CSCH COSCH", .compute = [](Call c) { return Div(1.0, Hyperbolic(c.x, math::Sinh(c.x))); },
     .catalogue = {"HCosec()"}, .description = ForTranslation("Catalogue", "Hyperbolic Cosecant")},
    {.names = u"HCOTAN HCOTG HCTG HCTAN COTANH COTGH CTGH CTANH",
     .compute = [](Call c) { return Div(1.0, Hyperbolic(c.x, math::Tanh(c.x))); },
     .catalogue = {"HCotan()"}, .description = ForTranslation("Catalogue", "Hyperbolic Cotangent")},
    {.names = u"HARCSIN HASIN ARCSINN ASINN", .compute = [](Call c) { return Finite(math::Asinh(c.x)); },
     .catalogue = {"HArcSin()"}, .description = ForTranslation("Catalogue", "Inverse Hyperbolic Sine")},
    {.names = u"HARCCOS HACOS ARCCOSH ACOSH", .compute = [](Call c) { return Finite(math::Acosh(c.x)); },
     .catalogue = {"HArcCos()"}, .description = ForTranslation("Catalogue", "Inverse Hyperbolic Cosine")},
    {.names = u"HARCTAN HATAN HATG HATN ARCTANH ATANH ATGH ATNH", .compute = [](Call c) { return InverseTanh(c.x); },
     .catalogue = {"HArcTan()"}, .description = ForTranslation("Catalogue", "Inverse Hyperbolic Tangent")},
    {.names = u"HARCSEC HASEC HASC HARCSC ARCSECH ASECH ASCH ARCSCH",
     .compute = [](Call c) { return OfReciprocal(c.x, [](double u) { return Finite(math::Acosh(u)); }); },
     .catalogue = {"HArcSec()"}, .description = ForTranslation("Catalogue", "Inverse Hyperbolic Secant")},
    {.names = u"HARCCOSEC HACOSEC HACSC HACOSC HARCCSC ACOSECH ACSCH ACOSCH ARCCSCH",
     .compute = [](Call c) { return OfReciprocal(c.x, [](double u) { return Finite(math::Asinh(u)); }); },
     .catalogue = {"HArcCosec()"}, .description = ForTranslation("Catalogue", "Inverse Hyperbolic Cosecant")},
    {.names = u"HARCCOTAN HACOTAN HACTG HACOTG HARCCTG ARCCOTANH ACOTANH ACTGH ACOTGH ARCCTGH",
     .compute = [](Call c) { return OfReciprocal(c.x, InverseTanh); },
     .catalogue = {"HArcCotan()"}, .description = ForTranslation("Catalogue", "Inverse Hyperbolic Cotangent")},

    // Values that ignore their argument (CONST excepted), written bare by the user.
    {.names = u"TIMER", .compute = [](Call c) { return Now(c).secondsSinceMidnight; }, .bare = kDummy,
     .catalogue = {"Timer"}, .description = ForTranslation("Catalogue", "Seconds Past Midnight")},
    {.names = u"YEAR", .compute = [](Call c) -> double { return Now(c).year; }, .bare = kDummy,
     .catalogue = {"Year"}, .description = ForTranslation("Catalogue", "Year")},
    {.names = u"MONTH", .compute = [](Call c) -> double { return Now(c).month; }, .bare = kDummy,
     .catalogue = {"Month"}, .description = ForTranslation("Catalogue", "Month")},
    // The "DAY" of a "WEEKDAY" is part of the weekday, which gets the argument itself.
    {.names = u"DAY", .compute = [](Call c) -> double { return Now(c).day; }, .bare = {.argument = u"(0)", .notAfter = u"WEEK"},
     .catalogue = {"Day"}, .description = ForTranslation("Catalogue", "Day")},
    {.names = u"WEEKDAY", .compute = [](Call c) -> double { return Now(c).weekday; }, .bare = kDummy,
     .catalogue = {"Weekday"}, .description = ForTranslation("Catalogue", "Day of Week")},
    {.names = u"HOUR", .compute = [](Call c) -> double { return Now(c).hour; }, .bare = kDummy,
     .catalogue = {"Hour"}, .description = ForTranslation("Catalogue", "Hours")},
    {.names = u"MINUTE", .compute = [](Call c) -> double { return Now(c).minute; }, .bare = kDummy,
     .catalogue = {"Minute"}, .description = ForTranslation("Catalogue", "Minutes")},
    {.names = u"SECOND", .compute = [](Call c) -> double { return Now(c).second; }, .bare = kDummy,
     .catalogue = {"Second"}, .description = ForTranslation("Catalogue", "Seconds")},
    {.names = u"PI", .compute = [](Call) { return kPi; }, .bare = kDummy, .listed = Listed::Constants},
    {.names = u"PHI", .compute = [](Call) { return kPhi; }, .bare = kDummy, .listed = Listed::Constants},
    // A lone E is the constant; EXP is not, nor an E inside a word or after a digit.
    {.names = u"E", .compute = [](Call) { return kE; },
     .bare = {.argument = u"(0)", .notBefore = u'X', .delimited = true}, .listed = Listed::Constants},
    {.names = u"CONST", .compute = Const, .listed = Listed::Constants},

    // The user variables, listed by the Variables window rather than the catalogue.
    {.names = u"A B C D F G H I J K L M N O P Q R S T U V W X Y Z",
     .compute = [](Call c) { return c.in.variables ? c.in.variables->Get(c.name.front()) : 0.0; },
     .listed = Listed::LeftOut},
};

// Counts the names at build time so that kNames can be sized exactly. A row has one name more than
// it has blanks: "ABS" counts 1 and "RND RAND" counts 2. The names of a row must therefore be
// parted by single blanks, with none at either end, or empty names would be counted and stored.
constexpr std::size_t NameCount() {
    std::size_t n = 0;
    for (const FunctionRow& row : kRows) n += static_cast<std::size_t>(std::count(row.names.begin(), row.names.end(), u' ')) + 1;
    return n;
}

constexpr std::array<FunctionName, NameCount()> kNames = [] {
    static_assert(std::size(kRows) <= 0xFFFF);
    std::array<FunctionName, NameCount()> names{};
    std::size_t i = 0;
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        const std::u16string_view all = kRows[r].names;
        for (std::size_t start = 0;;) {
            const std::size_t blank = all.find(u' ', start);
            const std::size_t end = blank == std::u16string_view::npos ? all.size() : blank;
            // Every place and length fits the fields (a row's names are short).
            if (start > 0xFF || end - start > 0xFF) throw "a row's names are too long for FunctionName";
            names[i++] = {static_cast<std::uint16_t>(r), static_cast<std::uint8_t>(start),
                          static_cast<std::uint8_t>(end - start)};
            if (blank == std::u16string_view::npos) break;
            start = blank + 1;
        }
    }
    return names;
}();

constexpr std::u16string_view NameOf(const FunctionName& fn) {
    return kRows[fn.rowIndex].names.substr(fn.start, fn.length);
}

// An open-addressing hash of the names, built with the program: the lookup runs at every
// function application.
class NameIndex {
public:
    constexpr NameIndex() {
        for (std::size_t n = 0; n < kNames.size(); ++n) {
            std::size_t i = Hash(NameOf(kNames[n])) & kMask;
            while (slots_[i]) i = (i + 1) & kMask;
            slots_[i] = static_cast<std::uint16_t>(n + 1);
        }
    }
    constexpr const FunctionName* Find(std::u16string_view name) const {
        for (std::size_t i = Hash(name) & kMask; slots_[i]; i = (i + 1) & kMask) {
            const FunctionName& fn = kNames[slots_[i] - 1u];
            if (NameOf(fn) == name) return &fn;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kMask = 511;
    static_assert(kNames.size() <= (kMask + 1) / 2, "the index stays at most half full");
    static_assert(kNames.size() < 0xFFFF);
    static constexpr std::size_t Hash(std::u16string_view name) {
        std::size_t h = name.size();
        for (char16_t c : name) h = h * 31 + c;
        return h ^ (h >> 9);
    }
    // 1 + the name's place in kNames, 0 for an empty slot: numbers rather than addresses,
    // so that the loader has nothing to relocate in the table at each start.
    std::array<std::uint16_t, kMask + 1> slots_{};
};

// Being constexpr, it is complete before any code runs, so a lookup needs no first-call set-up and
// works even while other globals are being initialised.
constexpr NameIndex kIndex;

} // namespace

std::span<const FunctionRow> FunctionRows() { return kRows; }

// One entry per spelling, where FunctionRows has one per function; both views refer to static
// arrays and never expire.
std::span<const FunctionName> FunctionNames() { return kNames; }

std::u16string_view FunctionName::Name() const { return NameOf(*this); }

const FunctionRow& FunctionName::Row() const { return kRows[rowIndex]; }

// The match is exact and upper case; null means that the name is unknown.
const FunctionName* FindFunction(std::u16string_view name) { return kIndex.Find(name); }

std::optional<double> ApplyFunction(const FunctionName& fn, double x, const FunctionInputs& in) {
    const FunctionRow& row = kRows[fn.rowIndex];
    const bool degrees = in.angleUnit == AngleUnit::Degrees;
    // Only the functions of an angle convert their argument, so that ABS or INT of a huge
    // value in degrees cannot overflow in a conversion they never use.
    if (row.angle == AngleUse::Argument && degrees) x = Div(Mul(x, kPi), kHalfTurnDegrees);
    FunctionCall call{x, degrees && row.angle == AngleUse::Result, NameOf(fn), in};
    const double value = row.compute(call);
    if (call.noValue) return std::nullopt;
    return value;
}

} // namespace sw
