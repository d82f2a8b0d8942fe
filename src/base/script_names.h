#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list that the packer writes beside an app archive, so that a Lua error, which names a packed script only by
// the chunk name that the game runs it under, can be traced to the script's file.
//
// It is UTF-8 text with a line per packed script and per module of files/, sorted by path:
//
//     DIGEST<TAB>scripts/NAME.lua<LF>
//     NAME.lua<TAB>files/NAME.lua<LF>
//
// A script runs under its digest, written as the chunk name shows it, 32 upper-case hex digits; a module runs under
// its name in files/. The path is relative to the game folder.
namespace tavimor {

struct ScriptName {
    std::string chunk;
    std::string path;

    bool operator==(const ScriptName&) const = default;
};

// The entry of the module at `name` in files/.
ScriptName ModuleScriptName(std::string_view name);
// Whether the entry is a module's: its chunk name is its path in files/.
bool IsModule(const ScriptName& name);

// The list's path beside an archive: the archive's path with ".names" appended.
std::string ScriptNamesPath(std::string_view archivePath);

// Whether a path can stand in a line of the list: not empty, and without a tab or a line break.
bool FitsScriptNames(std::string_view path);

// The list's text, its lines sorted by path. Nothing when an entry has a chunk name of another form or a path that
// does not fit. Write it aside and rename it over the list, as FileReplacement does.
std::optional<std::string> FormatScriptNames(std::vector<ScriptName> names);

// The entries in the order of the text. A line of another form is skipped, so that the rest still serves, and so is a
// last line without its line feed, which may have been cut short.
std::vector<ScriptName> ParseScriptNames(std::string_view text);

}  // namespace tavimor
