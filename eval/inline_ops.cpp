// eval/inline_ops.cpp: which natives the evaluator does itself on integers.

#include "eval/inline_ops.h"

namespace kelpo {

// Maps a native's name to the operation the evaluator does in its place, by a linear scan of a
// small fixed table. The strict and plain forms of equal? and not-equal? share one operation,
// since on two integers both give the same answer. Any other name, including one that differs only
// in case, gives None.
InlineOp inline_op_named(std::string_view name)
{
    static constexpr struct {
        std::string_view native;
        InlineOp op;
    } table[] = {
        { "add", InlineOp::Add },
        { "subtract", InlineOp::Subtract },
        { "multiply", InlineOp::Multiply },
        { "equal?", InlineOp::Equal },
        { "strict-equal?", InlineOp::Equal },
        { "not-equal?", InlineOp::NotEqual },
        { "strict-not-equal?", InlineOp::NotEqual },
        { "lesser?", InlineOp::Lesser },
        { "greater?", InlineOp::Greater },
        { "lesser-or-equal?", InlineOp::LesserOrEqual },
        { "greater-or-equal?", InlineOp::GreaterOrEqual },
        { "remainder", InlineOp::Remainder },
    };
    for (const auto& row : table)
        if (row.native == name)
            return row.op;
    return InlineOp::None;
}

// Names are compared exactly, case included; any name but these five gives None.
InlineCall inline_call_named(std::string_view name)
{
    if (name == "if")
        return InlineCall::If;
    if (name == "either")
        return InlineCall::Either;
    if (name == "unless")
        return InlineCall::Unless;
    if (name == "any")
        return InlineCall::Any;
    if (name == "all")
        return InlineCall::All;
    return InlineCall::None;
}

} // namespace kelpo
