// ports/os_services.cpp: the rows of the operating-system natives (environment
// variables, starting programs). Their handlers come with the services themselves; until
// then a call raises native-not-implemented.

#include "ports/os_services.h"

namespace kelpo {

namespace {

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 269, "get-env", nullptr, R"(
        "Returns the value of an environment variable, or none when it is not set."
        var [string! any-word!]
    )" },
    { 270, "set-env", nullptr, R"(
        "Sets an environment variable and returns none."
        var [string! any-word!]
        value [string! none!]
    )" },
    { 271, "list-env", nullptr, R"(
        "Returns an empty block."
    )" },
    { 307, "launch", nullptr, R"(
        "Starts a new interpreter running a script; returns none."
        value [file! url! string! none!] "The script to run"
        /reboot "Kept for compatibility; has no effect"
        /uninstall "Starts with the uninstall option"
        /link "Kept for compatibility; has no effect"
        url [url!]
        /quit "Kept for compatibility; has no effect"
        /secure-cmd "Kept for compatibility; has no effect"
        /as-is "Passes the script name without quotes"
        /install "Starts with the install option"
    )" },
    { 308, "run", nullptr, R"(
        "Asks the host to open a file or URL with its usual program; returns none."
        file [file! url! string! none!]
        /as "Kept for compatibility; has no effect"
        suffix [file! string!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows os_services_natives = rows;

} // namespace kelpo
