// natives/library_shortcuts.cpp: library functions the boot scripts write in the
// language, done again in C++ for speed. Each function keeps its body (mold, source
// and function? answer as before); its shortcut does what the body does, calling the
// same natives the body names, and declines, so that the body runs, whenever it could
// differ: a refinement it leaves to the body, a word of the body that no longer holds
// the native it held at start-up, or a body that was changed.

#include "natives/library_shortcuts.h"

#include "core/context.h"
#include "core/series.h"
#include "eval/call.h"

#include <array>

namespace kelpo {

namespace {

// A word of a library body that must still hold the native it held at start-up.
struct GuardedWord {
    int32_t slot = -1; // in the global context
    const FunctionRecord* native = nullptr;

    void take(const char* name)
    {
        slot = context_find_index(global_context, intern_symbol(name));
        const Value* cell = slot >= 0 ? &global_context->values[slot] : nullptr;
        native = cell && cell->type == TypeId::Native ? cell->function : nullptr;
    }
    // The native, while the word still holds it.
    FunctionRecord* held() const
    {
        if (!native || slot < 0 || slot >= global_context->count)
            return nullptr;
        const Value& cell = global_context->values[slot];
        return cell.type == TypeId::Native && cell.function == native ? cell.function : nullptr;
    }
};

// The function a shortcut stands for, as it was when the shortcut was attached.
struct Guarded {
    const FunctionRecord* function = nullptr;
    const Series* body = nullptr;
    int32_t body_length = 0;

    bool body_unchanged() const
    {
        return function && function->body.series == body && body->length == body_length;
    }
};

// ---- append series value /part range /only /dup count
// Body: if any [part only dup] [...] insert tail series :value series

struct {
    Guarded function;
    GuardedWord any, if_, insert, tail;
} append_guard;

constexpr int APPEND_PART = 2, APPEND_ONLY = 4, APPEND_DUP = 5, APPEND_SLOTS = 7;

bool append_shortcut(Value& result, const Value* slots, int count)
{
    if (count < APPEND_SLOTS || is_truthy(slots[APPEND_PART]) || is_truthy(slots[APPEND_ONLY])
        || is_truthy(slots[APPEND_DUP]))
        return false;
    FunctionRecord* insert = append_guard.insert.held();
    FunctionRecord* tail = append_guard.tail.held();
    if (!insert || !tail || !append_guard.any.held() || !append_guard.if_.held()
        || !append_guard.function.body_unchanged())
        return false;
    Value series = slots[0];
    std::array<Value, 8> insert_slots {};
    if (insert->slot_count() > int(insert_slots.size()))
        return false;
    insert_slots[0] = apply_function(tail, &series, 1);
    insert_slots[1] = slots[1];
    apply_function(insert, insert_slots.data(), insert->slot_count());
    result = series;
    return true;
}

// The library function named [name], when the boot made it.
FunctionRecord* library_function(const char* name)
{
    const Value* cell = context_find(global_context, name);
    if (!cell || cell->type != TypeId::Function || !cell->function || !cell->function->is_library)
        return nullptr;
    return cell->function;
}

void guard_function(Guarded& guarded, FunctionRecord* record)
{
    guarded.function = record;
    guarded.body = record->body.series;
    guarded.body_length = record->body.series ? record->body.series->length : 0;
}

} // namespace

void attach_library_shortcuts()
{
    if (FunctionRecord* append = library_function("append");
        append && append->slot_count() == APPEND_SLOTS) {
        guard_function(append_guard.function, append);
        append_guard.any.take("any");
        append_guard.if_.take("if");
        append_guard.insert.take("insert");
        append_guard.tail.take("tail");
        append->shortcut = append_shortcut;
    }
}

} // namespace kelpo
