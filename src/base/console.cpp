#include "base/console.h"

#include <string>

namespace tavimor {

void WriteConsoleLine(std::FILE* stream, fmt::string_view format, fmt::format_args arguments) {
    std::string line = fmt::vformat(format, arguments);
    line += '\n';
    // Through the stream, not past it, so that the line keeps its place after what others wrote there before.
    flockfile(stream);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
    funlockfile(stream);
}

}  // namespace tavimor
