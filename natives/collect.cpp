// natives/collect.cpp: collect and keep.
//
// The collect target, interp.collect_target, is the series `keep` appends to, or none
// while no collect runs. Each collect saves the target it finds and puts it back when
// its body ends, however it ends (an error or throw included), so collects nest and a
// keep always feeds the innermost one.

#include "core/scoped_change.h"
#include "core/series.h"
#include "core/state.h"
#include "eval/eval.h"
#include "natives/control.h"
#include "natives/loop_support.h"
#include "natives/native_row.h"
#include "text/mold.h"

namespace kelpo {

namespace {

bool can_collect_into(const Value& output)
{
    return output.series && (is_any_block(output) || is_any_string(output));
}

// collect body /into output /only: a new block of the values `keep` gave while the
// body ran; with /into they are appended to output, which is the result.
void native_collect(Value& result, Args args)
{
    Value body = args[0];
    bool into = args.count() > 2 && args.given(1) && can_collect_into(args[2]);
    result = into ? args[2] : make_block();
    result.flags = 0;
    ScopedChange target(interp.collect_target, result);
    eval_branch(body);
}

// keep value /only: appends the value, as one element, to the innermost running
// collect; answers the value.
void native_keep(Value& result, Args args)
{
    result = args[0];
    if (interp.collect_target.type == TypeId::None)
        return;
    Series* out = interp.collect_target.series;
    if (out->kind == SeriesKind::Cells)
        series_append_cell(out, result);
    else
        mold_value(out, result, MoldMode::Form);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 316, "collect", native_collect, R"(
        "Evaluates a block and returns a new block of the values kept by keep inside it."
        body [block!]
        /into "Kept for compatibility; has no effect"
        output [series!]
        /only "Kept for compatibility; has no effect"
    )" },
    { 317, "keep", native_keep, R"(
        "Adds a value to the block of the collect running around it and returns the value."
        value [any-type!]
        /only "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows collect_natives = rows;

} // namespace kelpo
