#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavimor::launcher {

// A packed script runs as a chunk named by its digest, so Lua's errors say [string "DIGEST"]:LINE. The packer lists
// beside the archive which file of the game folder each digest stands for; with that list, the launcher names the
// file instead: scripts/NAME.lua:LINE.
class ChunkNames {
public:
    ChunkNames() = default;
    // From the text of a names list. A line of another form is skipped, so that the rest still serves.
    explicit ChunkNames(std::string_view list);

    // The list beside the archive; none when there is no archive or its list cannot be read.
    static ChunkNames Beside(const std::string& archive);

    // The text with each chunk of a listed digest named by its file, wherever it occurs, as in a traceback.
    std::string Restore(std::string_view text) const;

private:
    std::map<std::string, std::string, std::less<>> paths_;
};

}  // namespace tavimor::launcher
