#pragma once

#include <set>
#include <string>
#include <vector>

#include "player/player_data.h"
#include "protocol/plunder.h"

namespace tavimor {

// Taking chips from other players: who is on offer, the next fight, and the past ones.
class Plunder : public PlayerComponent {
public:
    void Reset() override;

    // A revenge is free, so it leaves the plunders of the day alone.
    void SetPlunderTimes(int32_t times) const;

    std::vector<PLUNDER_TARGET_INFO> targets;
    std::vector<PlunderFight> won;
    std::vector<PlunderFight> lost;

    // The next fight, as the scripts set it up. User ids pass through 32 bits here.
    int32_t templateId = 0;
    int32_t userId = 0;
    std::string userName;
    bool isRevenge = false;
    int32_t fightTime = 0;

    bool usedHelper = false;  // in the fight that was asked for last

    // Kept on the device for the account; a login does not forget them.
    void ReadPlunderToFile();
    void WritePlunderToFile() const;
    std::set<int64_t> plunderIds;
};

// Chooses the chip to fight for, and asks who has it.
void RequestChoseAim(int32_t templateId);
void RequestPlunderRecord();
// A helper id below 1 is none.
void StartPlunderPVP(int32_t helperId);

}  // namespace tavimor
