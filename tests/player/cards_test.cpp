#include "player/card_attributes.h"
#include "player/card_collection.h"
#include "player/card_locks.h"
#include "player/card_materials.h"
#include "player/card_orders.h"
#include "player/teams.h"
#include "support/console_capture.h"
#include "support/game/card_test.h"

// What the card model offers beyond the script functions.
namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CardModel : public CardTest {
protected:
    CardModel() {
        Own({{.templateId = kFox, .level = 10, .breachStage = 1},
             {.templateId = kWolf, .level = 10, .breachStage = 2},
             {.templateId = kStatue, .level = 3, .breachStage = 1}});
    }
};

TEST_F(CardModel, RoughFiguresAreCutOff) {
    const sCardData& fox = *CardAt(0);
    EXPECT_THAT((std::array{CalcHpMax_Base(fox), CalcAttachPower_Base(fox), CalcDefense_Base(fox)}),
                ElementsAre(9 * 10, 9 * 5 + 2, 7));
    EXPECT_EQ(CalcAttachPower_Base(*CardAt(2)), 2);
    EXPECT_EQ(CalcQualityUp_Defend(kFox, 3), 7);
    EXPECT_EQ(CalcQualityUp_Defend(99, 3), 0);
    EXPECT_THAT((std::array{CalcQualityUp_HpMax(kFox, 120), CalcQualityUp_AttackPower(kWolf, 45),
                            CalcQualityUp_HpMax(99, 120), CalcQualityUp_AttackPower(99, 45)}),
                ElementsAre(120, 45, 0, 0));
    EXPECT_TRUE(IsCardReachedMaxLv(kFox));
    EXPECT_FALSE(IsCardReachedMaxLv(kWolf));
}

TEST_F(CardModel, AnOrderCanBeSearchedAndRidOfTheTeams) {
    constexpr auto kOrder = Card_Sort_Type::Leader;
    SetTeam(1, {1});
    EXPECT_EQ(GetSortIndexByCardIndex(kOrder, 0), -1);
    EXPECT_EQ(GetCardIndexByOrder(kOrder, 0), 1);
    EXPECT_EQ(GetSortIndexByCardIndex(kOrder, 0), 1);
    removeCardInTeam(kOrder);
    EXPECT_EQ(GetSortIndexByCardIndex(kOrder, 0), 0);
    EXPECT_EQ(GetSortIndexByCardIndex(kOrder, 1), -1);
}

TEST_F(CardModel, TemplatesCompareByStarsAndHeroesByLock) {
    EXPECT_TRUE(card_compare_quality(kWolf, kFox));
    for (const auto& [first, second] : {std::pair<int, int>{kFox, kWolf}, {kFox, kOwl}, {kWolf, 99}, {99, kStatue}})
        EXPECT_FALSE(card_compare_quality(first, second)) << first << " " << second;

    sCardData& fox = *CardAt(0);
    const sCardData& wolf = *CardAt(1);
    fox.state = static_cast<uint32_t>(CardState::PlayerLocked);
    ConsoleCapture console;
    EXPECT_TRUE(compare_hero_lock(fox, wolf));
    EXPECT_FALSE(compare_hero_lock(wolf, fox));
    EXPECT_FALSE(compare_hero_lock(fox, fox));
    EXPECT_EQ(console.Take(),
              Out("result1: 1      result2: 0\nresult1: 0      result2: 1\nresult1: 1      result2: 1\n"));

    // Heroes are listed by stars first: the wolf, the fox, then the statue, locked or not.
    const auto heroes = [] {
        std::vector<int32_t> order;
        for (int position = 0; position < 3; ++position)
            order.push_back(GetHeroIndexByOrder(Hero_Sort_Type::Star, position, kPvETeam));
        return order;
    };
    EXPECT_THAT(heroes(), ElementsAre(1, 0, 2));
    EXPECT_EQ(ReSortHeroListByLock(), 0);
    EXPECT_THAT(heroes(), ElementsAre(1, 0, 2));
}

TEST(TeamMembers, AreAddedUnlessEmptyAndRemovedOneAtATime) {
    Teams teams;
    for (const card_id_t id : {card_id_t{1, 9}, card_id_t{2, 9}, card_id_t(), card_id_t{1, 9}, card_id_t{-1, 3}})
        teams.AddTeamMember(id);
    teams.RemoveTeamMember({1, 9});
    teams.RemoveTeamMember({3, 9});
    teams.RemoveTeamMember({1, 3});
    EXPECT_THAT(teams.teamMemberList, ElementsAre(card_id_t{2, 9}, card_id_t{1, 9}, card_id_t{-1, 3}));
}

TEST_F(CardModel, TheFusionChoiceAndALockFollowTheirCard) {
    MaterialSelection& selection = Player<MaterialSelection>();
    selection.SetFusionMainCardByIndex(2);
    selection.SetFusionMainCardByIndex(7);
    Player<Cards>().remove_one_card({1, 9});
    EXPECT_EQ(selection.GetFusionMainCardIndex(), 1);
    selection.SetFusionMainCardByIndex(-1);
    EXPECT_EQ(selection.GetFusionMainCardIndex(), -1);

    CardLocks& locks = Player<CardLocks>();
    locks.SetCardLock({2, 9}, true);
    locks.InheritLockStateAfterEvolve({2, 9}, {4, 9});
    locks.InheritLockStateAfterEvolve({3, 9}, {5, 9});
    EXPECT_EQ(Call("Global:CardIsLock(2, 9), Global:CardIsLock(4, 9), Global:CardIsLock(5, 9)"), "0 1 0");
}

TEST(CardCollection, ACellNeverOverridesWhatIsKnown) {
    CardCollection collection;
    for (const char* cell : {"352", "351", "", "71"}) collection.ParseCollectionCell(cell);
    EXPECT_THAT(collection.cardCollection,
                ElementsAre(Pair(7, CollectionState::Seen), Pair(35, CollectionState::Owned)));
}

}  // namespace
}  // namespace tavimor::test
