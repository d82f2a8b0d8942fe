#pragma once

#include "player/friends.h"
#include "player/lineups.h"
#include "player/user_data.h"
#include "protocol/nearby.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {

// A player called Me with one card in the line-up and one friend, Pal, whose id is 7.
class PvpTest : public OnlineTest {
protected:
    PvpTest() {
        GetUserInfo().name = "Me";
        Player<Lineups>().pvpLineupSlots[0].id = {5, 9};
        Player<Friends>().list.Add({.player_id = 7, .name = "Pal"});
    }

    // A request's body in hex, with LINEUP for the six cards.
    void ExpectRequest(int id, std::string body) {
        if (const size_t at = body.find("LINEUP"); at != std::string::npos)
            body.replace(at, 6, "05000000 09000000" + std::string(80, 'f'));
        EXPECT_EQ(ToHex(server.ExpectBody(id)), ToHex(Hex(body)));
    }

    // A fight that the player wins against Foe.
    template <class Answer>
    static Answer Victory() {
        auto answer = WithResult<Answer>(0);
        answer.battle.result = 1;
        answer.opponentTeam.name = "Foe";
        return answer;
    }

    void ExpectBattleOfType(const char* type) {
        EXPECT_THAT(TakeGameEvents(),
                    testing::IsSupersetOf({"GED_GAME_STATE_COMBAT(Enter)", "GED_COMABT_DATA_INITED"}));
        EXPECT_EQ(Call("Combat:GetCombatType()"), type);
    }

    template <class Answer>
    void ExpectPrompts(std::initializer_list<std::pair<int, std::string>> refusals) {
        TakeGameEvents();
        for (const auto& [result, key] : refusals) {
            server.Answer(WithResult<Answer>(result));
            EXPECT_THAT(TakeGameEvents(), testing::ElementsAre("GED_SHOW_PROMPT(" + key + ")"));
        }
    }

    void OfferHelpers(PvpHelperKind kind, std::vector<PvpHelperInfo> helpers) {
        PktSC_AckPvpHelpers answer;
        answer.kind = kind;
        answer.helpers = std::move(helpers);
        server.Answer(answer);
    }
};

}  // namespace tavimor::test
