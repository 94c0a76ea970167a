// core/common_words.h: the names the interpreter itself looks up, written once.
// Owns: KELPO_COMMON_WORDS, their Symbol records and the words:: pointers to them.
// The records are constant data, adopted by the symbol table when it is made, so
// interning any of these names answers the same record and nothing has to run first:
// code compares words::self by pointer and never hashes the text.
// Uses: core/symbol.h.
#pragma once

#include "core/symbol.h"

#include <string_view>

namespace kelpo {

// The fields of a native port, in their fixed order: the port model makes them, mold
// writes them in this order.
#define KELPO_PORT_FIELD_WORDS(X)                                                                  \
    X(scheme, "scheme")                                                                            \
    X(host, "host")                                                                                \
    X(port_id, "port-id")                                                                          \
    X(user, "user")                                                                                \
    X(pass, "pass")                                                                                \
    X(target, "target")                                                                            \
    X(path, "path")                                                                                \
    X(proxy, "proxy")                                                                              \
    X(access, "access")                                                                            \
    X(allow, "allow")                                                                              \
    X(buffer_size, "buffer-size")                                                                  \
    X(limit, "limit")                                                                              \
    X(handler, "handler")                                                                          \
    X(status, "status")                                                                            \
    X(size, "size")                                                                                \
    X(date, "date")                                                                                \
    X(url, "url")                                                                                  \
    X(sub_port, "sub-port")                                                                        \
    X(locals, "locals")                                                                            \
    X(state, "state")                                                                              \
    X(timeout, "timeout")                                                                          \
    X(local_ip, "local-ip")                                                                        \
    X(local_service, "local-service")                                                              \
    X(remote_service, "remote-service")                                                            \
    X(last_remote_service, "last-remote-service")                                                  \
    X(direction, "direction")                                                                      \
    X(key, "key")                                                                                  \
    X(strength, "strength")                                                                        \
    X(algorithm, "algorithm")                                                                      \
    X(block_chaining, "block-chaining")                                                            \
    X(init_vector, "init-vector")                                                                  \
    X(padding, "padding")                                                                          \
    X(async_modes, "async-modes")                                                                  \
    X(remote_ip, "remote-ip")                                                                      \
    X(local_port, "local-port")                                                                    \
    X(remote_port, "remote-port")                                                                  \
    X(backlog, "backlog")                                                                          \
    X(device, "device")                                                                            \
    X(speed, "speed")                                                                              \
    X(data_bits, "data-bits")                                                                      \
    X(parity, "parity")                                                                            \
    X(stop_bits, "stop-bits")                                                                      \
    X(rts_cts, "rts-cts")                                                                          \
    X(user_data, "user-data")                                                                      \
    X(awake, "awake")

// Every common word, the port fields first. Names are lower case (each record is its
// own folded twin) and appear once; both are checked when the table is built.
#define KELPO_COMMON_WORDS(X)                                                                      \
    KELPO_PORT_FIELD_WORDS(X)                                                                      \
    X(self, "self")                                                                                \
    X(system, "system")                                                                            \
    X(options, "options")                                                                          \
    X(binary_base, "binary-base")                                                                  \
    X(script, "script")                                                                            \
    X(port_flag, "__port")                                                                         \
    X(port_kind, "__kind")                                                                         \
    X(port_sys, "__sys")                                                                           \
    X(port_socket, "__sock")                                                                       \
    X(misc, "misc")                                                                                \
    X(data, "data")                                                                                \
    X(year, "year")                                                                                \
    X(month, "month")                                                                              \
    X(day, "day")                                                                                  \
    X(time, "time")                                                                                \
    X(weekday, "weekday")                                                                          \
    X(yearday, "yearday")                                                                          \
    X(zone, "zone")                                                                                \
    X(hour, "hour")                                                                                \
    X(minute, "minute")                                                                            \
    X(second, "second")                                                                            \
    X(x, "x")                                                                                      \
    X(y, "y")                                                                                      \
    X(width, "width")                                                                              \
    X(height, "height")

// Position of each common word's record, in list order.
namespace common_word_index {
// An unnamed enum inside its own namespace gives plain ints that double as array positions and
// symbol ids. Names such as data, time or x stay out of the kelpo namespace. The port fields come
// first, so they take 0 to 44; self is 45 and height is 69.
enum : int {
#define KELPO_COMMON_WORD_INDEX(name, text) name,
    KELPO_COMMON_WORDS(KELPO_COMMON_WORD_INDEX)
#undef KELPO_COMMON_WORD_INDEX
};
} // namespace common_word_index

// Each listed word expands to "+1", so a count is written as 0 +1 +1 ... and stays a constant
// expression. No extra enumerator has to sit at the end of the enum.
#define KELPO_COMMON_WORD_ONE(name, text) +1
// 45 port fields plus 25 other words gives 70.
constexpr int COMMON_WORD_COUNT = 0 KELPO_COMMON_WORDS(KELPO_COMMON_WORD_ONE);
// The port fields alone give 45. Because they lead the list, indexes below this count are exactly
// the port field records.
constexpr int PORT_FIELD_COUNT = 0 KELPO_PORT_FIELD_WORDS(KELPO_COMMON_WORD_ONE);
#undef KELPO_COMMON_WORD_ONE

// The records, in list order; ids 0 .. COMMON_WORD_COUNT - 1.
extern Symbol common_word_symbols[COMMON_WORD_COUNT];

// words::self, words::port_flag, ...: the symbol of each common word.
namespace words {
// The address of an element of a global array is a constant, so each pointer is known at compile
// time. Being inline, it is one definition across every file that includes this header. Code can
// test a symbol with == against words::name without any lookup.
#define KELPO_COMMON_WORD_POINTER(name, text)                                                      \
    inline constexpr Symbol* name = &common_word_symbols[common_word_index::name];
// One pointer per word, named after its enum entry. For example, words::port_flag is
// &common_word_symbols[50], the "__port" record that context_is_port looks up.
KELPO_COMMON_WORDS(KELPO_COMMON_WORD_POINTER)
#undef KELPO_COMMON_WORD_POINTER
} // namespace words

// The symbol of port field [i], 0 <= i < PORT_FIELD_COUNT, in the fixed field order.
inline Symbol* port_field_word(int i)
{
    // Indexes the records directly, with no range check: i = 0 gives scheme and i = 44 gives
    // awake. Keeping i below PORT_FIELD_COUNT is up to the caller.
    return &common_word_symbols[i];
}

} // namespace kelpo
