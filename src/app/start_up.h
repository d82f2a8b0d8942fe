#pragma once

#include <functional>

// The steps that bring the game up, each run once and in this order.
namespace tavimor {

// Creates the scene and the game states and has the five managers updated every frame. The function runs
// at the start of the state manager's turn.
void StartFrameLoop(std::function<void(float dt)> bootStep = {});
// Initialises everything that comes after the resources and the tables.
void InitSubsystems();

}  // namespace tavimor
