// host/main.cpp: the entry point of kelpo-view: boot, banner, then the command line
// or the console. The interpreter runs on a thread with a large stack so that deep
// recursion in scripts reaches the evaluator's own guard, never the host's limit.
// It has no header: main is all it defines, and it is built into kelpo-view alone.

#include "core/memory.h"
#include "core/stack_guard.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "host/boot.h"
#include "host/console.h"
#include "host/interrupt.h"
#include "host/registry.h"
#include "host/script_runner.h"
#include "host/version.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t INTERPRETER_STACK = size_t(256) << 20;

struct CommandLine {
    int count;
    char** arguments;
};

void print_usage()
{
    std::printf("Usage: kelpo-view [options] [script]\n"
                "  -s file   run script\n"
                "  -q        quiet\n"
                "  --do code run code\n");
}

bool is(const char* argument, const char* option)
{
    return std::strcmp(argument, option) == 0;
}

// What the command line asks for, and where the script's own arguments start.
enum class Action { Nothing, Script, Code, Version, Help };
struct Plan {
    Action action = Action::Nothing;
    const char* target = nullptr; // the script file or the code
    int rest = 0; // arguments from here on belong to the script
    bool quiet = false; // a -q before the script or code: no banner
};

// Options are read left to right; the first that acts ends the processing. A name that
// does not start with "-", or "-" alone (standard input), is the script.
Plan read_command_line(int count, char** arguments)
{
    bool quiet = false;
    for (int i = 0; i < count; ++i) {
        const char* argument = arguments[i];
        bool has_next = i + 1 < count;
        if (is(argument, "-s") || is(argument, "--do")) {
            if (has_next)
                return { is(argument, "-s") ? Action::Script : Action::Code, arguments[i + 1],
                    i + 2, quiet };
        } else if (is(argument, "-v") || is(argument, "--version")) {
            return { Action::Version };
        } else if (is(argument, "-h") || is(argument, "--help")) {
            return { Action::Help };
        } else if (is(argument, "-q") || is(argument, "--quiet")) {
            quiet = true;
        } else if (argument[0] != '-' || argument[1] == 0) {
            return { Action::Script, argument, i + 1, quiet };
        }
    }
    return {};
}

int run_plan(const Plan& plan, const CommandLine& command_line)
{
    kelpo::set_script_arguments(
        command_line.arguments + plan.rest, std::max(command_line.count - plan.rest, 0));
    switch (plan.action) {
    case Action::Script:
        return int(kelpo::run_script_file(plan.target));
    case Action::Code:
        return int(kelpo::run_code(plan.target));
    case Action::Version:
        std::printf("KELPO/Vado %s (%s)\n", kelpo::VERSION, kelpo::BUILD_TAG);
        return 0;
    case Action::Help:
        print_usage();
        return 0;
    case Action::Nothing:
        return 0;
    }
    return 0;
}

int interpreter_main(void* raw)
{
    auto* command_line = static_cast<CommandLine*>(raw);
    kelpo::stack_guard_init(INTERPRETER_STACK);
    kelpo::eval_init();
    kelpo::set_native_resolver(kelpo::find_native, kelpo::native_binding);
    kelpo::boot_core();
    kelpo::boot_scripts();
    Plan plan = read_command_line(command_line->count, command_line->arguments);
    bool runs = plan.action == Action::Script || plan.action == Action::Code;
    if (!(plan.quiet && runs)) {
        std::printf(kelpo::BANNER_FORMAT, kelpo::VERSION, kelpo::BUILD_TAG);
        std::fflush(stdout);
    }
    int status = 0;
    kelpo::interrupt_install(command_line->count == 0);
    if (command_line->count == 0)
        kelpo::console_loop();
    else
        status = run_plan(plan, *command_line);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "** Script error: cannot-write standard output\n");
        status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    kelpo::memory_init();
    kelpo::interrupt_block_here();
    CommandLine command_line { argc - 1, argv + 1 };
    return kelpo::memory_run_with_stack(INTERPRETER_STACK, interpreter_main, &command_line);
}
