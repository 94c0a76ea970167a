// eval/paths.cpp: walking paths to read, to read without calling, and to assign.
//
// The walk keeps the current value and, for assignments, the cell it came from,
// because pairs, tuples and dates are changed in place in their variable or field.

#include "eval/paths.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/foreign.h"
#include "core/image.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "text/calendar.h"
#include "text/mold.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelpo {

namespace {

// The types that end a reading or assigning walk in a call: once one is met at the head or in an
// object field, the rest of the path becomes the call's refinements.
bool is_callable(TypeId type)
{
    return type == TypeId::Function || type == TypeId::Native || type == TypeId::Routine;
}

// The word's spelling as written, used in error messages and as the key for struct fields.
std::string_view word_name(const Value& word)
{
    return word.word.symbol->view();
}

// Field names of scalars ignore case: the folded twin is compared with a common word.
const Symbol* field_name(const Value& word)
{
    // The comparisons with common words below are by pointer, so they match through this folded
    // symbol and not through the text.
    return word.word.symbol->folded;
}

// Selector evaluation shared by every walk.
Value selector_value(const Value& selector)
{
    // A paren runs its whole block in the current context each time the selector is reached. A
    // get-word gives its variable's value, or itself when it has none, which head_value then turns
    // into an error. A lit-word becomes a plain word key. Plain words, integers and everything
    // else stand as themselves: a word selector is a key and is never looked up.
    switch (selector.type) {
    case TypeId::Paren:
        return eval_block(selector, current_context);
    case TypeId::GetWord: {
        const Value* cell = lookup_word(selector);
        return cell ? *cell : selector;
    }
    case TypeId::LitWord: {
        Value word = selector;
        word.type = TypeId::Word;
        return word;
    }
    default:
        return selector;
    }
}

// The head's value: a word is looked up, anything else evaluated as a selector.
Value head_value(const Value& head, bool strict)
{
    // With [strict], an unset head word or get-word raises not-defined; without it, an unset word
    // head gives none, as get-paths want.
    if (head.type == TypeId::Word) {
        const Value* cell = lookup_word(head);
        if (cell)
            return *cell;
        if (strict)
            error_raise("not-defined", word_name(head));
        return make_none();
    }
    Value value = selector_value(head);
    if (strict && value.type == TypeId::GetWord)
        error_raise("not-defined", word_name(value));
    return value;
}

// The word selectors of [path] from [from] on, as the refinements of the call it makes.
PathRefinements collect_refinements(const Series* path, int32_t from)
{
    // Only plain word selectors count: integers, parens and other selectors are skipped without
    // being evaluated, and words past PATH_REFINEMENT_MAX are dropped.
    PathRefinements refinements;
    for (int32_t i = from; i < path->length && refinements.count < PATH_REFINEMENT_MAX; ++i)
        if (path->cells[i].type == TypeId::Word)
            refinements.names[refinements.count++] = path->cells[i].word.symbol;
    return refinements;
}

Value call_with_refinements(
    const Value& function, const Series* path, int32_t from, const Value& block, int32_t& index)
{
    PathRefinements refinements = collect_refinements(path, from);
    // The call takes its arguments from [block] at [index], passed on by reference so the caller's
    // position follows what the call consumes.
    return call_function(function, block, index, &refinements);
}

// The first element from [container]'s position equal to [word] (a word of any
// form with the same name, case ignored); its index or -1.
int32_t find_word_in_block(const Value& container, const Value& word)
{
    // A negative position counts as the head. The first match wins, so in [a 1 a 2] the word a
    // finds index 0 and so the value 1.
    const Series* series = container.series;
    for (int32_t i = std::max(container.index, 0); i < series->length; ++i) {
        const Value& cell = series->cells[i];
        if (is_word_type(cell.type) && symbol_same_name(cell.word.symbol, word.word.symbol))
            return i;
    }
    return -1;
}

// The 0-based position of the element at 1-based [n] from [container]'s position,
// or -1 when that is outside the series. Compared before adding: n may be any integer.
int64_t element_position(const Value& container, int64_t n)
{
    // With position 2 in a series of 5, n = 3 gives 4 and n = 4 gives -1, since only 3 elements
    // follow the position; comparing n with length - from keeps a huge n from overflowing a sum.
    int64_t from = std::max(container.index, 0);
    if (n < 1 || n > int64_t(container.series->length) - from)
        return -1;
    return from + n - 1;
}

// The element at 1-based [n] from the position, or false when out of range.
bool series_pick(const Value& container, int64_t n, Value& out)
{
    const Series* series = container.series;
    int64_t position = element_position(container, n);
    if (position < 0)
        return false;
    // A cell is copied with its flags cleared, so a new-line marker does not travel with the
    // picked value; a byte series gives each byte as a char.
    if (series->kind == SeriesKind::Cells) {
        out = series->cells[position];
        out.flags = 0;
    } else {
        out = make_char(series->bytes[position]);
    }
    return true;
}

// Appends the selector to the text from the position, with one slash between them, none added when
// the text already ends in one or is empty: %dir with 3 gives %dir/3, and %dir/ with "a" gives
// %dir/a. The result has the type of [current].
Value file_join(const Value& current, const Value& selector)
{
    std::string text;
    const Series* series = current.series;
    int32_t from = std::max(current.index, 0);
    if (from < series->length)
        text.assign(series->chars + from, size_t(series->length - from));
    std::string addition;
    switch (selector.type) {
    case TypeId::Integer:
        addition = std::to_string(selector.integer);
        break;
    case TypeId::String:
    case TypeId::File:
        addition = form_to_text(selector);
        break;
    case TypeId::Word:
    case TypeId::LitWord:
        addition = std::string(word_name(selector));
        break;
    default:
        error_raise("invalid-path", "path");
    }
    if (!text.empty() && text.back() != '/')
        text += '/';
    text += addition;
    return make_string_of(current.type, text);
}

// Every field is computed from the day count on each read, and field names are matched
// case-folded.
Value date_field(const Value& date, const Value& selector)
{
    if (selector.type != TypeId::Word)
        error_raise("invalid-path", "path");
    const Symbol* name = field_name(selector);
    const DatePayload& d = date.date;
    int year, month, day;
    civil_from_days(d.day, year, month, day);
    if (name == words::year)
        return make_integer(year);
    if (name == words::month)
        return make_integer(month);
    if (name == words::day)
        return make_integer(day);
    if (name == words::date) {
        // A date holding only the day count, so no time or zone comes with it.
        DatePayload bare {};
        bare.day = d.day;
        return make_date(bare);
    }
    if (name == words::time)
        return d.has_time ? make_time(d.seconds, d.nanoseconds) : make_none();
    // The double remainder keeps the result in 1..7 for negative day counts too: day 0 gives 4 and
    // day -4 gives 7, where C++'s % alone would give -1 before the +7.
    if (name == words::weekday)
        return make_integer(((d.day + 3) % 7 + 7) % 7 + 1);
    // The day of the year counted from 1, so the first of January gives 1.
    if (name == words::yearday)
        return make_integer(d.day - days_from_civil(year, 1, 1) + 1);
    // The zone is kept in minutes, so it is scaled to seconds to make the time.
    if (name == words::zone)
        return make_time(int64_t(d.zone) * 60);
    error_raise("no-field", word_name(selector));
}

// Hours are not wrapped at 24, so 90000 seconds read as hour 25. Division truncates toward zero,
// so at -3661 seconds each of hour, minute and second reads -1. The second is a decimal carrying
// the nanoseconds.
Value time_field(const Value& time, const Value& selector)
{
    if (selector.type != TypeId::Word)
        error_raise("invalid-path", "path");
    const Symbol* name = field_name(selector);
    int64_t seconds = time.time.seconds;
    if (name == words::hour)
        return make_integer(seconds / 3600);
    if (name == words::minute)
        return make_integer((seconds % 3600) / 60);
    if (name == words::second)
        return make_decimal(double(seconds % 60) + time.time.nanoseconds / 1e9);
    error_raise("no-field", word_name(selector));
}

// An integer selector of 1 or 2 picks x or y; any other integer gives 0 rather than an error.
Value pair_field(const Value& pair, const Value& selector)
{
    if (selector.type == TypeId::Word) {
        const Symbol* name = field_name(selector);
        if (name == words::x)
            return make_integer(pair.pair.x);
        if (name == words::y)
            return make_integer(pair.pair.y);
        error_raise("no-field", word_name(selector));
    }
    if (selector.type == TypeId::Integer)
        return make_integer(selector.integer == 1 ? pair.pair.x
                : selector.integer == 2           ? pair.pair.y
                                                  : 0);
    error_raise("invalid-path", "path");
}

// Pixels are numbered from 1, four bytes each, and each is returned as a four-byte tuple; the
// pixel count is taken in 64 bits so that width times height cannot overflow. A selector that is
// neither an integer nor a word gives none.
Value image_field(const Value& image, const Value& selector)
{
    const ImageRecord* record = image.image;
    if (selector.type == TypeId::Integer) {
        int64_t pixels = int64_t(record->width) * record->height;
        if (selector.integer < 1 || selector.integer > pixels)
            error_raise("out-of-range");
        const uint8_t* p = record->pixels + (selector.integer - 1) * 4;
        return make_tuple_bytes(p, 4);
    }
    if (selector.type == TypeId::Word) {
        const Symbol* name = field_name(selector);
        if (name == words::size)
            return make_pair(record->width, record->height);
        if (name == words::width)
            return make_integer(record->width);
        if (name == words::height)
            return make_integer(record->height);
        error_raise("no-field", word_name(selector));
    }
    return make_none();
}

// The word's own name goes in the message when the selector is a word, "path" otherwise.
[[noreturn]] void raise_invalid_selector(const Value& selector)
{
    if (selector.type == TypeId::Word)
        error_raise("invalid-path", word_name(selector));
    error_raise("invalid-path", "path");
}

// One step of a reading walk over a value that is not an object.
Value select_in(const Value& current, const Value& selector)
{
    switch (current.type) {
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
        return file_join(current, selector);
    case TypeId::Image:
        return image_field(current, selector);
    case TypeId::Struct:
        if (selector.type != TypeId::Word)
            raise_invalid_selector(selector);
        return struct_field_get(current.structure, word_name(selector));
    case TypeId::Tuple:
        if (selector.type != TypeId::Integer)
            raise_invalid_selector(selector);
        // Tuple elements are numbered from 1 up to the tuple's own count and are read as integers.
        if (selector.integer < 1 || selector.integer > current.count)
            error_raise("out-of-range");
        return make_integer(current.tuple[selector.integer - 1]);
    case TypeId::Date:
        return date_field(current, selector);
    case TypeId::Time:
        return time_field(current, selector);
    case TypeId::Pair:
        return pair_field(current, selector);
    case TypeId::String:
    case TypeId::Binary:
    case TypeId::Block: {
        // On a string or binary, an integer picks a char. A word selector serves only blocks and
        // gives the value after the first matching word, so a word that is the block's last
        // element raises no-field.
        if (selector.type == TypeId::Integer) {
            Value element;
            if (!series_pick(current, selector.integer, element))
                error_raise("out-of-range");
            return element;
        }
        if (selector.type == TypeId::Word) {
            if (current.type != TypeId::Block)
                error_raise("invalid-path", word_name(selector));
            int32_t found = find_word_in_block(current, selector);
            if (found < 0 || found + 1 >= current.series->length)
                error_raise("no-field", word_name(selector));
            Value element = current.series->cells[found + 1];
            element.flags = 0;
            return element;
        }
        // Any other selector, such as a decimal, leaves the series itself as the result of the
        // step.
        return current;
    }
    default:
        raise_invalid_selector(selector);
    }
}

} // namespace

// The head must be defined. A callable head or object field ends the walk there: the path's later
// word selectors become refinements, and the call consumes its arguments from [block]. Each
// selector is evaluated only when it is reached, so a paren after a callable never runs.
Value eval_path(const Value& path, const Value& block, int32_t& index)
{
    const Series* series = path.series;
    if (!series || series->length == 0)
        return make_none();
    Value current = head_value(series->cells[0], true);
    if (is_callable(current.type))
        return call_with_refinements(current, series, 1, block, index);
    for (int32_t i = 1; i < series->length; ++i) {
        Value selector = selector_value(series->cells[i]);
        if (current.type == TypeId::Object) {
            // Object fields are named only by words; any other selector raises no-field once it
            // has been evaluated.
            if (selector.type != TypeId::Word)
                error_raise("no-field", "?");
            const Value* field = context_find(current.context, selector.word.symbol);
            if (!field)
                error_raise("no-field", word_name(selector));
            current = *field;
            if (is_callable(current.type))
                return call_with_refinements(current, series, i + 1, block, index);
            continue;
        }
        current = select_in(current, selector);
    }
    return current;
}

// Reads without calling and without raising for missing parts. A callable is returned as a value,
// and an absent field or an out-of-range index gives none. Any other kind of step, such as a date
// field or an unmatched word in a block, leaves [current] as it was and goes on to the next
// selector. Paren selectors still run. For :b/x/y, where the object b's x holds 3, x gives 3 and y
// leaves it at 3.
Value eval_get_path(const Value& path)
{
    const Series* series = path.series;
    if (!series || series->length == 0)
        return make_none();
    Value current = head_value(series->cells[0], false);
    for (int32_t i = 1; i < series->length; ++i) {
        Value selector = selector_value(series->cells[i]);
        if (current.type == TypeId::Object && selector.type == TypeId::Word) {
            const Value* field = context_find(current.context, selector.word.symbol);
            current = field ? *field : make_none();
        } else if (current.type == TypeId::Block && selector.type == TypeId::Integer) {
            Value element;
            current = series_pick(current, selector.integer, element) ? element : make_none();
        } else if (current.type == TypeId::Block && selector.type == TypeId::Word) {
            int32_t found = find_word_in_block(current, selector);
            if (found >= 0 && found + 1 < current.series->length) {
                current = current.series->cells[found + 1];
                current.flags = 0;
            }
        }
    }
    return current;
}

namespace {

// Halves away from zero; values beyond the integer range saturate, NaN gives 0.
int64_t round_half_away(double d)
{
    // 2.5 gives 3 and -2.5 gives -3. The literal 9223372036854775807.0 becomes 2 to the 63rd in a
    // double, just past the range, so these checks stop a conversion that would be undefined.
    if (std::isnan(d))
        return 0;
    double rounded = d < 0 ? std::ceil(d - 0.5) : std::floor(d + 0.5);
    if (rounded >= 9223372036854775807.0)
        return INT64_MAX;
    if (rounded <= -9223372036854775808.0)
        return INT64_MIN;
    return int64_t(rounded);
}

// A non-word key stores nothing. A decimal is rounded half away from zero (2.5 gives 3), any value
// that is neither an integer nor a decimal stores 0, and a word other than x or y raises no-field.
void store_pair(Value& cell, const Value& key, const Value& value)
{
    if (key.type != TypeId::Word)
        return;
    int64_t n = value.type == TypeId::Integer ? value.integer
        : value.type == TypeId::Decimal       ? round_half_away(value.decimal)
                                              : 0;
    const Symbol* name = field_name(key);
    if (name == words::x)
        cell.pair.x = n;
    else if (name == words::y)
        cell.pair.y = n;
    else
        error_raise("no-field", word_name(key));
}

// hour, minute or second of a time, the others kept as time/hour and friends read them.
void store_time(Value& cell, const Value& key, const Value& value)
{
    // Splits the seconds as time_field does, replaces one part and sums the parts again, so a part
    // beyond its range carries over: at 1:02:03 (3723 seconds), setting minute to 90 gives 1*3600
    // + 90*60 + 3 = 9003 seconds. Setting hour or minute keeps the nanoseconds.
    if (key.type != TypeId::Word)
        return;
    const Symbol* name = field_name(key);
    int64_t seconds = cell.time.seconds;
    int64_t hours = seconds / 3600;
    int64_t minutes = (seconds % 3600) / 60;
    int64_t rest = seconds % 60;
    int32_t nanoseconds = cell.time.nanoseconds;
    int64_t n = value.type == TypeId::Integer ? value.integer
        : value.type == TypeId::Decimal       ? round_half_away(value.decimal)
                                              : 0;
    if (name == words::hour) {
        hours = n;
    } else if (name == words::minute) {
        minutes = n;
    } else if (name == words::second) {
        // An integer second clears the fraction; a finite decimal is split, 4.25 giving 4 seconds
        // and 250000000 nanoseconds.
        rest = n;
        nanoseconds = 0;
        if (value.type == TypeId::Decimal && std::isfinite(value.decimal)) {
            double whole = std::floor(value.decimal);
            rest = int64_t(whole);
            nanoseconds = int32_t((value.decimal - whole) * 1e9);
        }
    } else {
        error_raise("no-field", word_name(key));
    }
    cell.time.seconds = hours * 3600 + minutes * 60 + rest;
    cell.time.nanoseconds = nanoseconds;
}

// The key is checked against TUPLE_MAX, not against the tuple's count, and the count is left as it
// is. An integer is cut to its low byte (300 gives 44), and any other value stores 0.
void store_tuple(Value& cell, const Value& key, const Value& value)
{
    if (key.type != TypeId::Integer)
        return;
    if (key.integer < 1 || key.integer > TUPLE_MAX)
        error_raise("out-of-range");
    cell.tuple[key.integer - 1] = value.type == TypeId::Integer ? uint8_t(value.integer) : 0;
}

// Setting year, month or day rebuilds the day count from that part and the other two as they were,
// through date_day_checked; a non-integer value counts as 0. The time and zone are kept unless
// those fields are the ones set.
void store_date(Value& cell, const Value& key, const Value& value)
{
    if (key.type != TypeId::Word)
        return;
    const Symbol* name = field_name(key);
    DatePayload& d = cell.date;
    int year, month, day;
    civil_from_days(d.day, year, month, day);
    bool is_year = name == words::year, is_month = name == words::month,
         is_day = name == words::day;
    if (is_year || is_month || is_day) {
        int n = value.type == TypeId::Integer ? int(value.integer) : 0;
        (is_year ? year : is_month ? month : day) = n;
        d.day = date_day_checked(days_from_civil(year, month, day));
    } else if (name == words::date) {
        if (value.type != TypeId::Date)
            error_raise("invalid-arg", "date");
        d.day = value.date.day;
    } else if (name == words::zone) {
        // A time gives its minutes. An integer is taken as hours, clamped to plus or minus 546 so
        // that the minutes (546 * 60 = 32760) fit the 16-bit zone.
        if (value.type == TypeId::Time)
            d.zone = int16_t(value.time.seconds / 60);
        else if (value.type == TypeId::Date)
            d.zone = value.date.zone;
        else if (value.type == TypeId::Integer)
            d.zone = int16_t(std::clamp<int64_t>(value.integer, -546, 546) * 60);
        else
            error_raise("invalid-arg", "zone");
    } else if (name == words::time) {
        // Setting time to none removes the time and the zone together.
        if (value.type == TypeId::None) {
            d.seconds = d.nanoseconds = d.zone = d.has_time = 0;
            return;
        }
        if (value.type == TypeId::Time) {
            d.seconds = value.time.seconds;
            d.nanoseconds = value.time.nanoseconds;
        } else if (value.type == TypeId::Date) {
            d.seconds = value.date.seconds;
            d.nanoseconds = value.date.nanoseconds;
        } else if (value.type == TypeId::Integer) {
            d.seconds = value.integer;
            d.nanoseconds = 0;
        } else if (value.type == TypeId::Decimal) {
            double whole = std::floor(value.decimal);
            d.seconds = int64_t(whole);
            d.nanoseconds = int32_t((value.decimal - whole) * 1e9);
        } else {
            error_raise("invalid-arg", "time");
        }
        // Each accepted time value marks the date as having a time.
        d.has_time = 1;
    } else {
        error_raise("no-field", word_name(key));
    }
}

// Callers pass only integer keys. A cell takes the value but keeps the new-line marker of the cell
// it replaces. A byte takes the low byte of a char or an integer, or else the first byte of the
// value's formed text, which is 0 when that text is empty.
void store_in_series(const Value& container, const Value& key, const Value& value)
{
    Series* series = container.series;
    int64_t position = element_position(container, key.integer);
    if (position < 0)
        error_raise("out-of-range");
    if (series->kind == SeriesKind::Cells) {
        bool new_line = series->cells[position].has_new_line();
        series->cells[position] = value;
        series->cells[position].set_new_line(new_line);
        series_changed(series, SeriesChange::Rewritten, int32_t(position), 1);
        return;
    }
    uint8_t byte;
    if (value.type == TypeId::Char)
        byte = value.character;
    else if (value.type == TypeId::Integer)
        byte = uint8_t(value.integer);
    else
        byte = uint8_t(form_to_text(value)[0]);
    series->bytes[position] = byte;
    series_changed(series, SeriesChange::Rewritten, int32_t(position), 1);
}

// Unlike reading, a non-integer key, a non-tuple value or a pixel out of range changes nothing and
// raises nothing. A tuple of three gives alpha 0.
void store_in_image(const Value& image, const Value& key, const Value& value)
{
    ImageRecord* record = image.image;
    if (key.type != TypeId::Integer || value.type != TypeId::Tuple)
        return;
    if (key.integer < 1 || key.integer > int64_t(record->width) * record->height)
        return;
    uint8_t* p = record->pixels + (key.integer - 1) * 4;
    p[0] = value.tuple[0];
    p[1] = value.tuple[1];
    p[2] = value.tuple[2];
    p[3] = value.count >= 4 ? value.tuple[3] : 0;
}

// The value after the first matching word is replaced, keeping its own flags; otherwise the word,
// with its flags cleared, and the value are appended at the tail.
void store_in_block_by_word(const Value& container, const Value& key, const Value& value)
{
    int32_t found = find_word_in_block(container, key);
    Series* series = container.series;
    if (found >= 0 && found + 1 < series->length) {
        series->cells[found + 1] = value;
        series_changed(series, SeriesChange::Rewritten, found + 1, 1);
        return;
    }
    Value word = key;
    word.flags = 0;
    series_append_cell(series, word);
    Value stored = value;
    stored.flags = 0;
    series_append_cell(series, stored);
}

// Stores [value] under [key] in [container]; [cell] is where the container itself
// lives, for the scalars that change in place.
void store(Value* cell, const Value& container, const Value& key, const Value& value)
{
    // A non-word key on an object and a non-integer key on a paren, string or binary store
    // nothing. The four scalar types change only through [cell], so without a cell the store is
    // dropped. Any other container type takes no store.
    switch (container.type) {
    case TypeId::Object:
        if (key.type == TypeId::Word)
            context_set(container.context, key.word.symbol, value);
        break;
    case TypeId::Block:
        if (key.type == TypeId::Word)
            store_in_block_by_word(container, key, value);
        else if (key.type == TypeId::Integer)
            store_in_series(container, key, value);
        break;
    case TypeId::Paren:
    case TypeId::String:
    case TypeId::Binary:
        if (key.type == TypeId::Integer)
            store_in_series(container, key, value);
        break;
    case TypeId::Image:
        store_in_image(container, key, value);
        break;
    case TypeId::Struct:
        if (key.type != TypeId::Word)
            raise_invalid_selector(key);
        struct_field_set(container.structure, word_name(key), value);
        break;
    case TypeId::Pair:
        if (cell)
            store_pair(*cell, key, value);
        break;
    case TypeId::Tuple:
        if (cell)
            store_tuple(*cell, key, value);
        break;
    case TypeId::Date:
        if (cell)
            store_date(*cell, key, value);
        break;
    case TypeId::Time:
        if (cell)
            store_time(*cell, key, value);
        break;
    default:
        break;
    }
}

// Whether a value reached inside a block can take a store under a further key.
bool holds_fields(TypeId type)
{
    // A cell reached partway through a set-path must be one of these, or a callable, before a
    // further key can be applied to it.
    switch (type) {
    case TypeId::Object:
    case TypeId::Block:
    case TypeId::Paren:
    case TypeId::String:
    case TypeId::Binary:
    case TypeId::Image:
    case TypeId::Struct:
    case TypeId::Pair:
    case TypeId::Tuple:
    case TypeId::Date:
    case TypeId::Time:
        return true;
    default:
        return false;
    }
}

// The assigned value becomes the one argument, in a fresh block read from index 0, so the call
// gets it as already evaluated, with the path's later word selectors as refinements.
Value call_with_value(const Value& function, const Series* path, int32_t from, const Value& value)
{
    Value arguments = make_block();
    series_append_cell(arguments.series, value);
    int32_t index = 0;
    PathRefinements refinements = collect_refinements(path, from);
    return call_function(function, arguments, index, &refinements);
}

} // namespace

// The right side is evaluated first, then the last selector, then the others from the left, so
// parens in the path run after the value exists. A path of one element assigns nothing and only
// returns the value.
Value eval_set_path(const Value& path, const Value& block, int32_t& index)
{
    Value value = eval_expression(block, index);
    const Series* series = path.series;
    if (!series || series->length < 2)
        return value;
    int32_t last = series->length - 1;
    Value key = selector_value(series->cells[last]);

    Value head = series->cells[0];
    Value* cell = nullptr;
    Context* field_context = nullptr; // where [cell] is a field, to find it again
    const Symbol* field_name = nullptr;
    Series* element_series = nullptr; // where [cell] is an element, to find it again
    int64_t element_index = -1;
    Value current;
    // A word head keeps its variable's cell, so a scalar held directly in a variable changes in
    // place; an unset word head starts the walk from none.
    if (head.type == TypeId::Word) {
        cell = lookup_word(head);
        current = cell ? *cell : make_none();
    } else {
        current = head_value(head, true);
    }
    if (is_callable(current.type))
        return call_with_value(current, series, 1, value);

    for (int32_t i = 1; i < last; ++i) {
        Value selector = selector_value(series->cells[i]);
        if (current.type == TypeId::Object) {
            if (selector.type != TypeId::Word)
                error_raise("no-field", "?");
            cell = context_find(current.context, selector.word.symbol);
            if (!cell)
                error_raise("no-field", word_name(selector));
            // The context and name are kept so that the field can be found again before a scalar
            // store.
            field_context = current.context;
            field_name = selector.word.symbol;
            element_series = nullptr;
        } else if (current.type == TypeId::Struct && selector.type == TypeId::Word) {
            // A struct field lives in the struct's bytes, not in a cell.
            current = struct_field_get(current.structure, word_name(selector));
            // With no cell, a scalar read out of a struct field cannot change in place, while a
            // store into the struct itself goes through struct_field_set.
            cell = nullptr;
            continue;
        } else {
            // A block is entered as reading enters it: by position, or by a word
            // and the value after it.
            int64_t position = -1;
            bool by_position
                = (current.type == TypeId::Block || current.type == TypeId::Paren
                      || current.type == TypeId::String || current.type == TypeId::Binary)
                && selector.type == TypeId::Integer;
            if (by_position) {
                position = element_position(current, selector.integer);
                if (position < 0)
                    error_raise("out-of-range");
            } else if (current.type == TypeId::Block && selector.type == TypeId::Word) {
                // The -1 of find_word_in_block becomes 0 here, so 0 means no match; a match on the
                // last element leaves no value to enter and raises as well.
                position = find_word_in_block(current, selector) + int64_t(1);
                if (position == 0 || position >= current.series->length)
                    error_raise("no-field", word_name(selector));
            } else {
                break;
            }
            Series* held = current.series;
            // Strings and binaries hold bytes rather than cells, so the walk stops at them.
            if (held->kind != SeriesKind::Cells)
                break;
            cell = &held->cells[position];
            field_context = nullptr;
            element_series = held;
            element_index = position;
            // An element that cannot take a key raises no-field, naming the final key, before any
            // store is made.
            if (!holds_fields(cell->type) && !is_callable(cell->type))
                error_raise("no-field", key.type == TypeId::Word ? word_name(key) : "?");
        }
        current = *cell;
        // A callable found partway through is called with the assigned value as its argument, and
        // no store is made.
        if (is_callable(current.type))
            return call_with_value(current, series, i + 1, value);
    }
    // Pairs, tuples, dates and times change in their cell. A paren selector run since
    // the cell was found may have moved the slots or stored another value there.
    if (current.type == TypeId::Pair || current.type == TypeId::Tuple
        || current.type == TypeId::Date || current.type == TypeId::Time) {
        if (field_context)
            cell = context_find(field_context, field_name);
        else if (element_series)
            cell = element_index < element_series->length ? &element_series->cells[element_index]
                                                          : nullptr;
        else if (head.type == TypeId::Word)
            cell = lookup_word(head);
        // A cell that now holds another type is dropped, so the store is skipped instead of
        // writing over a different value.
        if (cell && cell->type != current.type)
            cell = nullptr;
    }
    store(cell, current, key, value);
    // When the final container was reached as an element of a series, that series is reported
    // rewritten at the element, since a scalar store writes into the cell without notice.
    if (cell && element_series && !field_context)
        series_changed(element_series, SeriesChange::Rewritten, element_index, 1);
    // The result is the assigned value, not the container.
    return value;
}

} // namespace kelpo
