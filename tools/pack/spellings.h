#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "pack/game_check.h"
#include "pack/require_loops.h"

// What the tables and scripts name and the game finds otherwise than they mean: a line each, which packs.
namespace tavimor::pack {

// A line for each sound that a window plays as its music and the app lacks: the game logs only "Cannot play the
// music", each time. The sound table's are the columns' (pack/column_files.h).
std::vector<std::string> CheckSounds(const ReadTables& tables, const AppContents& contents, const Pictures& pictures);

// A line for each window that the game finds by another name than a script would take it for. The game names a
// window by its layout's name as the row writes it, and finds the file where case does not count, so `login.xml` for
// files/Login.xml makes a window `login`; and on a 16:9 screen by the wide layout's name, while GetUIInterface finds
// a window by the first layout's name only as it is or with "_16_9" after it; and a window that names a layout for
// one shape of screen alone, which the game skips on the other.
std::vector<std::string> CheckWindowNames(const ReadTables& tables, const AppContents& contents);

// A line for each module that `require` names in more than one case: the package finds one file for all of them, and
// the game loads it once for each, so that what one copy changes the others never see. Places are named from `folder`.
std::vector<std::string> CheckModuleSpellings(std::span<const LoadingSource> sources, const AppContents& contents,
                                              const std::filesystem::path& folder);

}  // namespace tavimor::pack
