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
#include "host/registry.h"
#include "host/version.h"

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

// Options are read left to right; the first that acts ends the processing.
int run_command_line(int count, char** arguments)
{
    for (int i = 0; i < count; ++i) {
        const char* argument = arguments[i];
        bool has_next = i + 1 < count;
        if (std::strcmp(argument, "-s") == 0) {
            if (has_next)
                return kelpo::run_script_file(arguments[i + 1]) ? 0 : 1;
        } else if (std::strcmp(argument, "--do") == 0) {
            if (has_next)
                return kelpo::run_code(arguments[i + 1]) ? 0 : 1;
        } else if (std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0) {
            std::printf("KELPO/Vado %s (%s)\n", kelpo::VERSION, kelpo::BUILD_TAG);
            return 0;
        } else if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            print_usage();
            return 0;
        } else if (argument[0] != '-') {
            return kelpo::run_script_file(argument) ? 0 : 1;
        }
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
    std::printf(kelpo::BANNER_FORMAT, kelpo::VERSION, kelpo::BUILD_TAG);
    std::fflush(stdout);
    int status = 0;
    if (command_line->count == 0)
        kelpo::console_loop();
    else
        status = run_command_line(command_line->count, command_line->arguments);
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
    CommandLine command_line { argc - 1, argv + 1 };
    return kelpo::memory_run_with_stack(INTERPRETER_STACK, interpreter_main, &command_line);
}
