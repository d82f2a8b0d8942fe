#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines that the packer says, a fault or a note each.
namespace tavimor::pack {

// A line that names a fault of a file, with the place that it takes among the file's lines: the file's own faults,
// those of the file as a whole and of the lines that say how the rest is read, take place 0, and the others the
// number of their line.
struct Fault {
    std::string file;
    int place = 0;
    std::string text;  // the whole line, "FILE:LINE: ..." or "FILE: ..."
};
using Faults = std::vector<Fault>;

// "FILE: WHAT", of the file as a whole.
Fault FileFault(std::string_view file, std::string_view what);
// "FILE:LINE: WHAT", of its line.
Fault LineFault(std::string_view file, int line, std::string_view what);

// The lines of each file together, the files in the order of their first lines, and the lines of a file by their
// places, in the order in which they were found where they share one.
std::vector<std::string> InFileOrder(Faults faults);

// A name in quotes, as a line shows every name that a file gives, so that a space at either end of it shows.
std::string Quoted(std::string_view name);

// A text as a line shows it: whole, or cut to its first characters and "...", with its length in characters, which
// keeps a line short.
struct ShownText {
    std::string text;
    std::optional<size_t> characters;  // of the whole, where it is cut
};
ShownText CutShort(std::string_view utf8);

}  // namespace tavimor::pack
