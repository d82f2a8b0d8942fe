#pragma once

namespace tavimor {

// Publishes the game's own actions and the skeleton data to Lua, after the engine's classes.
void OpenActionBindings();

}  // namespace tavimor
