// core/errors.cpp: errors leave by C++ exception, so destructors of the frames they
// cross run and containers on the stack stay sound.

#include "core/errors.h"

#include <cstdio>
#include <cstdlib>

namespace kelpo {

ErrorRegisters error_registers;

static int catch_depth = 0;

int error_catch_depth()
{
    return catch_depth;
}

ErrorCatchPoint::ErrorCatchPoint()
    : saved_depth_(catch_depth)
{
    ++catch_depth;
}

ErrorCatchPoint::~ErrorCatchPoint()
{
    catch_depth = saved_depth_;
}

std::string error_message_line()
{
    const ErrorRegisters& r = error_registers;
    return "** Script error: " + r.id + " " + r.arg1 + " " + r.arg2;
}

void error_raise(std::string_view id, std::string_view arg1, std::string_view arg2)
{
    ErrorRegisters& r = error_registers;
    r.id.assign(id);
    r.has_arg1 = arg1.data() != nullptr;
    r.has_arg2 = arg2.data() != nullptr;
    r.arg1.assign(arg1);
    r.arg2.assign(arg2);
    if (catch_depth == 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error_message_line().c_str());
        std::exit(1);
    }
    throw ErrorSignal {};
}

void error_raise_arg(std::string_view function_name, std::string_view arg_name,
                     std::string_view type_list)
{
    if (std::getenv("K2_ARG_DEBUG"))
        std::fprintf(stderr, "[expect-arg] %.*s %.*s\n", int(function_name.size()),
                     function_name.data(), int(arg_name.size()), arg_name.data());
    error_registers.type_list.assign(type_list);
    error_raise("expect-arg", function_name, arg_name);
}

} // namespace kelpo
