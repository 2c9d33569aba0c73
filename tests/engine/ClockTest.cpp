// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The date and time functions of an engine that is handed no clock read the system's local
// time. Checked against the standard library's calendar, in time zones of our own choosing.
#include "engine/Evaluator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

using namespace std::chrono;

TEST(SystemClock, DateAndTimeFunctionsGiveTheLocalDateAndTime) {
    const struct {
        const char* tz; // POSIX form: the hours to add to local time for UTC
        minutes offset; // local time minus UTC
    } zones[] = {{"UTC0", minutes(0)}, {"XYZ-5:30", minutes(330)}, {"ABC+11", minutes(-660)}};
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.tz);
        ASSERT_EQ(::setenv("TZ", zone.tz, 1), 0);
        ::tzset();
        sw::Evaluator e{sw::EvaluatorContext{}};
        bool read = false;
        // The readings count only when no second began while they were taken.
        for (int attempt = 0; attempt < 100 && !read; ++attempt) {
            const auto before = system_clock::now();
            const double year = e.Evaluate(u"YEAR(0)", true), month = e.Evaluate(u"MONTH(0)", true),
                         day = e.Evaluate(u"DAY(0)", true), dayOfWeek = e.Evaluate(u"WEEKDAY(0)", true),
                         hour = e.Evaluate(u"HOUR(0)", true), minute = e.Evaluate(u"MINUTE(0)", true),
                         second = e.Evaluate(u"SECOND(0)", true), timer = e.Evaluate(u"TIMER(0)", true);
            const auto after = system_clock::now();
            if (floor<seconds>(before) != floor<seconds>(after)) continue;
            read = true;
            const auto localBefore = before + zone.offset, localAfter = after + zone.offset;
            const sys_days date = floor<days>(localBefore);
            const year_month_day ymd{date};
            const hh_mm_ss<seconds> time{floor<seconds>(localBefore) - date};
            EXPECT_EQ(year, static_cast<int>(ymd.year()));
            EXPECT_EQ(month, static_cast<unsigned>(ymd.month()));
            EXPECT_EQ(day, static_cast<unsigned>(ymd.day()));
            EXPECT_EQ(dayOfWeek, weekday{date}.c_encoding() + 1); // Sunday 1 to Saturday 7
            EXPECT_EQ(hour, time.hours().count());
            EXPECT_EQ(minute, time.minutes().count());
            EXPECT_EQ(second, time.seconds().count());
            // Seconds since midnight with their fraction, read between the two clock readings
            // (in whole nanoseconds, give or take the rounding of a sum of Doubles).
            EXPECT_GE(timer, floor<seconds>(localBefore - date).count());
            EXPECT_LE(timer, duration<double>(localAfter - date).count() + 1e-6);
            EXPECT_EQ(e.ErrorCode(), sw::EvalErrorCode::None);
        }
        EXPECT_TRUE(read) << "every reading spanned the start of a second";
    }
    ::unsetenv("TZ");
    ::tzset();
}

} // namespace
