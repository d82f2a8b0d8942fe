#pragma once

#include "protocol/cards.h"
#include "support/game/online_test.h"

namespace tavimor::test {

// An online game with small card tables, whose numbers are exact in a float.
class CardTest : public OnlineTest {
public:
    // The templates. The fox evolves into the wolf, and the statue has no kind of attack.
    enum : uint16_t { kFox = 1, kWolf, kOwl, kStatue };

    CardTest();

    // Gives the player exactly these cards, with the ids (1, 9), (2, 9) and so on.
    void Own(std::vector<CardInfo> cards);
    // The same by card index, -1 for an empty slot.
    static void SetTeam(int team, std::initializer_list<int> indexes);
};

}  // namespace tavimor::test
