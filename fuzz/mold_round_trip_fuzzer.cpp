// fuzz/mold_round_trip_fuzzer.cpp: scan, mold, scan again, mold again. Mold writes what
// the scanner reads back to an equal value, so the second mold must equal the first.
//
// Some values the scanner makes are spelled by no token, and inputs holding one are
// skipped: words from prefixed tokens whose names would not scan as words on their own
// ('2a: is the set-word 2a, whose mold 2a: reads back as 2 and a:), dates that roll over
// into a year before 0 (+0-0-3 is 3-Dec--001), URLs and e-mail addresses whose escapes
// make them longer than the scanner tests for (500 bytes), amounts under a cent below
// zero (-$0.0001 molds as -$0.00, which reads back as zero), words that open like a tag
// (<e, made where no > follows), which read back as a tag once a value with a > is
// molded after them, and what construction forms make that plain mold writes as code or
// cannot spell: objects, images, bitsets, errors, paths of any segments. Each value of
// these kinds is checked alone; every other kind must read back whatever it holds.
//
// Mold/all has no such exceptions but one: whatever the scanner made, its
// construction-form text scans back to a value whose mold/all is the same text. Only
// objects nested deeper than the writer's object guard are written as code, and inputs
// holding them are skipped there, as are inputs holding words that open like a tag. Both
// checks skip data nested so deep that the writer left some of it out.

#include "core/common_words.h"
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "fuzz/harness.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <cstdio>
#include <cstdlib>

using namespace kelpo;

namespace {

bool is_checked_alone(TypeId type)
{
    switch (type) {
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
    case TypeId::Date:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Object:
    case TypeId::Image:
    case TypeId::Bitset:
    case TypeId::Error:
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
    case TypeId::Money:
        return true;
    default:
        return false;
    }
}

// A word the scanner reads as the start of a tag when a > follows it anywhere later.
bool opens_like_tag(const Value& cell)
{
    if (!is_word(cell) || !cell.word.symbol)
        return false;
    std::string_view name = cell.word.symbol->view();
    return name.size() > 1 && name[0] == '<' && name[1] != '=' && name[1] != '>';
}

// True when [cell], molded alone, scans back to one value that molds the same.
bool reads_back(const Value& cell)
{
    if (opens_like_tag(cell))
        return false;
    std::string text = form_to_text(cell, MoldMode::Mold);
    Value back = scan_text(text);
    return back.series->length == 1 && back.series->cells[0].type == cell.type
        && form_to_text(back.series->cells[0], MoldMode::Mold) == text;
}

// True when every value of a kind checked alone inside [block], at any depth, reads
// back. Path segments are checked alone too, which skips a few inputs that would
// round trip.
bool representable(const Value& block, int depth = 0)
{
    if (depth > 100)
        return false;
    for (int32_t i = 0; i < block.series->length; ++i) {
        const Value& cell = block.series->cells[i];
        if (is_checked_alone(cell.type)) {
            if (!reads_back(cell))
                return false;
        } else if (is_any_block(cell) && cell.series && !representable(cell, depth + 1)) {
            return false;
        }
    }
    return true;
}

// True when no object inside [value], through blocks and fields, is nested deeper than
// the writer's object guard holds.
bool objects_shallow(const Value& value, int objects = 0, int depth = 0)
{
    if (depth > 100 || objects > 60)
        return false;
    if (value.type == TypeId::Object && value.context) {
        const Context* context = value.context;
        for (int32_t i = 0; i < context->count; ++i)
            if (context->names[i] != words::self
                && !objects_shallow(context->values[i], objects + 1, depth + 1))
                return false;
    } else if (is_any_block(value) && value.series) {
        for (int32_t i = 0; i < value.series->length; ++i)
            if (!objects_shallow(value.series->cells[i], objects, depth + 1))
                return false;
    }
    return true;
}

// True when [value] holds, at any depth of blocks, a word that opens like a tag.
bool holds_tag_like_word(const Value& value, int depth = 0)
{
    if (opens_like_tag(value))
        return true;
    if (depth > 100 || !is_any_block(value) || !value.series)
        return false;
    for (int32_t i = 0; i < value.series->length; ++i)
        if (holds_tag_like_word(value.series->cells[i], depth + 1))
            return true;
    return false;
}

// True when the last mold left data out because it was nested too deep: the limit is
// partly the host stack, and the harness's time budget turns every stack check into
// "full", so where it falls changes from run to run.
bool writer_cut()
{
    return mold_left_out() == "data nested too deep";
}

// Mold/all of [scanned] scans back to one value with the same mold/all.
void check_construction_forms(const Value& scanned)
{
    if (!objects_shallow(scanned) || holds_tag_like_word(scanned))
        return;
    std::string once = form_to_text(scanned, MoldMode::Mold, MoldForms::Construction);
    if (writer_cut())
        return;
    Value again = scan_text(once);
    std::string twice = again.series->length == 1
        ? form_to_text(again.series->cells[0], MoldMode::Mold, MoldForms::Construction)
        : std::string();
    if (writer_cut())
        return;
    if (twice != once) {
        std::fprintf(stderr, "first mold/all:  %s\nscans back to %d values\nsecond mold/all: %s\n",
            once.c_str(), again.series->length, twice.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::run_input([&] {
        std::string_view text(reinterpret_cast<const char*>(data), size);
        Value scanned = scan_text(text);
        std::string once = form_to_text(scanned, MoldMode::Mold);
        bool cut = writer_cut();
        form_to_text(scanned, MoldMode::Form);
        check_construction_forms(scanned);
        if (cut || !representable(scanned))
            return;

        Value again = scan_text(once);
        if (again.series->length != 1) {
            std::fprintf(
                stderr, "mold: %s\nscans back to %d values\n", once.c_str(), again.series->length);
            std::abort();
        }
        std::string twice = form_to_text(again.series->cells[0], MoldMode::Mold);
        if (writer_cut())
            return;
        if (twice != once) {
            std::fprintf(stderr, "first mold:  %s\nsecond mold: %s\n", once.c_str(), twice.c_str());
            std::abort();
        }
    });
    return 0;
}
