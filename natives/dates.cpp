// natives/dates.cpp: now, from the host clock in local time with its zone.

#include "natives/dates.h"

#include "natives/native_row.h"
#include "text/calendar.h"

#include <ctime>

namespace kelpo {

namespace {

struct LocalNow {
    int64_t day = 0;
    int64_t seconds = 0;
    int zone_minutes = 0;
    int year = 1900, month = 1, day_of_month = 0;
};

LocalNow read_clock()
{
    LocalNow now;
    std::time_t clock = std::time(nullptr);
    std::tm local {};
    std::tm utc {};
    if (!localtime_r(&clock, &local) || !gmtime_r(&clock, &utc))
        return now; // 1900-01-00 and midnight: what a failed conversion gives
    now.year = local.tm_year + 1900;
    now.month = local.tm_mon + 1;
    now.day_of_month = local.tm_mday;
    now.day = days_from_civil(now.year, now.month, now.day_of_month);
    now.seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    int64_t utc_day = days_from_civil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    int64_t utc_seconds = utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    now.zone_minutes
        = int(((now.day * 86400 + now.seconds) - (utc_day * 86400 + utc_seconds)) / 60);
    return now;
}

// Slots: /year /month /day /time /zone /date /weekday /yearday /precise.
void native_now(Value& result, Args args)
{
    LocalNow now = read_clock();
    if (args.given(0))
        result = make_integer(now.year);
    else if (args.given(1))
        result = make_integer(now.month);
    else if (args.given(2))
        result = make_integer(now.day_of_month);
    else if (args.given(6))
        result = make_integer(weekday_of(now.day));
    else if (args.given(7))
        result = make_integer(yearday_of(now.day));
    else if (args.given(4))
        result = make_time(int64_t(now.zone_minutes) * 60);
    else if (args.given(3))
        result = make_time(now.seconds);
    else {
        DatePayload date {};
        date.day = now.day;
        if (!args.given(5)) {
            // A bare date holds no time of day, so it equals the same day written out.
            date.seconds = now.seconds;
            date.zone = int16_t(now.zone_minutes);
            date.has_time = 1;
            date.has_zone = 1;
        }
        result = make_date(date);
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 221, "now", native_now, R"(
        "Returns the local date and time with the time zone."
        /year "Returns the year"
        /month "Returns the month"
        /day "Returns the day of the month"
        /time "Returns the time of day"
        /zone "Returns the time zone"
        /date "Returns the date without a time"
        /weekday "Returns the day of the week, 1 for Monday to 7 for Sunday"
        /yearday "Returns the day of the year"
        /precise "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows date_natives = rows;

} // namespace kelpo
