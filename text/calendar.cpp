// text/calendar.cpp: day numbers over a March-based year, so the leap day falls last and
// the month lengths follow a fixed pattern; 400-year eras of 146097 days make every
// division exact. 719468 is the day number of 1-Mar-0000 counted from 1-Jan-1970.

#include "text/calendar.h"

#include <algorithm>
#include <climits>

namespace kelpo {

namespace {

// Far beyond any meaningful date, yet small enough that no product below overflows.
constexpr int64_t YEAR_LIMIT = int64_t(1) << 40;
constexpr int64_t DAY_LIMIT = int64_t(1) << 50;

int64_t floor_div(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

int64_t days_from_civil(int64_t year, int64_t month, int64_t day)
{
    year = std::clamp(year, -YEAR_LIMIT, YEAR_LIMIT);
    month = std::clamp(month, -YEAR_LIMIT, YEAR_LIMIT);
    day = std::clamp(day, -DAY_LIMIT, DAY_LIMIT);
    // Months outside 1..12 carry whole years first, so month 15 is March of the next year.
    year += floor_div(month - 1, 12);
    month -= floor_div(month - 1, 12) * 12;

    if (month <= 2)
        year -= 1;
    int64_t era = floor_div(year, 400);
    int64_t year_of_era = year - era * 400;
    int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

void civil_from_days(int64_t days, int& year, int& month, int& day)
{
    int64_t z = std::clamp(days, -DAY_LIMIT, DAY_LIMIT) + 719468;
    int64_t era = floor_div(z, 146097);
    int64_t day_of_era = z - era * 146097;
    int64_t year_of_era
        = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    int64_t mp = (5 * day_of_year + 2) / 153;
    day = int(day_of_year - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    int64_t full_year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    year = int(std::clamp<int64_t>(full_year, INT_MIN, INT_MAX));
}

} // namespace kelpo
