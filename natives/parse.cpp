// natives/parse.cpp: the parse dialect.
//
// A recursive-descent, backtracking matcher that walks the rule block as written; there
// is no compile step. parse_rules tries one alternative after another; parse_item
// matches the one item at a rule pointer and moves the pointer past it. An item that
// fails leaves the input position where it found it, so an alternative only has to put
// back the position it started from.
//
// Keywords are recognised by symbol: the table below is interned once and indexed by
// symbol number, so a word item costs one array read, never a text compare.
//
// Rules are read the way grammars are written:
// - a word whose value is a datatype matches by datatype, as the datatype itself does;
// - a get-word item moves the input to the position held by its word (the counterpart
//   of the set-word item that stored it); it is not matched as a value;
// - two integers before an item, `1 3 digit`, are a range of counts, not a product;
// - `into` takes a word holding its rules as well as a block.
//
// Actions may change the input or the rules while they run. The matcher reads lengths
// afresh at every step and copies each rule cell before it recurses, so a shortened or
// reallocated series is never read out of bounds.

#include "natives/parse.h"

#include "core/ascii.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "natives/compare.h"
#include "natives/native_row.h"
#include "text/mold.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kelpo {

namespace {

// Nested items (sub-rules, prefixes, into) deeper than this raise "stack-overflow"
// well before the host stack runs out; a rule that calls itself without consuming
// input gets there in a moment.
constexpr int PARSE_DEPTH_LIMIT = 200000;

enum ParseFlag : uint8_t {
    PARSE_CASE = 1, // /case: characters compare exactly
    PARSE_ALL = 2, // /all: blanks are not skipped
};

#define PARSE_KEYWORDS(X)                                                                          \
    X(End, "end")                                                                                  \
    X(NoneWord, "none")                                                                            \
    X(Skip, "skip")                                                                                \
    X(Some, "some")                                                                                \
    X(Any, "any")                                                                                  \
    X(Opt, "opt")                                                                                  \
    X(To, "to")                                                                                    \
    X(Thru, "thru")                                                                                \
    X(Copy, "copy")                                                                                \
    X(Set, "set")                                                                                  \
    X(Not, "not")                                                                                  \
    X(And, "and")                                                                                  \
    X(Into, "into")                                                                                \
    X(Bar, "|")

enum class Keyword : uint8_t {
    Plain, // not a keyword
#define PARSE_KEYWORD_ENUM(name, text) name,
    PARSE_KEYWORDS(PARSE_KEYWORD_ENUM)
#undef PARSE_KEYWORD_ENUM
};

// Keyword of each symbol number; symbols interned after the table was made are plain.
std::vector<uint8_t> keyword_by_symbol;

void keywords_init()
{
    if (!keyword_by_symbol.empty())
        return;
    struct Row {
        const char* text;
        Keyword keyword;
    };
    static const Row rows[] = {
#define PARSE_KEYWORD_ROW(name, text) { text, Keyword::name },
        PARSE_KEYWORDS(PARSE_KEYWORD_ROW)
#undef PARSE_KEYWORD_ROW
    };
    std::vector<uint8_t> table;
    for (const Row& row : rows) {
        int32_t id = intern_symbol(row.text)->id;
        if (size_t(id) >= table.size())
            table.resize(size_t(id) + 1, uint8_t(Keyword::Plain));
        table[size_t(id)] = uint8_t(row.keyword);
    }
    keyword_by_symbol = std::move(table);
}

// Keywords are exact lower-case names: `Some` is an ordinary word.
Keyword keyword_of(const Value& word)
{
    size_t id = size_t(word.word.symbol->id);
    return id < keyword_by_symbol.size() ? Keyword(keyword_by_symbol[id]) : Keyword::Plain;
}

bool is_bar(const Value& cell)
{
    return cell.type == TypeId::Word && keyword_of(cell) == Keyword::Bar;
}

bool is_blank_byte(uint8_t byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r' || byte == ' ';
}

// The series being matched and where matching stands in it. Position 0 is the input
// value's own index; its tail is read afresh because actions may change the series.
struct Parser {
    Value input; // the series value as given (or the element `into` entered)
    Series* series; // input.series
    int32_t head; // input.index, never negative
    bool cells; // block input: elements are cells; else bytes
    bool blanks; // string! or binary! input without /all
    int32_t position;
    uint8_t flags;
    int depth; // items being matched inside one another
    bool halted; // an action set the unwind signal (break, return...): stop at once

    void enter(const Value& value)
    {
        input = value;
        series = value.series;
        head = std::max(value.index, 0);
        cells = is_block_type(value.type);
        blanks = (value.type == TypeId::String || value.type == TypeId::Binary)
            && !(flags & PARSE_ALL);
        position = 0;
    }

    int32_t tail() const
    {
        if (!series || head >= series->length)
            return 0;
        return series->length - head;
    }
    bool at_end() const { return position >= tail(); }
    uint8_t byte() const { return series->bytes[head + position]; }
    const Value& cell() const { return series->cells[head + position]; }
    bool exact() const { return flags & PARSE_CASE; }
};

// Counts one level of nesting for as long as it lives. Every item that matches other
// items (sub-rules and the prefix keywords) holds one, so no recursion escapes the count.
class DepthGuard {
public:
    explicit DepthGuard(Parser& parser)
        : parser_(parser)
    {
        if (++parser_.depth > PARSE_DEPTH_LIMIT)
            error_raise("stack-overflow", "parse");
        stack_check();
    }
    ~DepthGuard() { --parser_.depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    Parser& parser_;
};

bool parse_rules(Parser& p, const Series* rules);
bool parse_item(Parser& p, const Series* rules, int32_t& ptr);

void skip_blanks(Parser& p)
{
    if (!p.blanks)
        return;
    const int32_t tail = p.tail();
    while (p.position < tail && is_blank_byte(p.byte()))
        ++p.position;
}

// The index just past one whole item starting at [ptr], its prefixes included.
int32_t skip_rule_item(const Series* rules, int32_t ptr)
{
    while (ptr < rules->length) {
        const Value& cell = rules->cells[ptr];
        if (cell.type == TypeId::Integer) {
            ++ptr;
            continue;
        }
        if (cell.type == TypeId::Word) {
            switch (keyword_of(cell)) {
            case Keyword::Copy:
            case Keyword::Set:
                ptr += 2; // the keyword and its word
                continue;
            case Keyword::To:
            case Keyword::Thru:
            case Keyword::Into:
            case Keyword::Some:
            case Keyword::Any:
            case Keyword::Opt:
            case Keyword::Not:
            case Keyword::And:
                ++ptr;
                continue;
            default:
                break;
            }
        }
        return ptr + 1;
    }
    return rules->length;
}

bool text_matches(const Parser& p, const Value& rule)
{
    const Series* text = rule.series;
    int32_t from = std::max(rule.index, 0);
    int32_t length = text && from < text->length ? text->length - from : 0;
    if (length > p.tail() - p.position)
        return false;
    const uint8_t* want = text ? text->bytes + from : nullptr;
    const uint8_t* have = p.series->bytes + p.head + p.position;
    if (p.exact())
        return length == 0 || std::memcmp(want, have, size_t(length)) == 0;
    for (int32_t i = 0; i < length; ++i)
        if (ascii_lower(want[i]) != ascii_lower(have[i]))
            return false;
    return true;
}

bool bitset_has(const Value& bitset, uint8_t byte)
{
    const Series* bits = bitset.series;
    return bits && (byte >> 3) < bits->length && (bits->bytes[byte >> 3] >> (byte & 7)) & 1;
}

bool chars_match(const Parser& p, uint8_t a, uint8_t b)
{
    return p.exact() ? a == b : ascii_lower(a) == ascii_lower(b);
}

// Both texts from their positions, equal ignoring letter case.
bool strings_equal_folded(const Value& a, const Value& b)
{
    int32_t from_a = std::max(a.index, 0), from_b = std::max(b.index, 0);
    int32_t length_a = from_a < a.series->length ? a.series->length - from_a : 0;
    int32_t length_b = from_b < b.series->length ? b.series->length - from_b : 0;
    return length_a == length_b
        && text_equal_folded({ a.series->chars + from_a, size_t(length_a) },
            { b.series->chars + from_b, size_t(length_b) });
}

// One literal rule value against the element at the position; advances past a match.
bool match_value(Parser& p, const Value& rule)
{
    if (p.at_end())
        return false;
    if (p.cells) {
        const Value& element = p.cell();
        bool matched;
        if (is_word(element) && is_word(rule))
            matched = symbol_same_name(element.word.symbol, rule.word.symbol);
        else if (!is_word(element) && !p.exact() && rule.type == TypeId::String
            && element.type == TypeId::String)
            matched = strings_equal_folded(rule, element);
        else if (!is_word(element) && !p.exact() && rule.type == TypeId::Char
            && element.type == TypeId::Char)
            matched = ascii_lower(rule.character) == ascii_lower(element.character);
        else
            matched = values_equal(rule, element, Equality::Loose);
        if (matched)
            ++p.position;
        return matched;
    }
    switch (rule.type) {
    case TypeId::Char:
        if (!chars_match(p, rule.character, p.byte()))
            return false;
        ++p.position;
        return true;
    case TypeId::Bitset:
        if (!bitset_has(rule, p.byte()))
            return false;
        ++p.position;
        return true;
    case TypeId::String:
        if (!text_matches(p, rule))
            return false;
        p.position += rule.series && rule.index < rule.series->length
            ? rule.series->length - std::max(rule.index, 0)
            : 0;
        return true;
    default:
        return false;
    }
}

bool match_datatype(Parser& p, TypeId type)
{
    if (p.at_end())
        return false;
    // Any datatype matches any one character; id 0 (none!, any-type!...) matches anything.
    if (p.cells && type != TypeId::None && p.cell().type != type)
        return false;
    ++p.position;
    return true;
}

// What a plain (non-keyword) word stands for in the rules.
enum class WordRule { SubRules, Literal, Datatype };

// Sorts a word by its value: a block is a sub-rule, a datatype matches by datatype, a
// char, string, bitset, word or lit-word is matched as a literal; a word with no value,
// or with a value of any other type, is matched as itself. [target] gets what to match.
WordRule classify_word(const Value& word, Value& target)
{
    const Value* found = lookup_word(word);
    if (found) {
        switch (found->type) {
        case TypeId::Block:
            target = *found;
            return WordRule::SubRules;
        case TypeId::Datatype:
            target = *found;
            return WordRule::Datatype;
        case TypeId::Char:
        case TypeId::String:
        case TypeId::Bitset:
        case TypeId::Word:
        case TypeId::LitWord:
            target = *found;
            return WordRule::Literal;
        default:
            break;
        }
    }
    target = word;
    return WordRule::Literal;
}

bool parse_sub_rules(Parser& p, const Value& block)
{
    DepthGuard guard(p);
    return !block.series || parse_rules(p, block.series);
}

// True when the item [cell] is one literal that match_value settles alone: no sub-rules,
// keywords, datatypes or actions. [target] receives the value to match.
bool literal_item(const Value& cell, Value& target)
{
    switch (cell.type) {
    case TypeId::Char:
    case TypeId::String:
    case TypeId::Bitset:
    case TypeId::LitWord:
        target = cell;
        return true;
    case TypeId::Word:
        return keyword_of(cell) == Keyword::Plain
            && classify_word(cell, target) == WordRule::Literal;
    default:
        return false;
    }
}

// The item at [ptr] matched at least [low] and at most [high] times, each time after
// skipping blanks. An iteration that matches without consuming anything would match
// the same way every time after it: it settles the count at once (at least [low]
// matches) instead of being repeated up to a count no loop can finish. The position ends
// after the last match; the rule pointer after the item.
bool parse_repetition(Parser& p, const Series* rules, int32_t& ptr, int64_t low, int64_t high)
{
    DepthGuard guard(p);
    const int32_t item = ptr;
    const int32_t start = p.position;
    int64_t done = 0;
    int32_t after = item;
    Value literal;
    const bool direct = item < rules->length && literal_item(rules->cells[item], literal);
    if (direct && !p.cells && !p.blanks
        && (literal.type == TypeId::Bitset || literal.type == TypeId::Char)) {
        // One byte per match and no blanks between: the common `some letter` runs here.
        const uint8_t* bytes = p.series ? p.series->bytes + p.head : nullptr;
        const int32_t tail = p.tail();
        const bool bits = literal.type == TypeId::Bitset;
        while (done < high && p.position < tail
            && (bits ? bitset_has(literal, bytes[p.position])
                     : chars_match(p, literal.character, bytes[p.position]))) {
            ++p.position;
            ++done;
        }
        after = item + 1;
    }
    while (done < high) {
        const int32_t before = p.position;
        skip_blanks(p);
        int32_t at = item + 1;
        if (direct ? !match_value(p, literal) : !parse_item(p, rules, at = item)) {
            p.position = before;
            break;
        }
        ++done;
        after = at;
        if (p.position == before) {
            done = std::max(done, low);
            break;
        }
    }
    if (p.halted || done < low) {
        p.position = start;
        return false;
    }
    ptr = done > 0 ? after : skip_rule_item(rules, item);
    return true;
}

// A count, or a range of counts when a second integer follows (`1 3 digit`).
bool parse_count(Parser& p, const Series* rules, int32_t& ptr, const Value& count_cell)
{
    const int64_t low = count_cell.integer;
    int64_t high = low;
    if (ptr < rules->length && rules->cells[ptr].type == TypeId::Integer)
        high = rules->cells[ptr++].integer;
    return parse_repetition(p, rules, ptr, low, high);
}

// to and thru: the first position from here to the end (the end included) where the
// item matches. A literal target is matched directly, without the item dispatch.
bool parse_scan(Parser& p, const Series* rules, int32_t& ptr, bool thru)
{
    DepthGuard guard(p);
    const int32_t item = ptr;
    if (item >= rules->length)
        return false;
    const int32_t start = p.position;
    const Value target_cell = rules->cells[item];
    if (target_cell.type == TypeId::Word && keyword_of(target_cell) == Keyword::End) {
        p.position = std::max(p.position, p.tail());
        ptr = item + 1;
        return true;
    }
    Value literal;
    const bool direct = literal_item(target_cell, literal);
    for (int32_t candidate = start; candidate <= p.tail(); ++candidate) {
        p.position = candidate;
        int32_t at = item;
        bool matched;
        if (direct) {
            matched = match_value(p, literal);
            at = item + 1;
        } else {
            matched = parse_item(p, rules, at);
        }
        if (matched) {
            if (!thru)
                p.position = candidate;
            ptr = at;
            return true;
        }
        if (p.halted)
            return false;
    }
    p.position = start;
    ptr = skip_rule_item(rules, item);
    return false;
}

// The input from [from] to the position, as a new string or block; none when empty.
Value copied_range(const Parser& p, int32_t from)
{
    const int32_t tail = p.tail();
    const int32_t to = std::min(p.position, tail);
    from = std::min(from, tail);
    if (to <= from)
        return make_none();
    if (p.cells)
        return make_series_value(
            TypeId::Block, series_copy_range(p.series, p.head + from, to - from));
    return make_string({ p.series->chars + p.head + from, size_t(to - from) });
}

bool parse_capture(Parser& p, const Series* rules, int32_t& ptr, bool copy)
{
    DepthGuard guard(p);
    if (ptr >= rules->length)
        return false;
    const Value word = rules->cells[ptr++];
    if (!copy && !p.cells)
        error_raise("invalid-arg", "set");
    if (!is_word(word))
        error_raise("invalid-arg", form_to_text(word, MoldMode::Mold));
    const int32_t start = p.position;
    if (!parse_item(p, rules, ptr)) {
        p.position = start;
        return false;
    }
    if (copy)
        assign_word(word, copied_range(p, start));
    else
        assign_word(word, start < p.tail() ? p.series->cells[p.head + start] : make_none());
    return true;
}

// not and and: match the item, then put the position back.
bool parse_lookahead(Parser& p, const Series* rules, int32_t& ptr, bool negate)
{
    DepthGuard guard(p);
    const int32_t start = p.position;
    int32_t at = ptr;
    const bool matched = parse_item(p, rules, at);
    if (p.halted)
        return false;
    p.position = start;
    ptr = skip_rule_item(rules, ptr);
    return matched != negate;
}

// into: the element at the position, a string, binary, block or paren, must match the
// rules (a block, or a word holding one) whole.
bool parse_into(Parser& p, const Series* rules, int32_t& ptr)
{
    if (ptr >= rules->length)
        return false;
    Value sub = rules->cells[ptr++];
    // A word holding a block serves too: recursive grammars name their rules that way.
    if (sub.type == TypeId::Word) {
        const Value* found = lookup_word(sub);
        if (found)
            sub = *found;
    }
    if (sub.type != TypeId::Block || p.at_end() || !p.cells)
        return false;
    const Value element = p.cell();
    if (element.type != TypeId::String && element.type != TypeId::Binary
        && element.type != TypeId::Block && element.type != TypeId::Paren)
        return false;
    const Value outer = p.input;
    const int32_t outer_position = p.position;
    p.enter(element);
    const bool matched = parse_sub_rules(p, sub) && p.at_end();
    p.enter(outer);
    p.position = outer_position;
    if (!matched || p.halted)
        return false;
    ++p.position;
    return true;
}

// A get-word moves the input to the position its word holds.
bool parse_seek(Parser& p, const Value& word)
{
    const Value* mark = lookup_word(word);
    if (!mark || !is_series(*mark) || mark->series != p.series || mark->index < p.head
        || mark->index - p.head > p.tail())
        error_raise("invalid-arg", word.word.symbol->view());
    p.position = mark->index - p.head;
    return true;
}

bool run_action(Parser& p, const Value& paren)
{
    eval_block(paren, current_context);
    if (interp.unwind_state.signal != UnwindSignal::None) {
        p.halted = true;
        return false;
    }
    return true;
}

bool parse_word(Parser& p, const Series* rules, int32_t& ptr, const Value& word)
{
    switch (keyword_of(word)) {
    case Keyword::End:
        return p.at_end();
    case Keyword::NoneWord:
        return true;
    case Keyword::Skip:
        if (p.at_end())
            return false;
        ++p.position;
        return true;
    case Keyword::Some:
        return parse_repetition(p, rules, ptr, 1, INT64_MAX);
    case Keyword::Any:
        return parse_repetition(p, rules, ptr, 0, INT64_MAX);
    case Keyword::Opt:
        return parse_repetition(p, rules, ptr, 0, 1);
    case Keyword::To:
        return parse_scan(p, rules, ptr, false);
    case Keyword::Thru:
        return parse_scan(p, rules, ptr, true);
    case Keyword::Copy:
        return parse_capture(p, rules, ptr, true);
    case Keyword::Set:
        return parse_capture(p, rules, ptr, false);
    case Keyword::Not:
        return parse_lookahead(p, rules, ptr, true);
    case Keyword::And:
        return parse_lookahead(p, rules, ptr, false);
    case Keyword::Into:
        return parse_into(p, rules, ptr);
    case Keyword::Bar: // a bar where an item belongs, as after a prefix: an ordinary word
    case Keyword::Plain:
        break;
    }
    Value target;
    switch (classify_word(word, target)) {
    case WordRule::SubRules:
        return parse_sub_rules(p, target);
    case WordRule::Datatype:
        return match_datatype(p, target.datatype);
    case WordRule::Literal:
        break;
    }
    return match_value(p, target);
}

bool parse_item(Parser& p, const Series* rules, int32_t& ptr)
{
    if (ptr >= rules->length)
        return false;
    const Value item = rules->cells[ptr++];
    switch (item.type) {
    case TypeId::Integer:
        return parse_count(p, rules, ptr, item);
    case TypeId::Block:
        return parse_sub_rules(p, item);
    case TypeId::Paren:
        return run_action(p, item);
    case TypeId::SetWord:
        assign_word(item,
            make_series_value(p.input.type, p.series, p.head + std::min(p.position, p.tail())));
        return true;
    case TypeId::GetWord:
        return parse_seek(p, item);
    case TypeId::Datatype:
        return match_datatype(p, item.datatype);
    case TypeId::Word:
        return parse_word(p, rules, ptr, item);
    default:
        return match_value(p, item);
    }
}

// Alternatives separated by bars; each starts again from the same position.
bool parse_rules(Parser& p, const Series* rules)
{
    const int32_t start = p.position;
    int32_t alternative = 0;
    for (;;) {
        int32_t ptr = alternative;
        for (;;) {
            if (ptr >= rules->length || is_bar(rules->cells[ptr]))
                return true;
            skip_blanks(p);
            if (!parse_item(p, rules, ptr))
                break;
        }
        p.position = start;
        if (p.halted)
            return false;
        int32_t next = alternative;
        while (next < rules->length && !is_bar(rules->cells[next]))
            ++next;
        if (next >= rules->length)
            return false;
        alternative = next + 1;
    }
}

// The fields of a text between delimiters and blanks, as new strings.
Value split_text(const Value& input, const Value& rules, bool all)
{
    bool delimiter[256] = {};
    if (rules.type == TypeId::None) {
        delimiter[uint8_t(',')] = delimiter[uint8_t(';')] = true;
    } else if (rules.series) {
        for (int32_t i = std::max(rules.index, 0); i < rules.series->length; ++i)
            delimiter[rules.series->bytes[i]] = true;
    }
    bool separator[256] = {};
    for (int byte = 0; byte < 256; ++byte)
        separator[byte] = delimiter[byte]
            || (!all && ((byte >= 1 && byte <= 32) || byte == 127 || byte == 160));

    Value result = make_block();
    const Series* series = input.series;
    const int32_t from = std::max(input.index, 0);
    if (!series || from >= series->length)
        return result;
    const uint8_t* text = series->bytes + from;
    const int32_t length = series->length - from;
    auto add_field = [&](int32_t start, int32_t end) {
        series_append_cell(result.series,
            make_string({ reinterpret_cast<const char*>(text) + start, size_t(end - start) }));
    };
    int32_t start = 0;
    while (start < length) {
        int32_t stop = start;
        while (stop < length && !separator[text[stop]])
            ++stop;
        if (stop == length) {
            add_field(start, length);
            break;
        }
        int32_t delimiters = 0;
        int32_t next = stop;
        for (; next < length && separator[text[next]]; ++next)
            delimiters += delimiter[text[next]];
        if (stop > start || delimiters > 0)
            add_field(start, stop);
        for (int32_t i = 1; i < delimiters; ++i)
            add_field(stop, stop);
        start = next;
    }
    return result;
}

// Narrower than series!: issues and parens are not parse input.
bool is_parse_input(TypeId type)
{
    return type == TypeId::Block || type == TypeId::String || type == TypeId::Binary
        || type == TypeId::File || type == TypeId::Url || type == TypeId::Email
        || type == TypeId::Tag;
}

// parse input rules /all /case
// With a block of rules: true when the rules match the whole input from its position.
// With a string, a binary or none as rules: a new block of the fields of the input
// text, split at the bytes of the rules (at "," and ";" for none) and at blanks (none
// with /all). /case compares characters exactly; /all stops blanks being skipped.
// Raises "expect-arg" for other input or rules types, "invalid-arg" for set over text,
// "stack-overflow" for rules that nest too deep.
void native_parse(Value& result, Args args)
{
    const Value input = args[0];
    const Value rules = args[1];
    const bool all = args.given(2);
    const bool exact = args.given(3);
    if (!is_parse_input(input.type))
        error_raise_arg("parse", "input", "series!");

    if (rules.type == TypeId::Block) {
        keywords_init();
        Parser p {};
        p.flags = uint8_t((exact ? PARSE_CASE : 0) | (all ? PARSE_ALL : 0));
        p.enter(input);
        const bool matched = parse_sub_rules(p, rules) && !p.halted && p.at_end();
        result = make_logic(matched);
        return;
    }
    if (rules.type == TypeId::String || rules.type == TypeId::Binary
        || rules.type == TypeId::None) {
        if (input.type == TypeId::Block)
            error_raise_arg("parse", "input", "any-string! binary!");
        result = split_text(input, rules, all);
        return;
    }
    error_raise_arg("parse", "rules", "block! string! none!");
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 285, "parse", native_parse, R"(
        "Matches a series against a block of rules, or splits a text into fields at delimiters."
        input [series!] "The series to match or split"
        rules [block! string! none!] "The rules, or the delimiter characters for splitting"
        /all "Blanks count as characters"
        /case "Letter case must match"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows parse_natives = rows;

} // namespace kelpo
