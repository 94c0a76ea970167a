// host/native_table.cpp: the table of the themes' tables.
// Each theme file ends with its rows; this file lists the themes. Rows carry their own
// registry index, so a theme may hold natives from anywhere in the registry order; the
// indices must cover 0 .. count - 1 exactly once, which is checked when the table is
// first read (a gap or a clash is a build fault, reported at once).

#include "host/native_table.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kelpo {

// clang-format off
#define KELPO_NATIVE_THEMES(X)                                                                   \
    X(output_natives) X(arithmetic_natives) X(math_function_natives) X(compare_natives)          \
    X(logic_natives) X(series_access_natives) X(series_modify_natives) X(series_text_natives)    \
    X(search_natives) X(sort_natives) X(set_natives) X(series_loops_natives)                     \
    X(convert_natives) X(type_natives) X(control_natives) X(loop_natives)                        \
    X(exception_natives) X(function_natives) X(binding_natives) X(object_natives)                \
    X(evaluation_natives) X(loading_natives) X(collect_natives) X(parse_natives)                 \
    X(encoding_natives) X(checksum_natives) X(compression_natives) X(date_natives)               \
    X(file_natives) X(file_names_natives) X(port_natives) X(port_open_natives)                   \
    X(os_services_natives) X(graphics_natives) X(view_natives) X(console_natives)                \
    X(registry_natives)
// clang-format on

#define KELPO_DECLARE_THEME(theme) extern const NativeRows theme;
KELPO_NATIVE_THEMES(KELPO_DECLARE_THEME)
#undef KELPO_DECLARE_THEME

namespace {

[[noreturn]] void table_fault(const char* what, const NativeRow& row)
{
    std::fprintf(stderr, "native table: %s at index %d (%s)\n", what, row.index, row.name);
    std::abort();
}

// The rows in registry order, built once.
const std::vector<const NativeRow*>& registry()
{
    static const std::vector<const NativeRow*> rows = [] {
#define KELPO_LIST_THEME(theme) theme,
        const NativeRows themes[] = { KELPO_NATIVE_THEMES(KELPO_LIST_THEME) };
#undef KELPO_LIST_THEME
        size_t count = 0;
        for (NativeRows theme : themes)
            count += theme.size();
        std::vector<const NativeRow*> ordered(count, nullptr);
        for (NativeRows theme : themes) {
            for (const NativeRow& row : theme) {
                if (row.index < 0 || size_t(row.index) >= count)
                    table_fault("index past the last row", row);
                if (ordered[row.index])
                    table_fault("index taken twice", row);
                ordered[row.index] = &row;
            }
        }
        return ordered;
    }();
    return rows;
}

} // namespace

int native_count()
{
    return int(registry().size());
}

const NativeRow* native_row(int index)
{
    const auto& rows = registry();
    if (index < 0 || size_t(index) >= rows.size())
        return nullptr;
    return rows[index];
}

} // namespace kelpo
