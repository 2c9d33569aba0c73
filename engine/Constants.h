// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace sw {

// One constant the calculator knows: its value for the engine, and the texts the catalogue
// and the terminal show for it. The texts are plain string literals, so that the windows
// can put them through their translation.
struct Constant {
    // What an expression calls it by ("e", "pi", "phi"); null for a physical constant,
    // which is CONST(n) with n its number (ConstNumber).
    const char* symbol;
    const char* name;      // "Speed of light in vacuum"
    double value;          // in SI units
    const char* valueText; // the value as the catalogue shows it: "2.99792458*10^8"
    const char* unit;      // "m/s"; empty for a number without a unit
};

// The physical constants first, in the order of their numbers, then e, pi and phi: the
// order of the catalogue's constant list.
inline constexpr std::array kConstants = {
    Constant{nullptr, "Speed of light in vacuum", 299792458, "2.99792458*10^8", "m/s"},
    Constant{nullptr, "Gravitational constant", 6.67259e-11, "6.67259*10^-11", "N*m^2/kg^2"},
    Constant{nullptr, "Gravitational acceleration", 9.80665, "9.80665", "m/s^2"},
    Constant{nullptr, "Electron mass", 9.1093897e-31, "9.1093897*10^-31", "kg"},
    Constant{nullptr, "Proton mass", 1.6726231e-27, "1.6726231*10^-27", "kg"},
    Constant{nullptr, "Neutron mass", 1.6749286e-27, "1.6749286*10^-27", "kg"},
    Constant{nullptr, "Muon rest mass", 1.8835327e-28, "1.8835327*10^-28", "kg"},
    Constant{nullptr, "Atomic mass unit", 1.6605402e-27, "1.6605402*10^-27", "kg"},
    Constant{nullptr, "Electron charge", 1.60217733e-19, "1.60217733*10^-19", "C"},
    Constant{nullptr, "Planck constant", 6.6260755e-34, "6.6260755*10^-34", "J*s"},
    Constant{nullptr, "Boltzmann constant", 1.380658e-23, "1.380658*10^-23", "J/K"},
    Constant{nullptr, "Magnetic permeability", 1.256637061e-6, "1.256637061*10^-6", "H/m"},
    Constant{nullptr, "Dielectric permittivity", 8.854187817e-12, "8.854187817*10^-12", "F/m"},
    Constant{nullptr, "Classical electron radius", 2.81794092e-15, "2.81794092*10^-15", "m"},
    Constant{nullptr, "Fine structure constant", 0.00729735308, "7.29735308*10^-3", ""},
    Constant{nullptr, "Bohr radius", 5.29177249e-11, "5.29177249*10^-11", "m"},
    Constant{nullptr, "Rydberg constant", 10973731.53, "1.097373153*10^7", "1/m"},
    Constant{nullptr, "Fluxoid quantum", 2.06783461e-15, "2.06783461*10^-15", "Wb"},
    Constant{nullptr, "Bohr magneton", 9.2740154e-24, "9.2740154*10^-24", "J/T"},
    Constant{nullptr, "Electron magnetic moment", 9.2847701e-24, "9.2847701*10^-24", "J/T"},
    Constant{nullptr, "Nuclear magneton", 5.0507866e-27, "5.0507866*10^-27", "J/T"},
    Constant{nullptr, "Proton magnetic moment", 1.41060761e-26, "1.41060761*10^-26", "J/T"},
    Constant{nullptr, "Neutron magnetic moment", 9.6623707e-27, "9.6623707*10^-27", "J/T"},
    Constant{nullptr, "Muon magnetic moment", 4.4904514e-26, "4.4904514*10^-26", "J/T"},
    Constant{nullptr, "Compton wavelength of the electron", 2.42631058e-12, "2.42631058*10^-12", "m"},
    Constant{nullptr, "Compton wavelength of the proton", 1.32141002e-15, "1.32141002*10^-15", "m"},
    Constant{nullptr, "Stefan-Boltzmann constant", 5.67051e-8, "5.67051*10^-8", "W/(m^2*K^4)"},
    Constant{nullptr, "Wien's displacement constant", 0.002897756, "2.897756*10^-3", "m*K"},
    Constant{nullptr, "Avogadro's constant", 6.0221367e23, "6.0221367*10^23", "1/mol"},
    // The molar volume of an ideal gas at standard temperature and pressure.
    Constant{nullptr, "Ideal gas volume at STP", 0.0224141, "2.24141*10^-2", "m^3/mol"},
    Constant{nullptr, "Gas constant", 8.31451, "8.31451", "J/(mol*K)"},
    Constant{nullptr, "Faraday constant", 96485.309, "9.6485309*10^4", "C/mol"},
    Constant{nullptr, "Quantum Hall resistance", 25812.8056, "2.58128056*10^4", "omega"},
    Constant{nullptr, "Electron charge to mass ratio", 1.75881962e11, "1.75881962*10^11", "C/kg"},
    Constant{nullptr, "Quantum of circulation", 0.000363694807, "3.63694807*10^-4", "J*s/kg"},
    Constant{nullptr, "Gyromagnetic ratio of proton", 267522128, "2.67522128*10^8", "1/(s*T)"},
    Constant{nullptr, "Josephson frequency-voltage ratio", 4.8359767e14, "4.8359767*10^14", "Hz/V"},
    Constant{nullptr, "Electron volt", 1.60217733e-19, "1.60217733*10^-19", "J"},
    // Zero degrees Celsius in kelvin.
    Constant{nullptr, "Celsius temperature", 273.15, "2.7315*10^2", "K"},
    Constant{nullptr, "Astronomical unit", 1.4959787e11, "1.4959787*10^11", "m"},
    Constant{nullptr, "Parsec", 3.0856776e16, "3.0856776*10^16", "m"},
    // The values as 15 significant digits write them, not the nearest Doubles: PI lies
    // 7 units in the last place below pi, and every degree conversion uses it.
    Constant{"e", "Natural logarithm base", 2.71828182845905, "2.71828182845905", ""},
    Constant{"pi", "Archimedes' constant", 3.14159265358979, "3.14159265358979", ""},
    Constant{"phi", "Golden mean", 1.61803398874989, "1.61803398874989", ""},
};

// The physical constants: those without a symbol, which stand before the others.
inline constexpr std::int16_t kPhysConstCount = static_cast<std::int16_t>(
    std::count_if(kConstants.begin(), kConstants.end(), [](const Constant& c) { return c.symbol == nullptr; }));
static_assert(std::all_of(kConstants.begin(), kConstants.begin() + kPhysConstCount,
                          [](const Constant& c) { return c.symbol == nullptr; }),
              "the physical constants come first, numbered by their position");

// The number n of CONST(n) for a physical constant of kConstants, 0 for the others.
constexpr std::int16_t ConstNumber(const Constant& constant) {
    const auto position = &constant - kConstants.data();
    return position < kPhysConstCount ? static_cast<std::int16_t>(position + 1) : std::int16_t{0};
}

// The value of the constant an expression calls symbol ("pi"); 0 for no such constant.
constexpr double ConstantValue(std::string_view symbol) {
    for (const Constant& c : kConstants)
        if (c.symbol && symbol == c.symbol) return c.value;
    return 0.0;
}

} // namespace sw
