// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ForTranslation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace sw {

// One constant the calculator knows: its value for the engine, and the texts the catalogue
// and the terminal show for it. The name and the unit are marked for translation: the
// windows show them in the user's language.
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
    Constant{nullptr, ForTranslation("Catalogue", "Speed of light in vacuum"), 299792458, "2.99792458*10^8",
             //: A unit of measurement, written with the symbols of the SI; most languages keep them as they are.
             ForTranslation("Catalogue", "m/s")},
    Constant{nullptr, ForTranslation("Catalogue", "Gravitational constant"), 6.67259e-11, "6.67259*10^-11",
             //: N is the newton, kg the kilogram.
             ForTranslation("Catalogue", "N*m^2/kg^2")},
    Constant{nullptr, ForTranslation("Catalogue", "Gravitational acceleration"), 9.80665, "9.80665", ForTranslation("Catalogue", "m/s^2")},
    Constant{nullptr, ForTranslation("Catalogue", "Electron mass"), 9.1093897e-31, "9.1093897*10^-31", ForTranslation("Catalogue", "kg")},
    Constant{nullptr, ForTranslation("Catalogue", "Proton mass"), 1.6726231e-27, "1.6726231*10^-27", ForTranslation("Catalogue", "kg")},
    Constant{nullptr, ForTranslation("Catalogue", "Neutron mass"), 1.6749286e-27, "1.6749286*10^-27", ForTranslation("Catalogue", "kg")},
    Constant{nullptr, ForTranslation("Catalogue", "Muon rest mass"), 1.8835327e-28, "1.8835327*10^-28", ForTranslation("Catalogue", "kg")},
    Constant{nullptr, ForTranslation("Catalogue", "Atomic mass unit"), 1.6605402e-27, "1.6605402*10^-27", ForTranslation("Catalogue", "kg")},
    Constant{nullptr, ForTranslation("Catalogue", "Electron charge"), 1.60217733e-19, "1.60217733*10^-19",
             //: The coulomb, the unit of electric charge (not degrees Celsius).
             ForTranslation("Catalogue", "C")},
    Constant{nullptr, ForTranslation("Catalogue", "Planck constant"), 6.6260755e-34, "6.6260755*10^-34",
             //: J is the joule, s the second.
             ForTranslation("Catalogue", "J*s")},
    Constant{nullptr, ForTranslation("Catalogue", "Boltzmann constant"), 1.380658e-23, "1.380658*10^-23",
             //: J is the joule, K the kelvin.
             ForTranslation("Catalogue", "J/K")},
    Constant{nullptr, ForTranslation("Catalogue", "Magnetic permeability"), 1.256637061e-6, "1.256637061*10^-6",
             //: H is the henry, m the metre.
             ForTranslation("Catalogue", "H/m")},
    Constant{nullptr, ForTranslation("Catalogue", "Dielectric permittivity"), 8.854187817e-12, "8.854187817*10^-12",
             //: F is the farad, m the metre.
             ForTranslation("Catalogue", "F/m")},
    Constant{nullptr, ForTranslation("Catalogue", "Classical electron radius"), 2.81794092e-15, "2.81794092*10^-15", ForTranslation("Catalogue", "m")},
    Constant{nullptr, ForTranslation("Catalogue", "Fine structure constant"), 0.00729735308, "7.29735308*10^-3", ""},
    Constant{nullptr, ForTranslation("Catalogue", "Bohr radius"), 5.29177249e-11, "5.29177249*10^-11", ForTranslation("Catalogue", "m")},
    Constant{nullptr, ForTranslation("Catalogue", "Rydberg constant"), 10973731.53, "1.097373153*10^7",
             //: One per metre.
             ForTranslation("Catalogue", "1/m")},
    Constant{nullptr, ForTranslation("Catalogue", "Fluxoid quantum"), 2.06783461e-15, "2.06783461*10^-15",
             //: The weber, the unit of magnetic flux.
             ForTranslation("Catalogue", "Wb")},
    Constant{nullptr, ForTranslation("Catalogue", "Bohr magneton"), 9.2740154e-24, "9.2740154*10^-24",
             //: J is the joule, T the tesla.
             ForTranslation("Catalogue", "J/T")},
    Constant{nullptr, ForTranslation("Catalogue", "Electron magnetic moment"), 9.2847701e-24, "9.2847701*10^-24", ForTranslation("Catalogue", "J/T")},
    Constant{nullptr, ForTranslation("Catalogue", "Nuclear magneton"), 5.0507866e-27, "5.0507866*10^-27", ForTranslation("Catalogue", "J/T")},
    Constant{nullptr, ForTranslation("Catalogue", "Proton magnetic moment"), 1.41060761e-26, "1.41060761*10^-26", ForTranslation("Catalogue", "J/T")},
    Constant{nullptr, ForTranslation("Catalogue", "Neutron magnetic moment"), 9.6623707e-27, "9.6623707*10^-27", ForTranslation("Catalogue", "J/T")},
    Constant{nullptr, ForTranslation("Catalogue", "Muon magnetic moment"), 4.4904514e-26, "4.4904514*10^-26", ForTranslation("Catalogue", "J/T")},
    Constant{nullptr, ForTranslation("Catalogue", "Compton wavelength of the electron"), 2.42631058e-12, "2.42631058*10^-12", ForTranslation("Catalogue", "m")},
    Constant{nullptr, ForTranslation("Catalogue", "Compton wavelength of the proton"), 1.32141002e-15, "1.32141002*10^-15", ForTranslation("Catalogue", "m")},
    Constant{nullptr, ForTranslation("Catalogue", "Stefan-Boltzmann constant"), 5.67051e-8, "5.67051*10^-8",
             //: W is the watt, K the kelvin.
             ForTranslation("Catalogue", "W/(m^2*K^4)")},
    Constant{nullptr, ForTranslation("Catalogue", "Wien's displacement constant"), 0.002897756, "2.897756*10^-3",
             //: Metre times kelvin.
             ForTranslation("Catalogue", "m*K")},
    Constant{nullptr, ForTranslation("Catalogue", "Avogadro's constant"), 6.0221367e23, "6.0221367*10^23",
             //: One per mole.
             ForTranslation("Catalogue", "1/mol")},
    //: The molar volume of an ideal gas at standard temperature and pressure (STP).
    Constant{nullptr, ForTranslation("Catalogue", "Ideal gas volume at STP"), 0.0224141, "2.24141*10^-2",
             //: Cubic metre per mole.
             ForTranslation("Catalogue", "m^3/mol")},
    Constant{nullptr, ForTranslation("Catalogue", "Gas constant"), 8.31451, "8.31451",
             //: J is the joule, K the kelvin.
             ForTranslation("Catalogue", "J/(mol*K)")},
    Constant{nullptr, ForTranslation("Catalogue", "Faraday constant"), 96485.309, "9.6485309*10^4",
             //: C is the coulomb.
             ForTranslation("Catalogue", "C/mol")},
    Constant{nullptr, ForTranslation("Catalogue", "Quantum Hall resistance"), 25812.8056, "2.58128056*10^4",
             //: The ohm, the unit of electric resistance, written out as its letter's name (its symbol is the Greek capital omega).
             ForTranslation("Catalogue", "omega")},
    Constant{nullptr, ForTranslation("Catalogue", "Electron charge to mass ratio"), 1.75881962e11, "1.75881962*10^11",
             //: C is the coulomb, kg the kilogram.
             ForTranslation("Catalogue", "C/kg")},
    Constant{nullptr, ForTranslation("Catalogue", "Quantum of circulation"), 0.000363694807, "3.63694807*10^-4",
             //: J is the joule, s the second, kg the kilogram.
             ForTranslation("Catalogue", "J*s/kg")},
    Constant{nullptr, ForTranslation("Catalogue", "Gyromagnetic ratio of proton"), 267522128, "2.67522128*10^8",
             //: One per second and tesla.
             ForTranslation("Catalogue", "1/(s*T)")},
    Constant{nullptr, ForTranslation("Catalogue", "Josephson frequency-voltage ratio"), 4.8359767e14, "4.8359767*10^14",
             //: Hertz per volt.
             ForTranslation("Catalogue", "Hz/V")},
    Constant{nullptr, ForTranslation("Catalogue", "Electron volt"), 1.60217733e-19, "1.60217733*10^-19",
             //: The joule, the unit of energy.
             ForTranslation("Catalogue", "J")},
    //: Zero degrees Celsius in kelvin.
    Constant{nullptr, ForTranslation("Catalogue", "Celsius temperature"), 273.15, "2.7315*10^2",
             //: The kelvin, the unit of temperature.
             ForTranslation("Catalogue", "K")},
    Constant{nullptr, ForTranslation("Catalogue", "Astronomical unit"), 1.4959787e11, "1.4959787*10^11", ForTranslation("Catalogue", "m")},
    Constant{nullptr, ForTranslation("Catalogue", "Parsec"), 3.0856776e16, "3.0856776*10^16", ForTranslation("Catalogue", "m")},
    // The values as 15 significant digits write them, not the nearest Doubles: PI lies
    // 7 units in the last place below pi, and every degree conversion uses it.
    Constant{"e", ForTranslation("Catalogue", "Natural logarithm base"), 2.71828182845905, "2.71828182845905", ""},
    Constant{"pi", ForTranslation("Catalogue", "Archimedes' constant"), 3.14159265358979, "3.14159265358979", ""},
    Constant{"phi", ForTranslation("Catalogue", "Golden mean"), 1.61803398874989, "1.61803398874989", ""},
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
