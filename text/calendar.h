// text/calendar.h: the proleptic Gregorian calendar behind date! values.
// Owns: the conversions between a day number (days since 1-Jan-1970, negative before)
// and a year, month and day. Used by the scanner, mold and the date natives.
// Uses: nothing.
#pragma once

#include <cstdint>

namespace kelpo {

// The day number of [year]-[month]-[day]. Fields out of range roll over: month 13 is
// January of the next year, month 0 December of the year before, day 0 the last day of
// the month before, day 40 falls in a later month. Absurdly large fields are clamped so
// the arithmetic cannot overflow.
int64_t days_from_civil(int64_t year, int64_t month, int64_t day);

// The year, month (1..12) and day (1..31) of day number [days]. Years beyond the range
// of int saturate.
void civil_from_days(int64_t days, int& year, int& month, int& day);

// 1 (Monday) to 7 (Sunday); day 0 was a Thursday.
inline int weekday_of(int64_t days)
{
    return int(((days + 3) % 7 + 7) % 7) + 1;
}

// 1 to 366: the day's place in its year.
inline int yearday_of(int64_t days)
{
    int year, month, day;
    civil_from_days(days, year, month, day);
    return int(days - days_from_civil(year, 1, 1)) + 1;
}

} // namespace kelpo
