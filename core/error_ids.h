// core/error_ids.h: every error id the interpreter raises, written once.
// A row: enum name, the raised id, then how `try` reports it: code, type, the id the
// error! value keeps, and what becomes of the raised arguments (ErrorArgRule).
// Error! values a script makes carry ids of their own and need no row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelpo {

// What an error! value made by `try` keeps of the raised arguments.
enum class ErrorArgRule : uint8_t {
    None, // nothing
    FirstWord, // arg1 as a word
    TwoWords, // arg1 and arg2 as words
    ExpectArg, // the two names as words, then the accepted types as a word list
    FirstString, // arg1 as a string
    FirstFile, // arg1 as a file
    Default, // the raised id, arg1 and arg2 as strings
};

// Ids with no category of their own report as user errors, code 800, keeping the
// raised id and all arguments; their rows say so.
// clang-format off
#define KELPO_ERROR_IDS(X)                                                                                  \
    X(Invalid,              "invalid",                200, "syntax", "invalid",                Default)     \
    X(Missing,              "missing",                201, "syntax", "missing",                Default)     \
    X(Unexpected,           "unexpected",             202, "syntax", "unexpected",             Default)     \
    X(NotDefined,           "not-defined",            300, "script", "no-value",               FirstWord)   \
    X(OutOfRange,           "out-of-range",           300, "script", "out-of-range",           Default)     \
    X(NoArg,                "no-arg",                 302, "script", "no-arg",                 Default)     \
    X(ExpectArg,            "expect-arg",             303, "script", "expect-arg",             ExpectArg)   \
    X(InvalidArg,           "invalid-arg",            305, "script", "invalid-arg",            FirstWord)   \
    X(NoField,              "no-field",               305, "script", "no-field",               Default)     \
    X(NoRefine,             "no-refine",              310, "script", "no-refine",              TwoWords)    \
    X(CannotUse,            "cannot-use",             312, "script", "cannot-use",             TwoWords)    \
    X(PastEnd,              "past-end",               315, "script", "past-end",               None)        \
    X(DivideByZero,         "divide-by-zero",         400, "math",   "zero-divide",            None)        \
    X(CannotOpen,           "cannot-open",            500, "access", "cannot-open",            FirstString) \
    X(InvalidSpec,          "invalid-spec",           505, "access", "invalid-spec",           FirstString) \
    X(NoHeader,             "no-header",              506, "access", "no-header",              FirstString) \
    X(CannotSave,           "cannot-save",            507, "access", "cannot-save",            FirstString) \
    X(NoDelete,             "no-delete",              510, "access", "no-delete",              FirstFile)   \
    X(NoMakeDir,            "no-make-dir",            510, "access", "no-make-dir",            FirstString) \
    X(NoRename,             "no-rename",              511, "access", "no-rename",              FirstFile)   \
    X(CannotConnect,        "cannot-connect",         500, "access", "cannot-connect",         FirstString) \
    X(NoData,               "no-data",                500, "access", "no-data",                None)        \
    X(CannotSend,           "cannot-send",            500, "access", "cannot-send",            FirstString) \
    X(InvalidPath,          "invalid-path",           800, "user",   "invalid-path",           Default)     \
    X(InvalidAction,        "invalid-action",         800, "user",   "invalid-action",         Default)     \
    X(NativeNotImplemented, "native-not-implemented", 800, "user",   "native-not-implemented", Default)     \
    X(NoCatch,              "no-catch",               800, "user",   "no-catch",               Default)     \
    X(CannotWrite,          "cannot-write",           800, "user",   "cannot-write",           Default)     \
    X(NoMemory,             "no-memory",              800, "user",   "no-memory",              Default)     \
    X(StackOverflow,        "stack-overflow",         800, "user",   "stack-overflow",         Default)     \
    X(FuzzDisarmed,         "fuzz-disarmed",          800, "user",   "fuzz-disarmed",          Default)
// clang-format on

enum class ErrorId : uint8_t {
#define KELPO_ERROR_ID_NAME(name, raised, code, type, kept, rule) name,
    KELPO_ERROR_IDS(KELPO_ERROR_ID_NAME)
#undef KELPO_ERROR_ID_NAME
};

struct ErrorIdRow {
    std::string_view raised;
    int32_t code;
    const char* type;
    const char* kept;
    ErrorArgRule rule;
};

inline constexpr ErrorIdRow error_id_rows[] = {
#define KELPO_ERROR_ID_ROW(name, raised, code, type, kept, rule)                                   \
    { raised, code, type, kept, ErrorArgRule::rule },
    KELPO_ERROR_IDS(KELPO_ERROR_ID_ROW)
#undef KELPO_ERROR_ID_ROW
};

constexpr const ErrorIdRow& error_id_row(ErrorId id)
{
    return error_id_rows[size_t(id)];
}

// The id raised as [text]; empty when no row raises it.
constexpr std::optional<ErrorId> error_id_find(std::string_view text)
{
    for (size_t i = 0; i < std::size(error_id_rows); ++i)
        if (error_id_rows[i].raised == text)
            return ErrorId(i);
    return std::nullopt;
}

// A raised id found twice would hide the second row.
constexpr bool error_ids_round_trip()
{
    for (size_t i = 0; i < std::size(error_id_rows); ++i)
        if (error_id_find(error_id_rows[i].raised) != ErrorId(i))
            return false;
    return true;
}
static_assert(error_ids_round_trip(), "each raised id appears in one row of KELPO_ERROR_IDS");

} // namespace kelpo
