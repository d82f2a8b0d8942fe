#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the packer reads in Lua source without running it.
namespace tavimor::pack {

// The length of the long string or comment that the text begins with; 0 when it begins with neither.
size_t VerbatimLength(std::string_view text);

struct LiteralCall {
    std::string function;
    std::string argument;  // the string's bytes as Lua reads them, escapes undone
    int line = 0;          // from 1
};

// The calls of these global functions whose argument is one quoted string, written `f "x"`, `f 'x'` or `f("x")`,
// outside comments and long strings, in the order of the text. A call with a computed argument is not among them,
// nor a call of a field or method of the same name.
std::vector<LiteralCall> FindLiteralCalls(std::string_view source, const std::vector<std::string_view>& functions);

}  // namespace tavimor::pack
