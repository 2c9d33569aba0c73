// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace sw {

// The local date and time as the date and time functions read them.
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int weekday = 5; // Sunday 1 .. Saturday 7
    int hour = 0;
    int minute = 0;
    int second = 0;
    double secondsSinceMidnight = 0; // with its fraction
};

using Clock = std::function<LocalDateTime()>;

// The system's local clock.
LocalDateTime SystemLocalTime();

} // namespace sw
