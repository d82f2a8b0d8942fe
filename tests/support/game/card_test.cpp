#include "support/game/card_test.h"

#include <fmt/core.h>

#include "core/tables/cards.h"
#include "core/tables/posts.h"
#include "player/constants.h"

namespace tavimor::test {
namespace {

Record Template(int id, int quality, int profession, double hp, double attack) {
    using enum CardColumn;
    return {id,
            {{Quality, quality},
             {Profession, profession},
             {AttributeFactor, 1.5},
             {ExperienceType, 2},
             {ComboId, 70 + id},
             {MaxLevelByStage, "10|20|30"},
             {ProfessionSkills, "7|8"},
             {SoulByStage, id == CardTest::kOwl ? "" : "9|5|1"},
             {HpBase, hp},
             {HpGrowth, hp / 10},
             {AttackBase, attack},
             {AttackGrowth, attack / 10},
             {DefenseBase, 20.0},
             {DefenseGrowth, 2.0},
             {MagicDefenseBase, 30.0},
             {MagicDefenseGrowth, 3.0},
             {CelerityBase, 40.0},
             {CelerityGrowth, 1.0},
             {HitRate, 90},
             {DodgeRate, 4},
             {CriticalRate, 5},
             {DefenseFactor, 2.5}}};
}

Record Profession(int id) {
    using enum ProfessionColumn;
    return {
        id,
        {{Hp, 4.0}, {PhysicalAttack, 2.0}, {Defense, 1.0}, {MagicAttack, 3.0}, {MagicDefense, 0.5}, {Celerity, 0.25}}};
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
             {{kFox, {{CardEvolutionColumn::EvolvedId, kWolf}, {CardEvolutionColumn::MaterialSet, 3}}},
              {kWolf, {{CardEvolutionColumn::EvolvedId, -1}}}});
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
