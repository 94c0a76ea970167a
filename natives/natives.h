// natives/natives.h: handlers of the natives that make functions, bind words and
// evaluate blocks. Handler shape: (result, argument slots, slot count).
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

// natives/functions.cpp
void native_func(Value& result, Args args);
void native_does(Value& result, Args args);
void native_infix(Value& result, Args args);

// natives/binding.cpp
void native_bind(Value& result, Args args);
void native_unbind(Value& result, Args args);
void native_bound_q(Value& result, Args args);
void native_in(Value& result, Args args);
void native_use(Value& result, Args args);
void native_set(Value& result, Args args);
void native_get(Value& result, Args args);
void native_unset(Value& result, Args args);
void native_value_q(Value& result, Args args);
void native_alias(Value& result, Args args);

// natives/loading.cpp
void native_do(Value& result, Args args);
void native_load(Value& result, Args args);
void native_save(Value& result, Args args);

// natives/dates.cpp
void native_now(Value& result, Args args);

// natives/evaluation.cpp
void native_reduce(Value& result, Args args);
void native_compose(Value& result, Args args);
void native_apply(Value& result, Args args);

} // namespace kelpo
