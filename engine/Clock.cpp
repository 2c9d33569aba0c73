// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Clock.h"

#include "engine/Platform.h"

#include <chrono>
#include <ctime>

namespace sw {

LocalDateTime SystemLocalTime() {
    using namespace std::chrono;
    // The clock is read once, so that the calendar fields and the fraction below belong to the
    // same instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const std::tm local = platform::LocalTime(seconds);
    const auto fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();

    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.weekday = local.tm_wday + 1; // tm_wday counts from Sunday = 0
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    // Whole seconds come from the local fields, the fraction from the clock: a quarter second past
    // 01:02:03 gives 3600 + 120 + 3 + 0.25 = 3723.25.
    t.secondsSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return t;
}

} // namespace sw
