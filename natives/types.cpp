// natives/types.cpp: `type?` and the type predicates.
//
// Ports are objects, not a datatype of their own: an object whose context carries
// `__port` set to true is a port, and `type?` reports it as port! (the datatype id
// that exists only as a datatype! payload).

#include "core/context.h"
#include "core/symbol.h"
#include "eval/function.h"
#include "natives/convert.h"

namespace kelpo {

namespace {

const Value& argument(Value* args, int count)
{
    static const Value none {};
    return count > 0 ? args[0] : none;
}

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

void native_type_q(Value& result, Value* args, int count)
{
    const Value& value = argument(args, count);
    TypeId type = value_is_port(value) ? TypeId::Port : value.type;
    bool as_word = count > 1 && is_truthy(args[1]);
    result = as_word ? make_word(TypeId::Word, type_name(type)) : make_datatype(type);
}

#define KELPO_DEFINE_PREDICATE(name, id)                                                           \
    void native_##name(Value& result, Value* args, int count)                                      \
    {                                                                                              \
        answer(result, argument(args, count).type == TypeId::id);                                  \
    }
KELPO_EXACT_TYPE_PREDICATES(KELPO_DEFINE_PREDICATE)
#undef KELPO_DEFINE_PREDICATE

void native_number_q(Value& result, Value* args, int count)
{
    TypeId type = argument(args, count).type;
    answer(result, type == TypeId::Integer || type == TypeId::Decimal);
}

void native_function_q(Value& result, Value* args, int count)
{
    TypeId type = argument(args, count).type;
    answer(result, type == TypeId::Function || type == TypeId::Native);
}

void native_any_function_q(Value& result, Value* args, int count)
{
    answer(result, is_function_type(argument(args, count).type));
}

void native_op_q(Value& result, Value* args, int count)
{
    const Value& value = argument(args, count);
    answer(result, value.type == TypeId::Native && value.function && value.function->is_infix);
}

void native_any_string_q(Value& result, Value* args, int count)
{
    answer(result, is_any_string(argument(args, count)));
}

void native_any_block_q(Value& result, Value* args, int count)
{
    TypeId type = argument(args, count).type;
    answer(result, type == TypeId::Block || type == TypeId::Paren);
}

void native_any_word_q(Value& result, Value* args, int count)
{
    answer(result, is_word(argument(args, count)));
}

void native_any_path_q(Value& result, Value* args, int count)
{
    answer(result, is_path_type(argument(args, count).type));
}

void native_series_q(Value& result, Value* args, int count)
{
    TypeId type = argument(args, count).type;
    answer(result,
        is_string_type(type) || type == TypeId::Binary || type == TypeId::Block
            || type == TypeId::Paren || type == TypeId::Image);
}

void native_event_q(Value& result, Value*, int)
{
    answer(result, false);
}

void native_port_q(Value& result, Value* args, int count)
{
    answer(result, value_is_port(argument(args, count)));
}

} // namespace kelpo
