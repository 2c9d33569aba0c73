// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/catalogue/CatalogueTables.h"

#include <algorithm>
#include <array>

namespace sw {
namespace {

struct Row {
    const char* text;
    const char* shown;
};

constexpr std::array<Row, FunctionEntryCount> Functions{{
    {"Abs()", "Absolute Value"},
    {"ArcCos()", "Inverse Cosine"},
    {"ArcCosec()", "Inverse Cosecant"},
    {"ArcCotan()", "Inverse Cotangent"},
    {"ArcSec()", "Inverse Secant"},
    {"ArcSin()", "Inverse Sine"},
    {"ArcTan()", "Inverse Tangent"},
    {"Atn()", "Inverse Tangent"},
    {"Base2()", "Convert Decimal to Base 2 (Binary)"},
    {"Base3()", "Convert Decimal to Base 3"},
    {"Base4()", "Convert Decimal to Base 4"},
    {"Base5()", "Convert Decimal to Base 5"},
    {"Base6()", "Convert Decimal to Base 6"},
    {"Base7()", "Convert Decimal to Base 7"},
    {"Base8()", "Convert Decimal to Base 8 (Octal)"},
    {"Base9()", "Convert Decimal to Base 9"},
    {"Ciel()", "Round Up"},
    {"Cos()", "Cosine"},
    {"Cosec()", "Cosecant"},
    {"Cotan()", "Cotangent"},
    {"Day", "Day"},
    {"Exp()", "e^x"},
    {"Fact()", "Integer Factorials"},
    {"Floor()", "Round Down"},
    {"HArcCos()", "Inverse Hyperbolic Cosine"},
    {"HArcCosec()", "Inverse Hyperbolic Cosecant"},
    {"HArcCotan()", "Inverse Hyperbolic Cotangent"},
    {"HArcSec()", "Inverse Hyperbolic Secant"},
    {"HArcSin()", "Inverse Hyperbolic Sine"},
    {"HArcTan()", "Inverse Hyperbolic Tangent"},
    {"HCos()", "Hyperbolic Cosine"},
    {"HCosec()", "Hyperbolic Cosecant"},
    {"HCotan()", "Hyperbolic Cotangent"},
    {"Hour", "Hours"},
    {"HSec()", "Hyperbolic Secant"},
    {"HSin()", "Hyperbolic Sine"},
    {"HTan()", "Hyperbolic Tangent"},
    {"Int()", "Integer Part"},
    {"Ln()", "Natural Logarithm"},
    {"Log()", "Logarithm Base 10"},
    {"Minute", "Minutes"},
    {"Month", "Month"},
    {"Rnd", "Random Number From 0 to 1"},
    {"RndN()", "Random Integer From 0 to N"},
    {"Sec()", "Secant"},
    {"Second", "Seconds"},
    {"Sgn()", "Sign"},
    {"Sin()", "Sine"},
    {"Sqr()", "Square Root"},
    {"Tan()", "Tangent"},
    {"Timer", "Seconds Past Midnight"},
    {"Weekday", "Day of Week"},
    {"Year", "Year"},
}};

// Positions 1..41 hold a name, shown after "Const(n) - "; 42..44 hold the whole entry.
constexpr std::array<Row, ConstantEntryCount> Constants{{
    {"Speed of light in vacuum", "2.99792458*10^8 m/s"},
    {"Gravitational constant", "6.67259*10^-11 N*m^2/kg^2"},
    {"Gravitational acceleration", "9.80665 m/s^2"},
    {"Electron mass", "9.1093897*10^-31 kg"},
    {"Proton mass", "1.6726231*10^-27 kg"},
    {"Neutron mass", "1.6749286*10^-27 kg"},
    {"Muon rest mass", "1.8835327*10^-28 kg"},
    {"Atomic mass unit", "1.6605402*10^-27 kg"},
    {"Electron charge", "1.60217733*10^-19 C"},
    {"Plank constant", "6.6260755*10^-34 J*s"},
    {"Boltzmann constant", "1.380658*10^-23 J/K"},
    {"Magnetic permeability", "1.256637061*10^-6 H/m"},
    {"Dielectric permittivity", "8.854187817*10^-12 F/m"},
    {"Classical electron radius", "2.81794092*10^-15 m"},
    {"Fine structure constant", "7.29735308*10^-3"},
    {"Bohr radius", "5.29177249*10^-11 m"},
    {"Rydberg constant", "1.097373153*10^7 1/m"},
    {"Fluxoid quantum", "2.06783461*10^-15 Wb"},
    {"Bohr magneton", "9.2740154*10^-24 J/T"},
    {"Electron magnetic moment", "9.2847701*10^-24 J/T"},
    {"Nuclear magneton", "5.0507866*10^-27 J/T"},
    {"Proton magnetic moment", "1.41060761*10^-26 J/T"},
    {"Netron magnetic moment", "9.6623707*10^-27 J/T"},
    {"Muon magnetic moment", "4.4904514*10^-26 J/T"},
    {"Compton wavelength of the electron", "2.42631058*10^-12 m"},
    {"Compton wavelength of the proton", "1.32141002*10^-15 m"},
    {"Stefan-Boltzmann constant", "5.67051*10^-8 W/(m^2*K^4)"},
    {"Wien's displacement constant", "2.897756*10-3 m*K"},
    {"Avogadro's constant", "6.0221367*10^23 1/mol"},
    {"Ideal gas volume at STP", "2.24141*10^-2 m^3/mol"},
    {"Gas constant", "8.31451 J/(mol*K)"},
    {"Faraday constant", "9.6485309*10^4 C/mol"},
    {"Quantum hole resistance", "2.58128056*10^4 omega"},
    {"Electron charge to mass ratio", "1.75881962*10^11 C/kg"},
    {"Quantum of circulation", "3.63694807*10^-4 J*s/kg"},
    {"Gyromagnetic ratio of proton", "2.67522128*10^8 1/(s*T)"},
    {"Josephson frequency-voltage ratio", "4.8359767*10^14 Hz/V"},
    {"Electron volt", "1.60217733*10^-19 J"},
    {"Celsius tempeterature", "2.7315*10^2 K"},
    {"Astronomical unit", "1.4959787*10^11 m"},
    {"Parsec", "3.0856776*10^16 m"},
    {"e - Natural logarithm base", "2.71828182845905"},
    {"pi - Archimedes' constant", "3.14159265358979"},
    {"phi - Golden mean", "1.61803398874989"},
}};

QString ConstantEntry(std::size_t index) {
    const QString name = QString::fromLatin1(Constants[index].text);
    if (index >= PhysicalConstantCount) return name;
    return QStringLiteral("Const(%1) - %2").arg(index + 1).arg(name);
}

// Case-folded rank of one character: brackets and other punctuation keep their codes,
// which lie below the digits, and the digits lie below the letters.
char16_t Folded(QChar c) { return c.toLower().unicode(); }

} // namespace

QStringList FunctionEntries() {
    QStringList entries;
    entries.reserve(FunctionEntryCount);
    for (const Row& row : Functions) entries << QString::fromLatin1(row.text);
    return entries;
}

QStringList ConstantEntries() {
    QStringList entries;
    entries.reserve(ConstantEntryCount);
    for (std::size_t i = 0; i < Constants.size(); ++i) entries << ConstantEntry(i);
    return entries;
}

bool CatalogueLess(QStringView left, QStringView right) {
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = Folded(left[i]);
        const char16_t b = Folded(right[i]);
        if (a != b) return a < b;
    }
    return left.size() < right.size();
}

QStringList SortedForCatalogue(QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return CatalogueLess(a, b); });
    return entries;
}

QString FunctionDescription(QStringView entry) {
    for (const Row& row : Functions)
        if (entry == QLatin1StringView(row.text)) return QString::fromLatin1(row.shown);
    return {};
}

QString ConstantValueText(QStringView entry) {
    for (std::size_t i = 0; i < Constants.size(); ++i)
        if (entry == ConstantEntry(i)) return QString::fromLatin1(Constants[i].shown);
    return {};
}

QString ConstantInsertText(int position, QStringView entry) {
    if (position >= 1 && position <= PhysicalConstantCount) return QStringLiteral("Const(%1)").arg(position);
    if (entry == u"e - Natural logarithm base") return QStringLiteral("e");
    if (entry == u"phi - Golden mean") return QStringLiteral("phi");
    if (entry == u"pi - Archimedes' constant") return QStringLiteral("pi");
    return {};
}

} // namespace sw
