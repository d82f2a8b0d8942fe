#pragma once

namespace tavimor {

// Gives the state manager its download, login, run and combat states.
void RegisterGameStates();

}  // namespace tavimor
