// core/errors.cpp: errors and throws leave by C++ exception, so destructors of the
// frames they cross run (frames are restored, containers freed) and each catch point
// restores its own chain and the current context however control leaves it.

#include "core/errors.h"

#include "core/context.h"
#include "core/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelpo {

int error_catch_depth()
{
    return interp.catch_depth;
}

int throw_catch_depth()
{
    return interp.throw_depth;
}

ErrorCatchPoint::ErrorCatchPoint()
    : depth_(interp.catch_depth, interp.catch_depth + 1)
    , saved_context_(current_context)
{
}

void ErrorCatchPoint::restore_context() const
{
    current_context = saved_context_;
}

ThrowCatchPoint::ThrowCatchPoint()
    : depth_(interp.throw_depth, interp.throw_depth + 1)
    , saved_context_(current_context)
{
}

void ThrowCatchPoint::restore_context() const
{
    current_context = saved_context_;
}

bool error_is_syntax()
{
    std::optional<ErrorId> id = error_id_find(interp.error_registers.id);
    return id && std::string_view(error_id_row(*id).type) == "syntax";
}

std::string error_message_line()
{
    const ErrorRegisters& r = interp.error_registers;
    if (r.id == error_id_row(ErrorId::ExpectArg).raised)
        return "** Script error: " + r.arg1;
    // The second argument of a syntax error says where it stands.
    if (error_is_syntax())
        return "** Syntax error: " + r.id + " " + r.arg1 + " (" + r.arg2 + ")";
    return "** Script error: " + r.id + " " + r.arg1 + " " + r.arg2;
}

// The one raise path: [id] is text here, as error! values carry ids of their own.
[[noreturn]] static void raise_id_text(
    std::string_view id, std::string_view arg1, std::string_view arg2)
{
    ErrorRegisters& r = interp.error_registers;
    r.record = nullptr;
    r.id.assign(id);
    r.has_arg1 = arg1.data() != nullptr;
    r.has_arg2 = arg2.data() != nullptr;
    r.arg1.assign(arg1);
    r.arg2.assign(arg2);
    if (interp.error_capture_hook)
        interp.error_capture_hook();
    if (interp.error_trace_hook && std::getenv("K2_TRACE"))
        interp.error_trace_hook();
    if (interp.catch_depth == 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error_message_line().c_str());
        if (interp.error_where_hook)
            interp.error_where_hook();
        std::fflush(stderr);
        std::exit(1);
    }
    throw ErrorSignal {};
}

void error_raise(RaisedErrorId id, std::string_view arg1, std::string_view arg2)
{
    raise_id_text(error_id_row(id.id()).raised, arg1, arg2);
}

void error_raise_record(ErrorRecord* record)
{
    auto text = [](const char* t) { return t ? std::string_view(t) : std::string_view(); };
    const char* id = record->id ? record->id : "error";
    std::string first(text(record->args[0]));
    std::string second(text(record->args[1]));
    interp.error_registers.type_list.clear();
    if (interp.catch_depth > 0) {
        ErrorRegisters& r = interp.error_registers;
        r.id.assign(id);
        r.has_arg1 = record->args[0] != nullptr;
        r.has_arg2 = record->args[1] != nullptr;
        r.arg1 = first;
        r.arg2 = second;
        r.record = record;
        if (interp.error_capture_hook)
            interp.error_capture_hook();
        if (interp.error_trace_hook && std::getenv("K2_TRACE"))
            interp.error_trace_hook();
        throw ErrorSignal {};
    }
    raise_id_text(id, record->args[0] ? std::string_view(first) : std::string_view(),
        record->args[1] ? std::string_view(second) : std::string_view());
}

void error_raise_arg(
    std::string_view function_name, std::string_view arg_name, std::string_view type_list)
{
    // K2_ARG_DEBUG: a trace kept by design for finding which argument a script got wrong.
    if (std::getenv("K2_ARG_DEBUG"))
        std::fprintf(stderr, "[expect-arg] %.*s %.*s\n", int(function_name.size()),
            function_name.data(), int(arg_name.size()), arg_name.data());
    interp.error_registers.type_list.assign(type_list);
    error_raise(ErrorId::ExpectArg, function_name, arg_name);
}

void raise_interrupt()
{
    unwind_clear();
    throw InterruptSignal {};
}

void throw_value(const Value& value)
{
    if (interp.throw_depth == 0)
        error_raise(ErrorId::NoCatch);
    interp.thrown_value = value;
    throw ThrowSignal {};
}

namespace {

const char* copy_text(const std::string& text)
{
    char* copy = static_cast<char*>(memory_alloc_atomic(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void set_arg(ErrorRecord* record, int i, const std::string& text, ErrorArgKind kind)
{
    record->args[i] = copy_text(text);
    record->kinds[i] = kind;
}

// An argument kept as a word only when it was raised: a missing one stays absent (none),
// never a word with no name.
void set_word_arg(ErrorRecord* record, int i, const std::string& text, bool raised)
{
    if (raised)
        set_arg(record, i, text, ErrorArgKind::Word);
}

} // namespace

ErrorRecord* error_record_from_registers(Series* near)
{
    const ErrorRegisters& r = interp.error_registers;
    if (r.record) {
        ErrorRecord* raised = r.record;
        if (!raised->near)
            raised->near = near;
        interp.error_registers.type_list.clear();
        return raised;
    }
    auto* record = memory_new_record<ErrorRecord>();
    record->near = near;
    // error_raise stores only listed ids; the registers are public, so text from
    // elsewhere reports as a user error, as unlisted rows do.
    std::optional<ErrorId> id = error_id_find(r.id);
    ErrorArgRule rule = ErrorArgRule::Default;
    if (id) {
        const ErrorIdRow& row = error_id_row(*id);
        record->code = row.code;
        record->type = row.type;
        record->id = row.kept;
        rule = row.rule;
    } else {
        record->code = 800;
        record->type = "user";
        record->id = r.id.empty() ? "error" : copy_text(r.id);
    }
    switch (rule) {
    case ErrorArgRule::None:
        break;
    case ErrorArgRule::FirstWord:
        set_word_arg(record, 0, r.arg1, r.has_arg1);
        break;
    case ErrorArgRule::TwoWords:
        set_word_arg(record, 0, r.arg1, r.has_arg1);
        set_word_arg(record, 1, r.arg2, r.has_arg2);
        break;
    case ErrorArgRule::ExpectArg:
        set_word_arg(record, 0, r.arg1, r.has_arg1);
        set_word_arg(record, 1, r.arg2, r.has_arg2);
        if (!r.type_list.empty())
            set_arg(record, 2, r.type_list, ErrorArgKind::WordList);
        break;
    case ErrorArgRule::FirstString:
        set_arg(record, 0, r.arg1, ErrorArgKind::String);
        break;
    case ErrorArgRule::FirstFile:
        set_arg(record, 0, r.arg1, ErrorArgKind::File);
        break;
    case ErrorArgRule::Default:
        set_arg(record, 0, r.id, ErrorArgKind::String);
        set_arg(record, 1, r.arg1, ErrorArgKind::String);
        set_arg(record, 2, r.arg2, ErrorArgKind::String);
        break;
    }
    interp.error_registers.type_list.clear();
    return record;
}

} // namespace kelpo
