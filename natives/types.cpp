// natives/types.cpp: `type?` and the type predicates.
//
// Ports are objects, not a datatype of their own: an object whose context carries
// `__port` set to true is a port, and `type?` reports it as port! (the datatype id
// that exists only as a datatype! payload).

#include "core/context.h"
#include "core/symbol.h"
#include "core/function.h"
#include "natives/convert.h"

namespace kelpo {

namespace {

void answer(Value& result, bool flag)
{
    result = make_logic(flag);
}

} // namespace

bool value_is_port(const Value& value)
{
    static Symbol* const port_flag = intern_symbol("__port");
    if (value.type != TypeId::Object || !value.context)
        return false;
    const Value* flag = context_find(value.context, port_flag);
    return flag && flag->type == TypeId::Logic && flag->logic != 0;
}

void native_type_q(Value& result, Args args)
{
    const Value& value = args[0];
    TypeId type = value_is_port(value) ? TypeId::Port : value.type;
    bool as_word = args.given(1);
    result = as_word ? make_word(TypeId::Word, type_name(type)) : make_datatype(type);
}

#define KELPO_DEFINE_PREDICATE(name, id)                                                           \
    void native_##name(Value& result, Args args)                                      \
    {                                                                                              \
        answer(result, args[0].type == TypeId::id);                                  \
    }
KELPO_EXACT_TYPE_PREDICATES(KELPO_DEFINE_PREDICATE)
#undef KELPO_DEFINE_PREDICATE

void native_number_q(Value& result, Args args)
{
    TypeId type = args[0].type;
    answer(result, type == TypeId::Integer || type == TypeId::Decimal);
}

void native_function_q(Value& result, Args args)
{
    TypeId type = args[0].type;
    answer(result, type == TypeId::Function || type == TypeId::Native);
}

void native_any_function_q(Value& result, Args args)
{
    answer(result, is_function_type(args[0].type));
}

void native_op_q(Value& result, Args args)
{
    const Value& value = args[0];
    answer(result, value.type == TypeId::Native && value.function && value.function->is_infix);
}

void native_any_string_q(Value& result, Args args)
{
    answer(result, is_any_string(args[0]));
}

void native_any_block_q(Value& result, Args args)
{
    TypeId type = args[0].type;
    answer(result, type == TypeId::Block || type == TypeId::Paren);
}

void native_any_word_q(Value& result, Args args)
{
    answer(result, is_word(args[0]));
}

void native_any_path_q(Value& result, Args args)
{
    answer(result, is_path_type(args[0].type));
}

void native_series_q(Value& result, Args args)
{
    TypeId type = args[0].type;
    answer(result,
        is_string_type(type) || type == TypeId::Binary || type == TypeId::Block
            || type == TypeId::Paren || type == TypeId::Image);
}

void native_event_q(Value& result, Args)
{
    answer(result, false);
}

void native_port_q(Value& result, Args args)
{
    answer(result, value_is_port(args[0]));
}

} // namespace kelpo
