// fuzz/eval_fuzzer.cpp: the evaluator on random token streams. The bytes are scanned
// and the block is evaluated in the global context, within the sandbox, with every loop
// capped at a few hundred rounds and the whole input at a CPU budget; then the result
// is molded, which reaches every kind of value a script can make.

#include "core/context.h"
#include "eval/eval.h"
#include "fuzz/harness.h"
#include "text/mold.h"
#include "text/scanner.h"

using namespace kelpo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::run_input([&] {
        Value block = scan_text(std::string_view(reinterpret_cast<const char*>(data), size));
        Value result = eval_block(block, global_context);
        form_to_text(result, MoldMode::Mold);
    });
    return 0;
}
