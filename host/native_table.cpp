// host/native_table.cpp: the table of the themes' tables.
// Each theme file ends with its rows; this file lists the themes. Rows carry their own
// registry index, so a theme may hold natives from anywhere in the registry order; the
// indices must cover 0 .. count - 1 exactly once, which is checked when the table is
// first read (a gap or a clash is a build fault, reported at once).

#include "host/native_table.h"

#include "graphics/graphics_natives.h"
#include "host/console_natives.h"
#include "host/registry_natives.h"
#include "natives/compare.h"
#include "natives/control.h"
#include "natives/convert.h"
#include "natives/dates.h"
#include "natives/encoding.h"
#include "natives/evaluation.h"
#include "natives/exceptions.h"
#include "natives/loading.h"
#include "natives/math.h"
#include "natives/output.h"
#include "natives/parse.h"
#include "natives/search.h"
#include "natives/series_access.h"
#include "natives/series_modify.h"
#include "ports/file_names.h"
#include "ports/files.h"
#include "ports/os_services.h"
#include "ports/port_open.h"
#include "ports/ports.h"
#include "view/view_natives.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kelpo {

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
        // The themes, each declared in the header of its files.
        const NativeRows themes[] = {
            output_natives,
            arithmetic_natives,
            math_function_natives,
            compare_natives,
            logic_natives,
            series_access_natives,
            series_modify_natives,
            series_text_natives,
            search_natives,
            sort_natives,
            set_natives,
            series_loops_natives,
            convert_natives,
            type_natives,
            control_natives,
            loop_natives,
            exception_natives,
            function_natives,
            binding_natives,
            object_natives,
            evaluation_natives,
            loading_natives,
            collect_natives,
            parse_natives,
            encoding_natives,
            checksum_natives,
            compression_natives,
            date_natives,
            file_natives,
            file_names_natives,
            port_natives,
            port_open_natives,
            os_services_natives,
            graphics_natives,
            view_natives,
            text_metrics_natives,
            requester_natives,
            console_natives,
            registry_natives,
        };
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
