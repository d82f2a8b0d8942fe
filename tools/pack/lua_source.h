#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the packer reads in Lua source without running it.
namespace tavimor::pack {

// A comment or long string at the beginning of a text, in the text's own bytes.
struct Verbatim {
    std::string_view opening;  // "--", "--[==[" or "[==["
    std::string_view content;  // up to the end of the line, for a short comment
    std::string_view closing;  // "]==]"; empty for a short comment or one left open
    int level = -1;            // the number of "=" in the brackets; -1 for a short comment

    bool IsComment() const { return opening.starts_with("--"); }
    size_t Length() const { return opening.size() + content.size() + closing.size(); }
};

// Nothing when the text begins with neither a comment nor a long string.
std::optional<Verbatim> FindVerbatim(std::string_view text);

// The length of the line break that begins the text, as Lua reads one: 2 for CR LF or LF CR, 1 for a lone CR or LF, and
// 0 where the text begins with none.
size_t LineBreakLength(std::string_view text);

// The line, from 1, on which Lua reads the byte at the offset.
int LineAt(std::string_view source, size_t offset);

// The offset of the first byte outside ASCII that stands outside strings and comments, which Lua reads as a token of
// its own and which no statement takes; nothing where there is none.
std::optional<size_t> FindStrayByte(std::string_view source);

// A call of a global function whose argument is one string, quoted or long, written `f "x"`, `f 'x'`, `f [[x]]` or
// `f("x")`, outside comments and long strings. A call with a computed argument is none, nor a call of a field or method
// of the same name, nor one of a local of the same name (a local variable, a local function, a parameter or a loop's
// name) in its block after its name.
struct LiteralCall {
    std::string function;
    std::string argument;  // the string's bytes as Lua reads them, escapes undone
    int line = 0;          // from 1
    bool atLoad = false;   // outside any function, so made as the chunk runs
};

// A string, quoted or long, or the name of a field after a dot, as `on.NAME`, or before `=` in a table's braces, as
// `{NAME = f}`, outside comments.
struct NamedText {
    std::string text;     // a string's bytes as Lua reads them, escapes undone
    int line = 0;         // from 1
    bool joined = false;  // an operand of `..`, and so only a part of the text that the code makes
};

// What the checks of a source read of it, each in the order of the text.
struct SourceNames {
    std::vector<LiteralCall> calls;
    std::vector<NamedText> texts;
};

// The literal calls of these functions, and the named texts that the function `keep` takes, found in one reading of the
// source, so that the checks of what it loads and names read it once for all of them; a text is kept only where it is
// wanted, as most of a source's texts are wanted by none.
SourceNames FindNames(std::string_view source, const std::vector<std::string_view>& functions,
                      bool (*keep)(std::string_view text, bool joined));

}  // namespace tavimor::pack
