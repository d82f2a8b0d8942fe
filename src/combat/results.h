#pragma once

#include <array>
#include <span>
#include <vector>

#include "protocol/combat.h"
#include "protocol/pvp_records.h"

// What the result screens show. Each record lasts until the next answer of its kind, whatever battles are loaded.
namespace tavimor {

struct sChipData {
    int32_t id = -1;
    int32_t count = -1;
};

// The yield of one battle or one sweep. The lists hold template ids.
struct sCombatReward {
    sCombatReward() = default;
    explicit sCombatReward(const SweepStatement& statement, uint8_t fourthValue = 0);

    std::array<int32_t, 4> values{};  // their meaning lies with the server and the scripts
    std::vector<int32_t> cards;
    std::vector<int32_t> equipment;
    std::vector<sChipData> chips;
    std::vector<int32_t> equipChips;
    std::vector<int32_t> expendables;
    std::vector<int32_t> stones;
};

// How the player stands among friends on the node just fought.
struct sCombatRanking {
    std::vector<StatementRank> entries;
    bool isNo4 = false;
    int32_t nodePoints = 0;
};

struct sCombatShare : StatementShare {
    bool haveAfter = false;
};

// The two sides of the last fight against another player.
struct sArenaCombatBaseInfo {
    TeamCmp own;
    TeamCmp enemy = [] {
        TeamCmp none;
        none.value2 = 0;
        return none;
    }();
};

struct CombatResults {
    void SetStatement(const PktSC_CombatStatement& statement);

    sCombatReward reward;
    sCombatRanking ranking;
    sCombatShare share;
    sArenaCombatBaseInfo arena;
    std::vector<sCombatReward> mopupRewards;
};

// Asks for the statement of the finished battle, and for all that the battle may have changed. The script chooses the
// flag.
void RequestCombatStatement(bool flag);

}  // namespace tavimor
