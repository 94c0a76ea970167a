// core/args.h: the view a native's handler reads its argument slots through.
// Owns: Args. Slots are the declared arguments, then per refinement a flag cell (true or
// none) and that refinement's arguments; a call may gather fewer (an operator gets two,
// `do` of a native none), and every slot past those reads as none.
// Uses: core/value.h only.
#pragma once

#include "core/value.h"

namespace kelpo {

class Args {
public:
    Args(Value* slots, int count)
        : slots_(slots)
        , count_(count)
    {
    }

    // Slot [i], or none when the call gathered fewer slots.
    const Value& operator[](int i) const { return i < count_ ? slots_[i] : none_value(); }

    // True when the refinement whose flag is slot [flag_slot] was given: the flag is
    // true by the truth rule. A call sets flags to true or none, but `apply` passes any
    // value it is handed.
    bool given(int flag_slot) const { return flag_slot < count_ && is_truthy(slots_[flag_slot]); }

    // The stricter test of the search and sort natives: the flag is the logic! true
    // itself, so a flag that `apply` set to another true value counts as not given.
    bool given_as_logic(int flag_slot) const
    {
        return flag_slot < count_ && slots_[flag_slot].type == TypeId::Logic
            && slots_[flag_slot].logic != 0;
    }

    // The number of slots the call gathered.
    int count() const { return count_; }

    // The gathered slots themselves, for handing on to another call.
    Value* slots() const { return slots_; }

private:
    static const Value& none_value()
    {
        static const Value none {};
        return none;
    }

    Value* slots_;
    int count_;
};

} // namespace kelpo
