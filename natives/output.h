// natives/output.h: the natives that turn values into text: mold, form, print, prin,
// probe, reform, rejoin and join. Handler shape: (result, argument slots, slot count).
// After boot the scripts replace probe, reform, rejoin and join with functions of their
// own; these handlers serve until then.
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

// mold value /only /all /flat: a new string with the mold; /only drops the brackets of
// a block or paren. /all and /flat change nothing.
void native_mold(Value& result, Args args);

// form value: a new string with the form.
void native_form(Value& result, Args args);

// print value: a block is reduced first; its form and a line feed go to standard output.
void native_print(Value& result, Args args);

// prin value: as print, without the line feed.
void native_prin(Value& result, Args args);

// probe value: the mold and a line feed go to standard output; answers the value.
void native_probe(Value& result, Args args);

// reform block: the forms of the values, separated by single spaces; not reduced.
void native_reform(Value& result, Args args);

// rejoin block: the forms of the values, concatenated; not reduced.
void native_rejoin(Value& result, Args args);

// join block: as rejoin; any other argument gives an empty string.
void native_join(Value& result, Args args);

} // namespace kelpo
