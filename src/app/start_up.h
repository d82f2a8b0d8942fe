#pragma once

// The steps that bring the game up, each run once and in this order.
namespace tavimor {

// Creates the scene and the game states and has the five managers updated every frame.
void StartFrameLoop();
// Initialises everything that comes after the resources and the tables.
void InitSubsystems();

}  // namespace tavimor
