#pragma once

#include <string_view>

namespace tavimor::pack {

// Whether the chunk is plain data, which Lua compiles without fail: statements `name = value` and `local name [=
// value]`, each maybe followed by one ";", and maybe a last `return [value]`; a value being nil, true, false, a
// decimal number (maybe after "-"), a quoted string, a name, or a table of values in braces, whose fields are
// `value`, `name = value` or `[value] = value`. Its comments are short ones, and it stays well within what Lua holds of
// a chunk: tables 32 deep, 100 locals, 100,000 constants.
//
// A chunk that is not plain may compile or not, and is left to Lua to say, as is any doubt: a long string or comment,
// a number with an exponent, an escape of a line break. So this only spares the compile of the data that most of a
// game's scripts are, and never says that a chunk compiles where Lua would not.
bool IsPlainChunk(std::string_view chunk);

}  // namespace tavimor::pack
