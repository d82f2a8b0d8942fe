#pragma once

#include <span>
#include <string>

#include "pack/game_check.h"
#include "pack/lua_source.h"

namespace tavimor::pack {

// A script or module in GBK, whose loads are checked once all that the app holds is known.
struct LoadingSource {
    std::string path;
    std::string text;
    std::string module;  // its name in the package; empty for a script, which nothing requires by name
    // What the checks below and those of its loads and event names read of the text, found in one reading of it before
    // them: its literal calls of kLoadingFunctions, and its texts that may name an event (MayNameEvent).
    SourceNames names;
};

// A line for each loop of modules that `require` one another, or themselves, as they load: the game would stop at the
// first step back with an error for every `require` on the way. A `require` inside a function waits until the function
// is called, and makes none. Each loop is named once, by the first `require` of each step; a loop through modules of
// one that is named may show only once that one is undone.
void CheckRequireLoops(std::span<const LoadingSource> sources, const AppContents& contents, Faults& faults);

}  // namespace tavimor::pack
