// host/native_table.cpp: the whole library of natives on a few screens.
// A row's position is the native's index: records store it and calls dispatch on it, so
// rows are only ever appended. The arg-specs give argument and refinement names in the
// order the handlers read their slots; the boot scripts declare most natives again with
// typed, documented specs in the same order.

#include "host/native_table.h"

#include "host/console_natives.h"
#include "host/registry_natives.h"
#include "natives/control.h"
#include "natives/convert.h"
#include "natives/encoding.h"
#include "natives/exceptions.h"
#include "natives/math.h"
#include "natives/natives.h"
#include "natives/output.h"
#include "natives/parse.h"
#include "natives/search.h"
#include "natives/series_access.h"
#include "natives/series_modify.h"
#include "ports/file_names.h"
#include "ports/files.h"
#include "ports/ports.h"

namespace kelpo {

const NativeEntry native_table[NATIVE_COUNT] = {
    { "print", "value", native_print }, // 0
    { "prin", "value", native_prin }, // 1
    { "probe", "value", native_probe }, // 2
    { "add", "value1 value2", native_add }, // 3
    { "subtract", "value1 value2", native_subtract }, // 4
    { "multiply", "value1 value2", native_multiply }, // 5
    { "divide", "value1 value2", native_divide }, // 6
    { "remainder", "value1 value2", native_remainder }, // 7
    { "power", "value1 value2", native_power }, // 8
    { "negate", "number", native_negate }, // 9
    { "absolute", "value", native_absolute }, // 10
    { "minimum", "value1 value2", native_minimum }, // 11
    { "maximum", "value1 value2", native_maximum }, // 12
    { "round", "n /even /down /half-down /floor /ceiling /half-ceiling /to scale", native_round }, // 13
    { "square-root", "value", native_square_root }, // 14
    { "exp", "value", native_exp }, // 15
    { "log-e", "value", native_log_e }, // 16
    { "log-10", "value", native_log_10 }, // 17
    { "log-2", "value", native_log_2 }, // 18
    { "sine", "value /radians", native_sine }, // 19
    { "cosine", "value /radians", native_cosine }, // 20
    { "tangent", "value /radians", native_tangent }, // 21
    { "random", "value /seed /secure /only", native_random }, // 22
    { "random/seed", "value", native_random_seed }, // 23
    { "even?", "number", native_even_q }, // 24
    { "odd?", "number", native_odd_q }, // 25
    { "zero?", "number", native_zero_q }, // 26
    { "positive?", "number", native_positive_q }, // 27
    { "negative?", "number", native_negative_q }, // 28
    { "equal?", "value1 value2", native_equal_q }, // 29
    { "not-equal?", "value1 value2", native_not_equal_q }, // 30
    { "lesser?", "value1 value2", native_lesser_q }, // 31
    { "greater?", "value1 value2", native_greater_q }, // 32
    { "lesser-or-equal?", "value1 value2", native_lesser_or_equal_q }, // 33
    { "greater-or-equal?", "value1 value2", native_greater_or_equal_q }, // 34
    { "same?", "value1 value2", native_same_q }, // 35
    { "strict-equal?", "value1 value2", native_strict_equal_q }, // 36
    { "strict-not-equal?", "value1 value2", native_strict_not_equal_q }, // 37
    { "not", "value", native_not }, // 38
    { "and~", "value1 value2", native_and_t }, // 39
    { "or~", "value1 value2", native_or_t }, // 40
    { "xor~", "value1 value2", native_xor_t }, // 41
    { "first", "value", native_port_first }, // 42
    { "second", "value", native_second }, // 43
    { "third", "value", native_third }, // 44
    { "fourth", "value", native_fourth }, // 45
    { "fifth", "value", native_fifth }, // 46
    { "last", "value", native_last }, // 47
    { "length?", "series", native_port_length_q }, // 48
    { "pick", "value index", native_pick }, // 49
    { "poke", "value index data", native_poke }, // 50
    { "head", "series", native_head }, // 51
    { "tail", "series", native_tail }, // 52
    { "next", "series", native_next }, // 53
    { "back", "series", native_back }, // 54
    { "skip", "series offset", native_skip }, // 55
    { "at", "series index", native_at }, // 56
    { "index?", "series", native_index_q }, // 57
    { "head?", "series", native_head_q }, // 58
    { "tail?", "series", native_tail_q }, // 59
    { "append", "series value", native_append }, // 60
    { "insert", "series value /part range /only /dup count", native_port_insert }, // 61
    { "remove", "series /part range", native_remove }, // 62
    { "clear", "series", native_clear }, // 63
    { "copy", "value /part range /deep", native_port_copy }, // 64
    { "reverse", "value /part range", native_reverse }, // 65
    { "find",
        "series value /part range /only /case /any /with wild /skip size /match /tail /last "
        "/reverse",
        native_find }, // 66
    { "select", "series value /part range /only /case /any /with wild /skip size", native_select }, // 67
    { "sort", "series /case /skip size /compare comparator /part length /all /reverse",
        native_sort }, // 68
    { "unique", "set /case /skip size", native_unique }, // 69
    { "uppercase", "string /part range", native_uppercase }, // 70
    { "lowercase", "string /part range", native_lowercase }, // 71
    { "empty?", "series", native_empty_q }, // 72
    { "trim", "series /head /tail /auto /lines /all /with str", native_trim }, // 73
    { "split", "series delimiter", native_split }, // 74
    { "join", "block", native_join }, // 75
    { "replace", "series search replace", native_replace }, // 76
    { "enbase", "value /base base-value", native_enbase }, // 77
    { "debase", "value /base base-value", native_debase }, // 78
    { "to-integer", "value", native_to_integer }, // 79
    { "to-decimal", "value", native_to_decimal }, // 80
    { "to-string", "value", native_to_string }, // 81
    { "to-block", "value", native_to_block }, // 82
    { "to-binary", "value", native_to_binary }, // 83
    { "to-char", "value", native_to_char }, // 84
    { "to-logic", "value", native_to_logic }, // 85
    { "to-word", "value", native_to_word }, // 86
    { "to-lit-word", "value", native_to_lit_word }, // 87
    { "to-set-word", "value", native_to_set_word }, // 88
    { "to-get-word", "value", native_to_get_word }, // 89
    { "to-refinement", "value", native_to_refinement }, // 90
    { "to-file", "value", native_to_file }, // 91
    { "to-tuple", "value", native_to_tuple }, // 92
    { "to-pair", "value", native_to_pair }, // 93
    { "to-hex", "value", native_to_hex }, // 94
    { "size-text", "face", nullptr }, // 95
    { "draw", "spec commands", nullptr }, // 96
    { "local-request-file", "parms", nullptr }, // 97
    { "request-file", "/title title-line /file name /filter filt /keep /only /path /save",
        nullptr }, // 98
    { "to-hash", "value", native_to_hash }, // 99
    { "to-list", "value", native_to_list }, // 100
    { "to-map", "value", native_to_map }, // 101
    { "to-typeset", "value", native_to_hash }, // 102
    { "to-path", "value", native_to_path }, // 103
    { "to-set-path", "value", native_to_set_path }, // 104
    { "to-get-path", "value", native_to_get_path }, // 105
    { "to-lit-path", "value", native_to_lit_path }, // 106
    { "to-datatype", "value", native_to_datatype }, // 107
    { "to-date", "value", native_to_date }, // 108
    { "to-time", "value", native_to_time }, // 109
    { "to-money", "value", native_to_money }, // 110
    { "to-email", "value", native_to_email }, // 111
    { "to-url", "value", native_to_url }, // 112
    { "to-tag", "value", native_to_tag }, // 113
    { "to-issue", "value", native_to_issue }, // 114
    { "to-object", "value", native_to_object }, // 115
    { "to-paren", "value", native_to_paren }, // 116
    { "to-bitset", "value", native_to_bitset }, // 117
    { "type?", "value /word", native_type_q }, // 118
    { "integer?", "value", native_integer_q }, // 119
    { "decimal?", "value", native_decimal_q }, // 120
    { "number?", "value", native_number_q }, // 121
    { "string?", "value", native_string_q }, // 122
    { "block?", "value", native_block_q }, // 123
    { "paren?", "value", native_paren_q }, // 124
    { "word?", "value", native_word_q }, // 125
    { "object?", "value", native_object_q }, // 126
    { "function?", "value", native_function_q }, // 127
    { "none?", "value", native_none_q }, // 128
    { "logic?", "value", native_logic_q }, // 129
    { "char?", "value", native_char_q }, // 130
    { "pair?", "value", native_pair_q }, // 131
    { "tuple?", "value", native_tuple_q }, // 132
    { "binary?", "value", native_binary_q }, // 133
    { "file?", "value", native_file_q }, // 134
    { "error?", "value", native_error_q }, // 135
    { "datatype?", "value", native_datatype_q }, // 136
    { "native?", "value", native_native_q }, // 137
    { "op?", "value", native_op_q }, // 138
    { "any-string?", "value", native_any_string_q }, // 139
    { "any-block?", "value", native_any_block_q }, // 140
    { "any-function?", "value", native_any_function_q }, // 141
    { "series?", "value", native_series_q }, // 142
    { "image?", "value", native_image_q }, // 143
    { "set-word?", "value", native_set_word_q }, // 144
    { "get-word?", "value", native_get_word_q }, // 145
    { "lit-word?", "value", native_lit_word_q }, // 146
    { "refinement?", "value", native_refinement_q }, // 147
    { "url?", "value", native_url_q }, // 148
    { "email?", "value", native_email_q }, // 149
    { "path?", "value", native_path_q }, // 150
    { "set-path?", "value", native_set_path_q }, // 151
    { "get-path?", "value", native_get_path_q }, // 152
    { "lit-path?", "value", native_lit_path_q }, // 153
    { "issue?", "value", native_issue_q }, // 154
    { "tag?", "value", native_tag_q }, // 155
    { "time?", "value", native_time_q }, // 156
    { "date?", "value", native_date_q }, // 157
    { "money?", "value", native_money_q }, // 158
    { "vector?", "value", native_vector_q }, // 159
    { "bitset?", "value", native_bitset_q }, // 160
    { "unset?", "value", native_unset_q }, // 161
    { "hash?", "value", native_hash_q }, // 162
    { "list?", "value", native_list_q }, // 163
    { "symbol?", "value", native_symbol_q }, // 164
    { "any-word?", "value", native_any_word_q }, // 165
    { "any-path?", "value", native_any_path_q }, // 166
    { "event?", "value", native_event_q }, // 167
    { "port?", "value", native_port_q }, // 168
    { "value?", "value", native_value_q }, // 169
    { "any", "block", native_any }, // 170
    { "all", "block", native_all }, // 171
    { "do", "value /args arg /next", native_do }, // 172
    { "if", "condition then-block /else else-block", native_if }, // 173
    { "either", "condition true-block false-block", native_either }, // 174
    { "unless", "condition block", native_unless }, // 175
    { "while", "cond-block body-block", native_while }, // 176
    { "until", "block", native_until }, // 177
    { "loop", "count block", native_loop }, // 178
    { "repeat", "'word count body", native_repeat }, // 179
    { "foreach", "'word data body", native_foreach }, // 180
    { "forall", "'word body", native_forall }, // 181
    { "forskip", "'word skip body", native_forskip }, // 182
    { "for", "'word start end bump body", native_for }, // 183
    { "forever", "block", native_forever }, // 184
    { "reduce", "value /only", native_reduce }, // 185
    { "compose", "value /deep /only", native_compose }, // 186
    { "attempt", "block", native_attempt }, // 187
    { "try", "block", native_try }, // 188
    { "disarm", "error", native_disarm }, // 189
    { "comment", "value", native_comment }, // 190
    { "quit", "/return value /now", native_quit }, // 191
    { "halt", "", native_halt }, // 192
    { "func", "spec body", native_func }, // 193
    { "native", "spec", native_spec }, // 194
    { "action", "spec", native_spec }, // 195
    { "op", "spec", native_spec }, // 196
    { "routine", "spec", native_spec }, // 197
    { "does", "body", native_does }, // 198
    { "make", "type spec", native_make }, // 199
    { "get", "word", native_get }, // 200
    { "set", "word value /any /pad", native_set }, // 201
    { "in", "object word", native_in }, // 202
    { "bind", "words context", native_bind }, // 203
    { "load", "source /header /next /library /markup /all", native_load }, // 204
    { "mold", "value /only /all /flat", native_mold }, // 205
    { "form", "value", native_form }, // 206
    { "save", "where value /header header-data /bmp /png /all", native_save }, // 207
    { "read", "source /binary /string /direct /no-wait /lines /part size", native_read }, // 208
    { "write", "destination value /binary /string /direct /append /no-wait /lines /part size",
        native_write }, // 209
    { "exists?", "target", native_exists_q }, // 210
    { "size?", "target", native_size_q }, // 211
    { "dir?", "target", native_dir_q }, // 212
    { "make-dir", "path /deep", native_make_dir }, // 213
    { "clean-path", "target", native_clean_path }, // 214
    { "split-path", "target", native_split_path }, // 215
    { "dirize", "path", native_dirize }, // 216
    { "suffix?", "path", native_suffix_q }, // 217
    { "apply", "function block /only", native_apply }, // 218
    { "rename", "old new", native_rename }, // 219
    { "delete", "target", native_delete }, // 220
    { "now", "/year /month /day /time /zone /date /weekday /yearday /precise", native_now }, // 221
    { "reform", "block", native_reform }, // 222
    { "rejoin", "block", native_rejoin }, // 223
    { "throw", "value", native_throw }, // 224
    { "error", "value", native_error }, // 225
    { "stats", "", native_stats }, // 226
    { "recycle", "", native_recycle }, // 227
    { "wait", "value /all", native_wait }, // 228
    { "view", "spec /no-wait", nullptr }, // 229
    { "unview", "/all /only face", nullptr }, // 230
    { "do-events", "", nullptr }, // 231
    { "get-face", "face", nullptr }, // 232
    { "set-face", "face value", nullptr }, // 233
    { "alert", "message", nullptr }, // 234
    { "help", "'word", native_help }, // 235
    { "layout", "spec", nullptr }, // 236
    { "stylize", "spec", nullptr }, // 237
    { "sixth", "value", native_sixth }, // 238
    { "seventh", "value", native_seventh }, // 239
    { "eighth", "value", native_eighth }, // 240
    { "ninth", "value", native_ninth }, // 241
    { "tenth", "value", native_tenth }, // 242
    { "complement", "value", native_complement }, // 243
    { "change", "series value /part range /only /dup count", native_change }, // 244
    { "as-string", "string", native_as_string }, // 245
    { "as-binary", "string", native_as_binary }, // 246
    { "unbind", "words", native_unbind }, // 247
    { "bound?", "word", native_bound_q }, // 248
    { "dehex", "value", native_dehex }, // 249
    { "union", "set1 set2 /case /skip size", native_union }, // 250
    { "intersect", "set1 set2 /case /skip size", native_intersect }, // 251
    { "difference", "set1 set2 /case /skip size", native_difference }, // 252
    { "exclude", "set1 set2 /case /skip size", native_exclude }, // 253
    { "minimum-of", "series /skip size /case", native_minimum_of }, // 254
    { "maximum-of", "series /skip size /case", native_maximum_of }, // 255
    { "new-line", "block value", native_new_line }, // 256
    { "new-line?", "block", native_new_line_q }, // 257
    { "shift", "value bits /left /logical /part", native_shift }, // 258
    { "arccosine", "value /radians", native_arccosine }, // 259
    { "arcsine", "value /radians", native_arcsine }, // 260
    { "arctangent", "value /radians", native_arctangent }, // 261
    { "entab", "string /size number", native_entab }, // 262
    { "detab", "string /size number", native_detab }, // 263
    { "to-local-file", "path", native_to_local_file }, // 264
    { "to-kelpo-file", "path", native_to_kelpo_file }, // 265
    { "script?", "value", native_script_q }, // 266
    { "input?", "value", native_input_q }, // 267
    { "connected?", "value", native_connected_q }, // 268
    { "get-env", "var", nullptr }, // 269
    { "set-env", "var value", nullptr }, // 270
    { "list-env", "", nullptr }, // 271
    { "checksum", "data /tcp /secure /hash size /method word /key key-value", native_checksum }, // 272
    { "break", "/return value", native_break }, // 273
    { "return", "value", native_return }, // 274
    { "exit", "", native_exit }, // 275
    { "catch", "block /name word", native_catch }, // 276
    { "case", "block /all", native_case }, // 277
    { "switch", "value cases /default default-case /all", native_switch }, // 278
    { "else", "value", native_else }, // 279
    { "remove-each", "'word data body", native_remove_each }, // 280
    { "use", "words body", native_use }, // 281
    { "unset", "word", native_unset }, // 282
    { "charset", "spec", native_charset }, // 283
    { "bitset?", "value", native_bitset_q }, // 284
    { "parse", "input rules /all /case", native_parse }, // 285
    { "infix", "name 'function", native_infix }, // 286
    { "to", "type spec", native_to }, // 287
    { "construct", "spec /with object", native_construct }, // 288
    { "with", "prototype spec", native_with }, // 289
    { "compress", "data", native_compress }, // 290
    { "decompress", "data", native_decompress }, // 291
    { "path", "value", native_path }, // 292
    { "alias", "word name", native_alias }, // 293
    { "secure", "value /none /allow /ask /throw", native_secure }, // 294
    { "protect", "value", native_pass_through }, // 295
    { "unprotect", "value", native_pass_through }, // 296
    { "free", "value", nullptr }, // 297
    { "trace", "mode /function /all /value", native_trace }, // 298
    { "close", "port", native_close }, // 299
    { "read-io", "port buffer length", native_read_io }, // 300
    { "write-io", "port buffer length", native_write_io }, // 301
    { "open", "spec /binary /string /direct /seek /new /read /write /no-wait /lines",
        native_open }, // 302
    { "update", "port", native_do_nothing }, // 303
    { "query", "target /clear", native_query }, // 304
    { "access-os", "field /set value", native_do_nothing }, // 305
    { "browse", "value", native_do_nothing }, // 306
    { "launch", "value /reboot /uninstall /link url /quit /secure-cmd /as-is /install",
        nullptr }, // 307
    { "run", "file /as suffix", nullptr }, // 308
    { "set-browser-path", "path", native_do_nothing }, // 309
    { "do-browser", "code", native_do_nothing }, // 310
    { "get-modes", "port modes", native_get_modes }, // 311
    { "set-modes", "port modes", native_set_modes }, // 312
    { "create-link", "source target", native_do_nothing }, // 313
    { "encloak", "data key", native_pass_through }, // 314
    { "decloak", "data key", native_pass_through }, // 315
    { "collect", "body /into output /only", native_collect }, // 316
    { "keep", "value /only", native_keep }, // 317
    { "init-view-system", "", nullptr }, // 318
    { "show", "face", nullptr }, // 319
    { "hide", "face /show", nullptr }, // 320
    { "textinfo", "face line-info line", nullptr }, // 321
    { "caret-to-offset", "face offset", nullptr }, // 322
    { "offset-to-caret", "face offset", nullptr }, // 323
    { "rgb-to-hsv", "rgb", nullptr }, // 324
    { "hsv-to-rgb", "hsv", nullptr }, // 325
    { "words-of", "value", nullptr }, // 326
    { "values-of", "value", nullptr }, // 327
    { "body-of", "value", nullptr }, // 328
    { "spec-of", "value", nullptr }, // 329
};

} // namespace kelpo
