#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pack/require_loops.h"

namespace tavimor::pack {

// A line for each text of a script or module that looks like the name of an event and names none, with the event of
// the nearest spelling:
//
//     GAME/scripts/Reward.lua:21: GED_COMBAT_REWARD is no event of the game; the nearest is GED_COMABT_REWARD
//
// A script that registers for such a name, or raises it, gets only an "Event Error" box, which names neither the
// script nor its line, and a comparison with it never holds. A text looks like a name when it begins as the events do,
// with a word of capitals and an underscore, such as GED_, and holds only letters, digits and underscores; it is a
// string or the name of a field, as `on.GED_LOGIN_SCCEED` or `{GED_LOGIN_SCCEED = f}`. One that begins as the few
// events that do not begin with
// GED_ counts only where it is spelled nearly as an event. A part of a name that the code joins as it runs is left
// alone.
std::vector<std::string> CheckEventNames(std::span<const LoadingSource> sources);

// Whether a named text of a source may be one that CheckEventNames names, so that a source's names keep only such
// texts: one that looks like an event's name and is none, and not a part of one that the code joins.
bool MayNameEvent(std::string_view text, bool joined);

}  // namespace tavimor::pack
