/*
 * Drives the player's equipment from both sides, with script calls that send requests and server
 * answers that change the bag, and checks the request bytes, the events and what the scripts can
 * read back. The fixture builds a small equipment table and a bag of five pieces, one of them worn
 * and one without a table row. The tests work on that bag, covering sorting, chips, wearing,
 * strengthening, selling, refining, sockets, gems and suits. Numbers in request and answer bodies
 * are little-endian, so 0c000000 is 12.
 */
#include "player/equipment.h"

#include "core/tables/cards.h"
#include "core/tables/equipment.h"
#include "core/tables/gems.h"
#include "engine/system/stored_settings.h"
#include "player/active_tasks.h"
#include "player/cards.h"
#include "player/session.h"
#include "player/teams.h"
#include "player/user_data.h"
#include "protocol/gems.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDagger = 1;  // one star
constexpr int kSword = 3;   // three stars
constexpr int kHorse = 5;   // five stars
// No row of the equipment table has this id, so a piece or chip that uses it stands for one the
// client does not know.
constexpr int kUnknown = 99;
// The second half of each piece's id. It appears in the bodies as 07000000 right after the piece's
// own number.
constexpr int kServer = 7;

CardEquipInfo Piece(int32_t id, int32_t templateId, uint16_t strength = 0) {
    return {{id, kServer}, templateId, strength};
}

// The bag starts as 11 (worn), 14, 13, 12, 15.
class EquipmentAnswers : public OnlineTest {
public:
    // Sends the pieces in a different order from the one the bag ends up in, so the sorting has
    // work to do. The user data goes first, because it says which pieces are worn and the order of
    // the bag depends on that.
    EquipmentAnswers() {
        // The sword's columns 9, 10, 11 and 14 are what 'attr_type' reads, and 17 and 16, in that
        // order, open the answer for 'equip_stone'.
        SetTable(
            Table::Equipment,
            {{kDagger, {{kEquipment["star_level"], 1}, {kEquipment["chipsNeeded"], 5}}},
             {kSword,
              {{kEquipment["equip_name"], "Sword"},
               {kEquipment["icon"], "s.png"},
               {kEquipment["star_level"], 3},
               {9, "1"},
               {10, "20"},
               {11, "3"},
               {14, "x"},
               {15, 10},
               {16, 160},
               {17, 170},
               {18, "slot"}}},
             {kHorse, {{kEquipment["body_part"], 3}, {kEquipment["star_level"], 5}, {kEquipment["chipsNeeded"], 50}}}});
        auto user = WithResult<PktSC_AckUserData>(0);
        user.equipBagSize = 30;
        // Piece 11 is the weapon in configurations 1 and 3. When asked where it is worn, the
        // client names the first, 1.
        user.equipConfig[1].ids[0] = user.equipConfig[3].ids[0] = {11, kServer};
        server.Answer(user);

        bag.part = 0;
        bag.pieces = {Piece(15, kUnknown), Piece(12, kSword), Piece(13, kSword, 4), Piece(14, kHorse),
                      Piece(11, kDagger)};
        // Piece 12 has four stones but only two holes, so the scripts must see 301 and 302 and
        // then -1 twice.
        bag.pieces[1].holeCount = 2;
        bag.pieces[1].holeStones = {301, 302, 303, 304};
        server.Answer(bag);
        // Drops the events of the setup, so that a test sees only those it causes.
        TakeEvents();
    }

    // Lists the piece numbers in their current order, each followed by a space, which is why the
    // expected texts end in one.
    static std::string BagOrder() {
        std::string ids;
        for (const sEquipmentInfo& piece : Player<Equipment>().Pieces())
            ids += std::to_string(piece.equip_id.equipId) + " ";
        return ids;
    }

    // Kept as a member so that a test can change the answer and send it again.
    PktSC_AckEquipInfo bag = WithResult<PktSC_AckEquipInfo>(0);
};

// The worn piece 11 leads. Then more stars come first, and among equal stars the greater strength:
// 14 has five stars, 13 and 12 have three with strengths 4 and 0. Piece 15 has no table row and
// goes last.
TEST_F(EquipmentAnswers, TheBagIsSortedForDisplayAndForSale) {
    EXPECT_EQ(BagOrder(), "11 14 13 12 15 ");
    // The sale order starts with the fewest stars and leaves out the unknown piece 15, so it has
    // four entries and index 4 gives nothing. Its second number is the piece's place in the bag.
    // The odds follow 92 - 2 * level: 72 at level 10, 0 at 46 and -8 at 50. Names of values are
    // case-sensitive, so 'equip_success_Odds' gives nothing.
    ExpectCalls({
        {"Global:GetEquipCount(), Global:GetEquipBagCount(), Global:GetEquipCountByType(3)", "5 30 1"},
        {"Global:GetEquipInfo(0, 'equip_bar_index'), Global:GetEquipInfo(1, 'equip_bar_index')", "1 -1"},
        {"Global:GetEquipInfoByUniqueId(12, 'equip_stone')", "170 160 2 301 302 -1 -1"},
        {"Global:GetEquipInfoByUniqueId(12, 'attr_type')", "1 20 3 x"},
        {"Global:GetEquipInfoByUniqueId(12, 'equip_slot')", "slot"},
        {"Global:GetEquipInfoById(3, 'equip_slot')", ""},
        {"Global:GetEquipInfoByUniqueId(15, 'equip_id')", ""},
        {"Global:GetEquipInfo(5, 'equip_id')", ""},
        {"Global:GetEquipSaleOrderInfo(0)", "11 0"},
        {"Global:GetEquipSaleOrderInfo(3)", "14 1"},
        {"Global:GetEquipSaleOrderInfo(4)", ""},
        {"Global:GetEquipLevelupOdd(50, 'equip_success_odds')", "-8"},
        {"Global:GetEquipLevelupOdd(10, 'equip_success_odds'), Global:GetEquipLevelupOdd(46, 'equip_success_odds')",
         "72 0"},
        {"Global:GetEquipLevelupOdd(10, 'equip_success_Odds')", ""},
    });
    // Strength 9 puts piece 12 ahead of its twin 13 with strength 4, once the bag has been sorted
    // again.
    RunChunk("Global:SetEquipLevel(12, 9) Global:SortEquipData()");
    EXPECT_EQ(BagOrder(), "11 14 12 13 15 ");
}

// An answer with part 2 replaces the chips and leaves the pieces alone: the bag still counts five,
// although the answer lists none.
TEST_F(EquipmentAnswers, ChipsComeApartFromThePiecesCompleteOnesFirst) {
    bag.part = 2;
    bag.pieces.clear();
    // Each entry is a count and a template. The sword with 10 of 10 chips and the dagger with 40
    // of 5 are complete, so they come before the horse with 7 of 50.
    bag.chips = {{7, kHorse}, {40, kDagger}, {7, kUnknown}, {10, kSword}};
    server.Answer(bag);
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_CONNECT_CLOSE", "GED_EQ_LEVELUP_REFRESHUI", "GED_EQ_REF_SUCCESSFULLY",
                            "GED_REFRESH_EQUIPLLIST", "GED_REFRESH_EQUIPCHIP_ITEM", "GED_UPDATE_EQ_STRENGTH(0)",
                            "GED_UPDATE_EQ_SALE(0)", "GED_REFRESH_FOR_STONE_CHASING"));
    // A refused answer for part 0 with no pieces in it. Were its result ignored, the bag would be
    // emptied.
    bag.result = 1;
    bag.part = 0;
    server.Answer(bag);
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
    // The chip without a table row still counts and keeps its place, but reads as nil. In Lua the
    // parentheses around a call cut its results down to the first.
    ExpectCalls({
        {"Global:GetEquipCount(), Global:GetEquipChipCount()", "5 4"},
        {"Global:GetEquipChipInfoCountById(0)", "3 Sword s.png 10 10 3"},
        {"(Global:GetEquipChipInfoCountById(1)), (Global:GetEquipChipInfoCountById(2)), "
         "(Global:GetEquipChipInfoCountById(3))",
         "1 nil 5"},
    });
}

// The text is read in groups of five: a configuration and its four slots. Group 2 is sent with
// pieces 12 and 14 only, since -1 and 999 name no piece in the bag. Configuration 5 does not
// exist, and the trailing 0|13 is not a whole group, so both are dropped. In the body, 0000010000
// marks configuration 2 of 0 to 4, and 01000001 marks the first and last slot.
TEST_F(EquipmentAnswers, WearingSendsWholeGroupsOfKnownSlots) {
    RunChunk("Global:ReqChangeEquipConfig('2|12|-1|999|14|5|11|-1|-1|-1|0|13', 1)");
    EXPECT_EQ(server.ExpectBody(111),
              Hex("44332211 88776655 01 0000010000 01000001 0c00000007000000 0e00000007000000"));
    // The first byte is the result and the second picks the event. The refused answer raises none,
    // so three answers give two events.
    server.AnswerBody(112, Hex("01 01"));
    server.AnswerBody(112, Hex("00 01"));
    server.AnswerBody(112, Hex("00 02"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_CHANGED_EQUIP_CONFIG", "GED_PVP_CHANGED_EQUIP_CONFIG"));
    // The granted answers do not put the piece on by themselves. The slot stays empty until
    // SetEquipConfig fills it.
    EXPECT_EQ(Call("Global:GetEquipConfigInfo(2, 'horse')"), "-1");

    // Slots are counted from 1 here, so 4 is the horse. A piece that is not in the bag empties the
    // slot, which takes 11 off configuration 1, and a configuration that does not exist is
    // ignored.
    RunChunk("Global:SetEquipConfig(2, 4, 14) Global:SetEquipConfig(1, 1, 999) Global:SetEquipConfig(5, 1, 12)");
    ExpectCalls({{"Global:GetEquipConfigInfo(2, 'horse'), Global:GetEquipConfigInfo(1, 'weapon')", "14 -1"},
                 {"Global:GetEquipConfigInfo(3, 'weapon'), Global:GetEquipConfigInfo(3, 'hat')", "11 -1"},
                 {"Global:GetEquipConfigInfo(5, 'weapon')", ""}});
}

// Task 2 starts with a progress of 1. The answer reports two strengthenings, with the values 1 and
// 3, so the progress becomes 1 + 2 = 3, while levelUpCount is 1 after this single answer.
TEST_F(EquipmentAnswers, StrengtheningCountsTowardsTheTasks) {
    Player<ActiveTasks>().activeDegreeData = {{2, 1}};
    // Piece 999 is not in the bag, so only the second call sends a request.
    RunChunk("Global:DoEquipStrength(999, 1) Global:DoEquipStrength(12, 2)");
    EXPECT_EQ(server.ExpectBody(109), Hex("44332211 88776655 02 0c00000007000000"));
    server.AnswerBody(110, Hex("01 0000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_UPDATE_EQ_STRENGTH(1)"));

    server.AnswerBody(110, Hex("00 0200 01000000 03000000"));
    // This request has its two leading numbers the other way round from the strengthening request
    // above.
    EXPECT_EQ(server.ExpectBody(219), Hex("88776655 44332211 01"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47));
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
    EXPECT_EQ(GetUserInfo().questParams.levelUpCount, 1);
    ExpectCalls(
        {{"Global:GetStrengthEquipTime(), Global:GetStrengthEquipValue(1), Global:GetStrengthEquipValue(200)", "2 3 0"},
         {"Global:GetActiveTaskProgress(2)", "3 true"}});
}

// Piece 14 is removed locally before the sale. The sale still counts two entries, but the place of
// the missing piece is filled with ff bytes, so no other piece slips into it. The list of 221 ids
// is not sent at all.
TEST_F(EquipmentAnswers, ASaleNamesTheRightPiecesAfterALocalRemoval) {
    RunChunk("Global:DoEquipRemove('14|999') Global:DoEquipSale(('12|'):rep(221)) Global:DoEquipSale('13|14')");
    EXPECT_EQ(server.ExpectBody(107), Hex("44332211 88776655 02 0d00000007000000 ffffffffffffffff"));
    // Only the local removal has changed the bag; asking for the sale leaves piece 13 in it.
    EXPECT_EQ(BagOrder(), "11 13 12 15 ");
    server.AnswerBody(108, Hex("02"));
    // The granted answer brings 64000000, which is 100 gold.
    server.AnswerBody(108, Hex("00 64000000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_UPDATE_EQ_SALE(1)"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(219, 10, 47));
    EXPECT_EQ(GetUserInfo().golds, 100);
}

TEST_F(EquipmentAnswers, ARefineOfferBelongsToOnePiece) {
    RunChunk("Global:ReqestGetRefineValue(12, 1, -1)");
    // The -1 travels as the single byte ff.
    EXPECT_EQ(server.ExpectBody(205), Hex("44332211 88776655 01 ff 0c00000007000000"));
    // The offer is a pair of signed 16-bit numbers: 0500 is 5 and fdff is -3. The refused answer
    // for piece 13 must neither store an offer for that piece nor replace the one for 12.
    server.AnswerBody(206, Hex("00 0c00000007000000 0500 fdff"));
    server.AnswerBody(206, Hex("01 0d00000007000000 0100 0100"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(217, 10, 47));
    ExpectCalls({{"Global:GetRefineValue(12)", "5 -3"}, {"Global:GetRefineValue(13)", ""}});

    RunChunk("Global:ReqestRefineEquip(999, 1) Global:ReqestRefineEquip(12, 1)");
    EXPECT_EQ(server.ExpectBody(207), Hex("44332211 88776655 01 0c00000007000000"));
    // The two answers differ only in their second byte, and just one success follows, so the first
    // byte alone does not decide the result.
    server.AnswerBody(208, Hex("00010000"));
    server.AnswerBody(208, Hex("00000000"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 219));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_REFRESH_REFINEVALUE", "GED_EQ_REF_SUCCESSFULLY"));
}

// Any number but 0 sets the flag, and the stored settings keep it for the next start.
TEST_F(EquipmentAnswers, TheRefineTutorialFlagOutlivesARestart) {
    // Opens the settings file afresh on each call, so it sees what has been written to disk and
    // not what the running session remembers. A missing entry would read as -1.
    const auto stored = [this] { return engine::StoredSettings(home.Path("settings.json")).getInt("NewToRefine", -1); };
    for (const auto& [value, flag] : {std::pair("5", 1), std::pair("0", 0), std::pair("-1", 1)}) {
        RunChunk(std::string("Global:SetNewToRefine(") + value + ")");
        EXPECT_EQ(stored(), flag) << value;
        // Turns the flag round in memory, so that only a value really loaded by GetUserData can
        // bring back the expected one.
        Session().newToRefine = !flag;
        Session().GetUserData();
        EXPECT_EQ(Call("Global:GetNewToRefine()"), std::to_string(flag)) << value;
    }
}

// Cards 0, 3 and 4 have the same quality and break point. Card 3 is left out because it is locked
// and card 4 because it is in a team, and unused places are filled up with -1.
TEST_F(EquipmentAnswers, RefiningUsesTheCheapestSpareCards) {
    SetTable(Table::Cards, {{1, {{kCards["cardSoul"], "9|2"}}}});
    const sCardData cards[] = {{.quality = 3, .breakPoint = 1},
                               {.quality = 5, .breakPoint = 2, .profLevel = 4},
                               {.quality = 2, .breakPoint = 1},
                               {.quality = 3, .breakPoint = 1, .state = static_cast<uint32_t>(CardState::PlayerLocked)},
                               {.quality = 3, .breakPoint = 1}};
    // Copies each entry, since the array is const, and numbers the cards 0 to 4.
    for (int32_t id = 0; sCardData card : cards) {
        card.id = {id++, kServer};
        card.templateId = 1;
        Player<Cards>().AddCard(card);
    }
    Player<Teams>().pveTeam = {{4, kServer}};
    ExpectCalls({{"Global:GetRefineCardInfo(0)", "1 0 -1 -1 -1"}, {"Global:GetRefineCardInfo(1)", "0 -1 -1 -1 -1"}});
}

TEST_F(EquipmentAnswers, SocketsAreOpenedAndFilled) {
    RunChunk("Global:RequestOpenHole(12)");
    EXPECT_EQ(server.ExpectBody(221), Hex("44332211 88776655 0c00000007000000"));
    // Of the two refusals, one shows a prompt and the other passes silently. Only the granted
    // answer sends the three requests.
    for (const int result : {2, -1, 0}) server.Answer(WithResult<PktSC_AckOpenHole>(result));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(DataError)", "GED_EQ_SET_OPEN_HOLE_SUCCESS"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(209, 10, 47));

    // The counts 5 and -1 are out of range and send nothing. With a count of 2 the body holds just
    // the stones 1 and 2, and the other two arguments are left out.
    RunChunk("for _, count in ipairs{5, -1, 2} do Global:RequestEnchaseStone(12, count, 1, 2, 3, 4) end");
    EXPECT_EQ(server.ExpectBody(213), Hex("44332211 88776655 0c00000007000000 02 01000000 02000000"));
    for (const int result : {1, 0}) server.Answer(WithResult<PktSC_AckEnchaseStone>(result));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_EQ_ENCHASE_STONE_SUCCESSFULLY"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(209));
}

// Both successes raise an event, but only the gem's leads to request 209. The refusals do nothing.
TEST_F(EquipmentAnswers, OnlyAComposedGemAsksForTheGemsAgain) {
    RunChunk("Global:RequestStoneCompose(40) Global:RequestEquipchipCompose(5)");
    EXPECT_EQ(server.ExpectBody(211), Hex("44332211 88776655 28000000"));
    EXPECT_EQ(server.ExpectBody(215), Hex("44332211 88776655 05000000"));
    for (const int result : {1, 0}) server.Answer(WithResult<PktSC_AckComposeStone>(result));
    for (const int result : {-1, 0}) server.Answer(WithResult<PktSC_AckComposeEquipChip>(result));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_JEWEL_COMPOSE_SUCCESS", "GED_EQUIPCHIP_COMPOSE_SUCCESS"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(209));
}

// Type 2 holds gems 40 and 1 in the order received. Gem 9 has no table row and so belongs to no
// type, which makes its count 0.
TEST_F(EquipmentAnswers, GemsAreGroupedByTheirType) {
    SetTable(Table::Gems,
             {{1, {{kGems["type"], 2}, {6, "4"}, {7, "30"}}}, {2, {{kGems["type"], 4}}}, {40, {{kGems["type"], 2}}}});
    auto gems = WithResult<PktSC_AckStoneInfo>(0);
    gems.stones = {{40, 6}, {2, 1}, {9, 1}, {1, 3}};
    server.Answer(gems);
    // A refused answer without gems must leave the list as it is and raise no further events.
    server.Answer(WithResult<PktSC_AckStoneInfo>(1));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_EQ_SET_REFRESH_STONELIST", "GED_REFRESH_JEWEL_LIST"));
    // The first line has three calls but two results, because type 4 yields no value at all.
    ExpectCalls({
        {"Global:GetStoneCountOfType(0), Global:GetStoneCountOfType(2), Global:GetStoneCountOfType(4)", "0 2"},
        {"Global:GetStoneCountOfId(2, 9), Global:GetStoneTypeID(2, 0), Global:GetStoneList(2, 1)", "0 40 1 3"},
        {"Global:GetStoneIdOfPart(2)", "1"},
        {"Global:GetStoneInfo(1, 'attr_type')", "4 30"},
        {"Global:GetStoneTypeID(2)", "ToLua Error 'CGlobalScriptFuntion::GetStoneIDOfType' Param 3 is not Number."},
    });
}

// AddEquipInfo overwrites the suit with the same id, so the count stays 2, and its -1 reads back
// as an unsigned 32-bit number. For suit 4 the station adds 10 to each of the parts 1 to 5, giving
// 11 to 15; an unknown suit gives zeros.
TEST_F(EquipmentAnswers, SuitsComeFromTheServerOrTheScripts) {
    auto suits = WithResult<PktSC_AckEquipmentInfo>(0);
    suits.equips = {{4, 10, {1, 2, 3, 4, 5}}, {6, 1, {}}};
    server.Answer(suits);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_EQUIP"));
    RunChunk("Global:AddEquipInfo(6, 2, -1, 0, 0, 0, 9)");
    ExpectCalls({{"Global:GetEquipSuitCount(), Global:GetEquipSuitByIndex(1)", "2 6 2 4294967295 0 0 0 9"},
                 {"Global:GetEquipChipsStation(4)", "10 5 11 12 13 14 15"},
                 {"Global:GetEquipChipsStation(5)", "0 5 0 0 0 0 0"}});
}

}  // namespace
}  // namespace tavimor::test
