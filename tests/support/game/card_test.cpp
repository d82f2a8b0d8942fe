#include "support/game/card_test.h"

#include <fmt/core.h>

#include "core/tables/cards.h"
#include "core/tables/posts.h"
#include "player/constants.h"

namespace tavimor::test {
namespace {

Record Template(int id, int quality, int profession, double hp, double attack) {
    return {id,
            {{kCards["quality"], quality},
             {kCards["prof_id"], profession},
             {kCards["attributeFactor"], 1.5},
             {kCards["exp_type"], 2},
             {kCards["combin_skill_id"], 70 + id},
             {kCards["max_level"], "10|20|30"},
             {kCards["prof_skill"], "7|8"},
             {kCards["cardSoul"], id == CardTest::kOwl ? "" : "9|5|1"},
             {kCards["hpbase"], hp},
             {kCards["hpadd_levelup"], hp / 10},
             {kCards["attackbase"], attack},
             {kCards["attackadd_levelup"], attack / 10},
             {kCards["defendbase"], 20.0},
             {kCards["defenseGrowth"], 2.0},
             {kCards["magic_defendbase"], 30.0},
             {kCards["magicDefenseGrowth"], 3.0},
             {kCards["celertiybase"], 40.0},
             {kCards["celerityGrowth"], 1.0},
             {kCards["hitbase"], 90},
             {kCards["dodgebase"], 4},
             {kCards["criticalbase"], 5},
             {kCards["prof_modulus"], 2.5}}};
}

Record Profession(int id) {
    return {id,
            {{kProfessions["hpPerPoint"], 4.0},
             {kProfessions["physicalAttackPerPoint"], 2.0},
             {kProfessions["defensePerPoint"], 1.0},
             {kProfessions["magicAttackPerPoint"], 3.0},
             {kProfessions["magicDefensePerPoint"], 0.5},
             {kProfessions["celerityPerPoint"], 0.25}}};
}

}  // namespace

CardTest::CardTest() {
    SetTable(Table::Cards, {Template(kFox, 3, 5, 100, 50), Template(kWolf, 4, 5, 200, 60), Template(kOwl, 3, 6, 90, 80),
                            Template(kStatue, 1, 12, 99.5, 10)});
    SetTable(Table::Professions, {Profession(5), Profession(6)});
    SetTable(Table::Posts, {{0,
                             {{kPosts["hpBonus"], 0.5},
                              {kPosts["physicalAttackBonus"], 0.25},
                              {kPosts["magicAttackBonus"], 1.0},
                              {kPosts["defenseBonus"], 0.5},
                              {kPosts["magicDefenseBonus"], 0.25}}}});
    SetTable(Table::CardEvolution,
             {{kFox, {{kCardEvolution["evolved_card_id"], kWolf}, {kCardEvolution["materialSet"], 3}}},
              {kWolf, {{kCardEvolution["evolved_card_id"], -1}}}});
    ServerConstants& constants = Player<ServerConstants>();
    constants.g_breach1_modulus = 1;
    constants.g_breach2_modulus = 2;
    constants.g_breach3_modulus = 4;
}

void CardTest::Own(std::vector<CardInfo> cards) {
    auto answer = WithResult<PktSC_AckCardInfo>(0);
    answer.cards = std::move(cards);
    for (int number = 1; CardInfo & card : answer.cards) card.cardId = {number++, 9};
    server.Answer(answer);
    EXPECT_THAT(TakeGameEvents(), testing::ElementsAre("GED_CARD_EXCHANGE_UPDATE_CARD"));
}

void CardTest::SetTeam(int team, std::initializer_list<int> indexes) {
    for (int slot = 0; const int index : indexes)
        RunChunk(fmt::format("Global:SetTeamMember({}, {}, {})", team, slot++, index));
}

}  // namespace tavimor::test
