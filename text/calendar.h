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

} // namespace kelpo
