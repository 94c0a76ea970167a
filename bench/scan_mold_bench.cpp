// bench/scan_mold_bench.cpp: scanning and molding speed over a generated ~10 MB source.
// Prints MB/s for each; run with `build/kelpo_scan_mold_bench`.

#include "core/memory.h"
#include "core/series.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// A source text mixing every common literal form, about [bytes] long.
std::string generate_source(size_t bytes)
{
    // The five lines are appended in turn, so the text ends at the first whole line that brings it
    // to [bytes] or past it; the overshoot is always less than one line.
    static const char* lines[] = {
        "print-value: func [value /into target [block!]] [either into [append target value] [print "
        "value]]\n",
        "data: [1 2.5 $3.75 10:30 1-Jan-2000/10:00 \"text with ^\"quotes^\"\" #{DEADBEEF} "
        "%file.txt]\n",
        "point: 10x20 color: 255.128.0 mail: someone@example.com site: "
        "http://example.com/path?q=1\n",
        "{a braced string\nthat runs over lines} <tag attr=\"1\"> #issue 'lit-word :get-word "
        "/refinement\n",
        "nested: [[a b [c d (e f)]] obj/field/3 :get/path 'lit/path set/path: 1]\n",
    };
    std::string text;
    // Every line here is under 200 bytes, so the final size fits this reservation and the loop
    // never reallocates while the text is being built.
    text.reserve(bytes + 200);
    for (size_t i = 0; text.size() < bytes; ++i)
        text += lines[i % 5];
    return text;
}

// Uses the steady clock, so a change to the wall clock during a run cannot skew a timing.
double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    // Sets up the memory layer before scan_text or mold_to_string is called.
    kelpo::memory_init();
    // 10 << 20 is 10,485,760 bytes. Each "MB" printed below is a unit of 1 << 20 bytes, so this
    // source reports as about 10.0.
    std::string source = generate_source(10 << 20);
    double megabytes = double(source.size()) / (1 << 20);

    auto start = std::chrono::steady_clock::now();
    kelpo::Value block = kelpo::scan_text(source);
    double scan_time = seconds_since(start);

    start = std::chrono::steady_clock::now();
    kelpo::Value text = kelpo::mold_to_string(block, kelpo::MoldMode::Mold);
    double mold_time = seconds_since(start);
    // Mold's rate is measured against the length of its own result series, not the source size,
    // because molded text can be longer or shorter than what was scanned.
    double molded_megabytes = double(text.series->length) / (1 << 20);

    std::printf(
        "scan: %.1f MB in %.3f s, %.1f MB/s\n", megabytes, scan_time, megabytes / scan_time);
    std::printf("mold: %.1f MB in %.3f s, %.1f MB/s\n", molded_megabytes, mold_time,
        molded_megabytes / mold_time);
    return 0;
}
