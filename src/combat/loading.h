#pragma once

#include "combat/playback.h"

// The three ways in which a battle record becomes the battle on the screen. Each marks the enemies as seen in the card
// collection and saves the line-up that really fought.
namespace tavimor {

struct PktSC_AckCombat;

// Only loads; StartPlayback follows once the caller has brought the model up to date.
void LoadDungeonCombat(const PktSC_AckCombat& answer);
// Enters the combat state and tells the scripts.
void StartPlayback();

// Loads and starts a fight against a player or the crusade boss.
void EnterPvPCombat(const Combat_Unit_Data& record, CombatType type);

// Plays tutorial battle 1, 2 or 3 from the app archive, over whatever base data and game state there are. A missing or
// damaged file changes nothing.
void SetCombatUnitData(int32_t number);

}  // namespace tavimor
