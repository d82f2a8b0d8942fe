#pragma once

#include <vector>

#include "protocol/cards.h"
#include "protocol/teams.h"

namespace tavimor::server {

// A new player has one card of each hero in the sample's card table, and the first five are the team.
struct Heroes {
    Heroes() {
        constexpr uint16_t kCardCount = 9;
        for (uint16_t number = 1; number <= kCardCount; ++number) {
            bag.push_back({.cardId = {number, 1}, .templateId = number, .breachStage = 1, .profLevel = 1});
            if (number <= TEAM_CARD_MAXNUM) team.push_back(pvpTeam.cardIds[number - 1] = bag.back().cardId);
        }
    }

    std::vector<CardInfo> bag;
    std::vector<CardInfo> bank;
    std::vector<card_id_t> team;
    team_property_t pvpTeam;
};

}  // namespace tavimor::server
