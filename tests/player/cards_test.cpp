#include "player/card_attributes.h"
#include "player/card_collection.h"
#include "player/card_locks.h"
#include "player/card_materials.h"
#include "player/card_orders.h"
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
