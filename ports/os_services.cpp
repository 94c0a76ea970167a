// ports/os_services.cpp: the natives that hand work to the host system: environment
// variables (get-env, set-env, list-env) and starting programs (run, launch).
//
// Programs are started with posix_spawn and an argument vector, never through a shell,
// so a target's spaces, quotes and `$(...)` reach the child as plain bytes. Each child
// gets a small waiter thread that reaps it when it ends: a script that starts many
// programs leaves no zombies, and no signal handler of the whole process is changed.

#include "ports/os_services.h"

#include "core/errors.h"
#include "core/series.h"
#include "text/mold.h"
#include "text/script_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kelpo {

namespace {

// The program that opens a document or URL with its usual application.
constexpr const char* OPENER = "xdg-open";

// ---- starting programs -----------------------------------------------------------

void* reap_child(void* pid)
{
    int status = 0;
    waitpid(pid_t(reinterpret_cast<intptr_t>(pid)), &status, 0);
    return nullptr;
}

// Reaps [pid] in the background when it ends. The waiter holds no collector memory.
void reap_in_background(pid_t pid)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t waiter;
    if (pthread_create(&waiter, &attributes, reap_child, reinterpret_cast<void*>(intptr_t(pid)))
        != 0) {
        // No thread to wait in: the child is reaped when it has ended already.
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
    pthread_attr_destroy(&attributes);
}

// Starts [program] (searched on PATH when it holds no slash) with [arguments], which
// include the program name first. True when the child was started.
bool spawn_program(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> vector;
    for (const std::string& argument : arguments)
        vector.push_back(const_cast<char*>(argument.c_str()));
    vector.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    int failure = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, vector.data(), environ);
    if (failure != 0)
        return false;
    reap_in_background(pid);
    return true;
}

// The text of a target: a string, file or URL from its position, anything else formed.
// A NUL cannot travel in an argument, so a text holding one is refused.
std::string target_text(const Value& value)
{
    std::string text = is_any_string(value) ? text_of(value) : form_to_text(value);
    if (text.find('\0') != std::string::npos)
        error_raise("invalid-arg", text.substr(0, text.find('\0')));
    return text;
}

// Asks the opener to open [target]. A target starting with "-" is a relative name, never
// an option of the opener.
bool open_with_opener(const std::string& target)
{
    std::string argument = target.starts_with("-") ? "./" + target : target;
    return spawn_program(OPENER, { OPENER, argument });
}

// The interpreter's own executable, or its usual name when the system does not say.
std::string own_executable()
{
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "kelpo-view";
    return std::string(path, size_t(length));
}

// Splits [text] into arguments at blanks as a command line is: double quotes group
// blanks into one argument and are dropped. Nothing else is special.
std::vector<std::string> split_command_line(std::string_view text)
{
    std::vector<std::string> parts;
    std::string current;
    bool in_quotes = false;
    bool pending = false;
    for (char c : text) {
        if (c == '"') {
            in_quotes = !in_quotes;
            pending = true;
        } else if (!in_quotes && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            if (pending)
                parts.push_back(current);
            current.clear();
            pending = false;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending)
        parts.push_back(current);
    return parts;
}

// run file /as suffix: opens the target with its usual program, in the background.
void native_run(Value&, Args args)
{
    const Value& target = args[0];
    if (is_none(target))
        return;
    open_with_opener(target_text(target));
}

// launch value /reboot /uninstall /link url /quit /secure-cmd /as-is /install
enum LaunchSlot {
    LAUNCH_VALUE = 0,
    LAUNCH_UNINSTALL = 2,
    LAUNCH_QUIT = 5,
    LAUNCH_AS_IS = 7,
    LAUNCH_INSTALL = 8,
};

// Starts a new interpreter: the executable, its option, then -s and the script.
void native_launch(Value&, Args args)
{
    const Value& target = args[LAUNCH_VALUE];
    bool has_target = !is_none(target);
    std::string text = has_target ? target_text(target) : std::string();
    std::string executable = own_executable();
    std::vector<std::string> arguments { executable };
    if (args.given(LAUNCH_INSTALL))
        arguments.push_back("-i");
    else if (args.given(LAUNCH_UNINSTALL))
        arguments.push_back("-u");
    if (has_target) {
        arguments.push_back("-s");
        if (args.given(LAUNCH_AS_IS)) {
            for (std::string& part : split_command_line(text))
                arguments.push_back(std::move(part));
        } else {
            arguments.push_back(text);
        }
    }
    if (!spawn_program(executable, arguments))
        open_with_opener(has_target ? text : executable);
    if (args.given(LAUNCH_QUIT)) {
        std::fflush(stdout);
        std::exit(0);
    }
}

// ---- environment -----------------------------------------------------------------

// A variable name: a word's name or a string's text. The host cannot hold an empty
// name or one with "=" or a NUL, so those are refused rather than silently not set.
std::string variable_name(const Value& value)
{
    std::string name = is_word(value) ? std::string(value.word.symbol->view()) : target_text(value);
    if (name.empty() || name.find('=') != std::string::npos)
        error_raise("invalid-arg", name);
    return name;
}

void native_get_env(Value& result, Args args)
{
    std::string name = form_to_text(args[0]);
    if (name.find('\0') != std::string::npos)
        return;
    const char* value = std::getenv(name.c_str());
    if (value)
        result = make_string(value);
}

// set-env var value: an empty value removes the variable; none sets its formed text.
void native_set_env(Value&, Args args)
{
    std::string name = variable_name(args[0]);
    std::string value = target_text(args[1]);
    if (value.empty())
        unsetenv(name.c_str());
    else
        setenv(name.c_str(), value.c_str(), 1);
}

// list-env: each variable's name and value, one string each, in the host's order.
void native_list_env(Value& result, Args)
{
    result = make_block();
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view text(*entry);
        size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            continue;
        series_append_cell(result.series, make_string(text.substr(0, equals)));
        series_append_cell(result.series, make_string(text.substr(equals + 1)));
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 269, "get-env", native_get_env, R"(
        "Returns the value of an environment variable, or none when it is not set."
        var [string! any-word!]
    )" },
    { 270, "set-env", native_set_env, R"(
        "Sets an environment variable, or removes it when the value is empty; returns none."
        var [string! any-word!]
        value [string! none!]
    )" },
    { 271, "list-env", native_list_env, R"(
        "Returns the environment as a block of name and value strings."
    )" },
    { 307, "launch", native_launch, R"(
        "Starts a new interpreter running a script; returns none."
        value [file! url! string! none!] "The script to run"
        /reboot "Kept for compatibility; has no effect"
        /uninstall "Starts with the uninstall option"
        /link "Kept for compatibility; has no effect"
        url [url!]
        /quit "Ends this interpreter once the new one is started"
        /secure-cmd "Kept for compatibility; has no effect"
        /as-is "Splits the value into the script name and its arguments at blanks"
        /install "Starts with the install option"
    )" },
    { 308, "run", native_run, R"(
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
