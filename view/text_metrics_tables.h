// view/text_metrics_tables.h: the advance widths of the text metrics model, generated
// once by scripts/gen_text_metrics.py into view/text_metrics_tables.cpp.
// Owns: the two tables, regular and bold: one row per size from 8 to 48, one byte per
// character from 32 to 126, in pixels.
// Uses: nothing.
#pragma once

#include <cstdint>

namespace kelpo {

constexpr int TEXT_METRICS_SIZE_MIN = 8;
constexpr int TEXT_METRICS_SIZE_MAX = 48;
constexpr int TEXT_METRICS_SIZES = TEXT_METRICS_SIZE_MAX - TEXT_METRICS_SIZE_MIN + 1;
constexpr int TEXT_METRICS_FIRST_CHARACTER = 32;
constexpr int TEXT_METRICS_CHARACTERS = 95;

extern const uint8_t text_advances_regular[TEXT_METRICS_SIZES][TEXT_METRICS_CHARACTERS];
extern const uint8_t text_advances_bold[TEXT_METRICS_SIZES][TEXT_METRICS_CHARACTERS];

} // namespace kelpo
