// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Module1.h"

#include "engine/CheckedMath.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sw {
namespace {

// The physical constants in SI units, in the order of their indexes 1 to 41.
constexpr double kSpeedOfLight = 299792458;                 // m/s
constexpr double kGravitationalConstant = 6.67259e-11;      // N m^2/kg^2
constexpr double kStandardGravity = 9.80665;                // m/s^2
constexpr double kElectronMass = 9.1093897e-31;             // kg
constexpr double kProtonMass = 1.6726231e-27;               // kg
constexpr double kNeutronMass = 1.6749286e-27;              // kg
constexpr double kMuonMass = 1.8835327e-28;                 // kg
constexpr double kAtomicMassUnit = 1.6605402e-27;           // kg
constexpr double kElementaryCharge = 1.60217733e-19;        // C
constexpr double kPlanckConstant = 6.6260755e-34;           // J s
constexpr double kBoltzmannConstant = 1.380658e-23;         // J/K
constexpr double kVacuumPermeability = 1.256637061e-6;      // H/m
constexpr double kVacuumPermittivity = 8.854187817e-12;     // F/m
constexpr double kClassicalElectronRadius = 2.81794092e-15; // m
constexpr double kFineStructureConstant = 0.00729735308;    // no unit
constexpr double kBohrRadius = 5.29177249e-11;              // m
constexpr double kRydbergConstant = 10973731.53;            // 1/m
constexpr double kMagneticFluxQuantum = 2.06783461e-15;     // Wb
constexpr double kBohrMagneton = 9.2740154e-24;             // J/T
constexpr double kElectronMagneticMoment = 9.2847701e-24;   // J/T
constexpr double kNuclearMagneton = 5.0507866e-27;          // J/T
constexpr double kProtonMagneticMoment = 1.41060761e-26;    // J/T
constexpr double kNeutronMagneticMoment = 9.6623707e-27;    // J/T
constexpr double kMuonMagneticMoment = 4.4904514e-26;       // J/T
constexpr double kElectronComptonWavelength = 2.42631058e-12; // m
constexpr double kProtonComptonWavelength = 1.32141002e-15;   // m
constexpr double kStefanBoltzmannConstant = 5.67051e-8;     // W/(m^2 K^4)
constexpr double kWienDisplacementConstant = 0.002897756;   // m K
constexpr double kAvogadroConstant = 6.0221367e23;          // 1/mol
constexpr double kMolarVolumeOfIdealGas = 0.0224141;        // m^3/mol, at standard temperature and pressure
constexpr double kGasConstant = 8.31451;                    // J/(mol K)
constexpr double kFaradayConstant = 96485.309;              // C/mol
constexpr double kQuantumHallResistance = 25812.8056;       // ohm
constexpr double kElectronChargeToMassRatio = 1.75881962e11; // C/kg
constexpr double kQuantumOfCirculation = 0.000363694807;    // J s/kg
constexpr double kProtonGyromagneticRatio = 267522128;      // 1/(s T)
constexpr double kJosephsonConstant = 4.8359767e14;         // Hz/V
constexpr double kElectronVolt = 1.60217733e-19;            // J
constexpr double kZeroCelsius = 273.15;                     // K
constexpr double kAstronomicalUnit = 1.4959787e11;          // m
constexpr double kParsec = 3.0856776e16;                    // m

constexpr double kPhysConsts[] = {
    kSpeedOfLight,          kGravitationalConstant,     kStandardGravity,          kElectronMass,
    kProtonMass,            kNeutronMass,               kMuonMass,                 kAtomicMassUnit,
    kElementaryCharge,      kPlanckConstant,            kBoltzmannConstant,        kVacuumPermeability,
    kVacuumPermittivity,    kClassicalElectronRadius,   kFineStructureConstant,    kBohrRadius,
    kRydbergConstant,       kMagneticFluxQuantum,       kBohrMagneton,             kElectronMagneticMoment,
    kNuclearMagneton,       kProtonMagneticMoment,      kNeutronMagneticMoment,    kMuonMagneticMoment,
    kElectronComptonWavelength, kProtonComptonWavelength, kStefanBoltzmannConstant, kWienDisplacementConstant,
    kAvogadroConstant,      kMolarVolumeOfIdealGas,     kGasConstant,              kFaradayConstant,
    kQuantumHallResistance, kElectronChargeToMassRatio, kQuantumOfCirculation,     kProtonGyromagneticRatio,
    kJosephsonConstant,     kElectronVolt,              kZeroCelsius,              kAstronomicalUnit,
    kParsec,
};
static_assert(std::size(kPhysConsts) == kPhysConstCount);

// The digit characters: 0 to 9, then A to Z for 10 to 35.
char16_t DigitChar(int d) { return static_cast<char16_t>(d < 10 ? u'0' + d : u'A' + (d - 10)); }

} // namespace

std::u16string DecToBase(double value, std::int16_t base) {
    // Bases below 2 would never end; a value that is not finite has no digits.
    if (base < kMinBase || base > kMaxBase || !std::isfinite(value)) checked::Fail();
    // Negative and fractional values give the digits of the whole part of the absolute
    // value, with the sign kept. fmod is exact, so every digit stays below the base even
    // where the quotient of a value above 2^53 is rounded.
    double rest = std::trunc(std::fabs(value));
    const double b = base;
    std::u16string digits;
    do {
        const int d = static_cast<int>(std::fmod(rest, b));
        rest = std::floor(rest / b);
        digits += DigitChar(d);
    } while (rest != 0.0);
    if (value <= -1.0) digits += u'-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

double Factorial(double value) {
    const double end = std::floor(value);
    double product = 1.0;
    // 171! is beyond the Double range, so the loop ends by overflow after 171 steps at most.
    for (double i = 1.0; i <= end; i += 1.0) product = checked::Mul(product, i);
    return product;
}

double PhysConst(std::int16_t index) {
    if (index < 1 || index > kPhysConstCount) return 0.0;
    return kPhysConsts[index - 1];
}

std::int32_t RandomInt(RandomGenerator& random, std::int32_t lower, std::int32_t upper) {
    const float r = random.NextSingle(); // strictly below 1, so (0, 0) can only give 0
    const std::int64_t count = static_cast<std::int64_t>(upper) - lower + 1;
    if (count < INT32_MIN || count > INT32_MAX) checked::Fail();
    return checked::ToInt32(std::floor(static_cast<double>(r) * static_cast<double>(count) + lower));
}

} // namespace sw
