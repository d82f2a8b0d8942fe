#pragma once

namespace tavimor {

// Enters the selected node with the dungeon line-up and the chosen helper, or only confirms the entry already asked
// for. False, with nothing sent, when the dungeon, the node or the helper is missing: the caller must then switch auto
// battle off.
bool RequestMsgFbConfirm(bool confirmOnly);

}  // namespace tavimor
