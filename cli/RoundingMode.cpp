// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The C++ library's number conversions, which this program carries (CMakeLists.txt), call
// the C maths library's rounding-mode functions in their long double forms, which the
// program never uses. Since the program loads that library only when a function needs it
// (engine/MathLibrary.h), it defines the two names itself, as the library's own.

#include "engine/MathLibrary.h"

#include <cfenv>

extern "C" int fegetround() noexcept { return sw::math::Maths().fegetround(); }
extern "C" int fesetround(int mode) noexcept { return sw::math::Maths().fesetround(mode); }
