// natives/natives.h: handlers of the natives that make functions, bind words and
// evaluate blocks. Handler shape: (result, argument slots, slot count).
#pragma once

#include "core/value.h"

namespace kelpo {

// natives/functions.cpp
void native_func(Value& result, Value* args, int count);
void native_does(Value& result, Value* args, int count);
void native_infix(Value& result, Value* args, int count);

// natives/binding.cpp
void native_bind(Value& result, Value* args, int count);
void native_unbind(Value& result, Value* args, int count);
void native_bound_q(Value& result, Value* args, int count);
void native_in(Value& result, Value* args, int count);
void native_use(Value& result, Value* args, int count);
void native_set(Value& result, Value* args, int count);
void native_get(Value& result, Value* args, int count);
void native_unset(Value& result, Value* args, int count);
void native_value_q(Value& result, Value* args, int count);
void native_alias(Value& result, Value* args, int count);

// natives/loading.cpp
void native_do(Value& result, Value* args, int count);
void native_load(Value& result, Value* args, int count);
void native_save(Value& result, Value* args, int count);

// natives/dates.cpp
void native_now(Value& result, Value* args, int count);

// natives/evaluation.cpp
void native_reduce(Value& result, Value* args, int count);
void native_compose(Value& result, Value* args, int count);
void native_apply(Value& result, Value* args, int count);

} // namespace kelpo
