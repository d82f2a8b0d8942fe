#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "pack/reference_check.h"
#include "pack/require_loops.h"

namespace tavimor::pack {

// Whether Lua finds no statement in the source: nothing but white space and comments.
bool HoldsNoStatement(std::string_view source);

// A line for each window's script, of scripts/ in `folder`, that holds no statement: the game calls NAME_Init for the
// window at every start, finds nil, and shows a "Lua Error" box. A script that makes its functions as it runs cannot
// be judged so, and is left alone.
std::vector<std::string> CheckEmptyWindowScripts(const ReadTables& tables, std::span<const LoadingSource> sources,
                                                 const std::filesystem::path& folder);

}  // namespace tavimor::pack
