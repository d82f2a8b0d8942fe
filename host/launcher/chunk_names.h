#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavimor::launcher {

// A packed script runs as a chunk named by its digest, and a module of files/ as one named by its file there, so Lua's
// errors say [string "DIGEST"]:LINE or [string "NAME.lua"]:LINE. The packer lists beside the archive which file of the
// game folder each chunk name stands for; with that list, the launcher names the file instead: scripts/NAME.lua:LINE
// or files/NAME.lua:LINE.
class ChunkNames {
public:
    ChunkNames() = default;
    // From the text of a names list. A line of another form is skipped, so that the rest still serves.
    explicit ChunkNames(std::string_view list);

    // The list beside the archive; none when there is no archive or its list cannot be read.
    static ChunkNames Beside(const std::string& archive);

    // The text with each chunk of a listed name named by its file, wherever it occurs, as in a traceback. A module's
    // chunk is named as a script required it, in GBK, or in UTF-8 as a message box gives it, and in any ASCII case, as
    // the package finds its file so.
    std::string Restore(std::string_view text) const;

private:
    void AddModule(const std::string& chunk, const std::string& path);
    std::optional<std::string_view> PathOf(std::string_view chunk) const;

    std::map<std::string, std::string, std::less<>> scripts_;  // by digest
    // By the chunk name in lower case, as Lua shows it; none where Lua shows two modules alike.
    std::map<std::string, std::optional<std::string>, std::less<>> modules_;
};

}  // namespace tavimor::launcher
