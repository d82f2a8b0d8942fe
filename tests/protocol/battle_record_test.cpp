#include "protocol/battle_record.h"

#include <gmock/gmock.h>

#include "protocol/battle_image.h"
#include "protocol/drops.h"
#include "support/hex.h"

namespace tavimor {
namespace {

using test::Hex;

constexpr size_t kRoundCountAt = 1983;
constexpr size_t kFirstActionAt = 1984;
constexpr size_t kActionCountAt = kFirstActionAt + 15840;
constexpr size_t kMemberCountAt = 477214;

// One of everything.
const Bytes kSmallBattle =
    Hex("01 02 01 01 01"
        "64000000 07000000 0001ffffffff 010001010101"  // the combined skill
        "01 09000000 03"                               // the round and its action
        "01 06 05 00 f6ffffff  01 07 00 01 00000000"   // a target and the extra target
        "01 03 08 02 0607 02 060a 070b"                // a trigger
        "01 060c  01 03 0d000000  01 03 0e00"          // a state, an HP revision, an anger change
        "03 15000000 16000000 17000000 18000000 19000000 1a 01 1b00 1c00");

Combat_Unit_Data SmallBattle() {
    Combat_Unit_Data battle;
    EXPECT_EQ(ReadRecord(kSmallBattle, battle).error, "");
    return battle;
}

Bytes WireForm(const Combat_Unit_Data& battle) {
    Bytes bytes;
    EXPECT_EQ(WriteRecord(bytes, battle).error, "");
    return bytes;
}

TEST(BattleRecord, DecodesEveryKindOfEntry) {
    const Combat_Unit_Data battle = SmallBattle();
    EXPECT_EQ(battle.combined_skills.at(0).damage, 100);
    EXPECT_EQ(battle.combined_skills.at(0).target_alive[1], 0);
    const Combat_Action_t& action = battle.rounds.at(0).actions.at(0);
    EXPECT_EQ(action.targets[0].hp_change, -10);
    EXPECT_EQ(action.extra_target.pos, 7);
    EXPECT_EQ(action.trigger_data[0].revises[1].pos, 7);
    EXPECT_EQ(action.trigger_data[0].revises[1].type, 11);
    EXPECT_EQ(action.anger_changes[0].anger, 14);
    EXPECT_EQ(battle.members.at(0).hp, 0x18);
    EXPECT_EQ(WireForm(battle), kSmallBattle);
}

TEST(BattleRecord, OnlyFlagOneCarriesAnExtraTarget) {
    Combat_Action_t action;
    EXPECT_TRUE(ReadRecord(Hex("09000000 03 00 02 00 00 00 00"), action));
}

TEST(BattleRecord, RefusesEveryCountBeyondItsBound) {
    // Where the small battle has its counts on the wire, each with one more than its bound.
    const std::pair<size_t, uint8_t> counts[] = {
        {2, 100}, {3, 31},  {4, 13},   // combined skills, rounds, members
        {25, 25}, {31, 7},  {47, 13},  // actions, targets, triggers
        {50, 7},  {53, 13}, {58, 49},  // a trigger's targets and revisions, states
        {61, 13}, {67, 13},            // HP revisions, anger changes
    };
    for (const auto& [offset, count] : counts) {
        Bytes damaged = kSmallBattle;
        damaged[offset] = count;
        Combat_Unit_Data battle;
        EXPECT_THAT(ReadRecord(damaged, battle).error,
                    testing::HasSubstr("is over the bound of " + std::to_string(count - 1)))
            << offset;
    }
}

TEST(BattleRecord, TheLargestBattleIsAsLargeOnTheWireAsInMemory) {
    Combat_Action_t action{.extra_target_flag = 1};
    action.targets.resize(6);
    action.trigger_data.resize(12);
    for (Combat_Action_t::trigger_info& trigger : action.trigger_data) {
        trigger.targets.resize(6);
        trigger.revises.resize(12);
    }
    action.states.resize(48);
    action.hp_revises.resize(12);
    action.anger_changes.resize(12);
    Bytes wireForm;
    ASSERT_TRUE(WriteRecord(wireForm, action));
    EXPECT_EQ(wireForm.size(), 660);

    Combat_Unit_Data battle;
    battle.combined_skills.resize(99);
    battle.rounds.assign(30, {std::vector<Combat_Action_t>(24, action)});
    battle.members.resize(12);
    EXPECT_EQ(WireForm(battle).size(), kBattleImageSize);
}

TEST(DropNotice, TravelsWithAllSixPositions) {
    const Bytes notice =
        Hex("f4010000 01 02 0300 00 0400 0500 0600"  // the totals
            "6400 02 030c0002 01ffff01"              // position 0: a chip and a card
            "0000 00  0000 00  0000 00  0000 00  0000 00");
    Dropout_Notify_t drops;
    ASSERT_EQ(ReadRecord(notice, drops).error, "");
    EXPECT_EQ(std::tuple(drops.gold, drops.chip_count, drops.stone_count), std::tuple(500U, 3, 6));
    ASSERT_EQ(drops.positions[0].units.size(), 2);
    const DropUnit& card = drops.positions[0].units[1];
    EXPECT_EQ(std::tuple(card.type, card.id, card.count), std::tuple(DropKind::Card, -1, 1));
    EXPECT_TRUE(drops.positions[1].units.empty());
    Bytes again;
    ASSERT_TRUE(WriteRecord(again, drops));
    EXPECT_EQ(again, notice);

    // The reader takes no more than seven units at a position, and no negative count.
    for (const uint8_t count : {8, 0xFF}) {
        Bytes damaged = notice;
        damaged[17] = count;
        EXPECT_FALSE(ReadRecord(damaged, drops)) << int{count};
    }

    Bytes empty;
    ASSERT_TRUE(WriteRecord(empty, Dropout_Notify_t()));
    EXPECT_EQ(empty.size(), 33);
    Dropout_Notify_t full;
    for (DropPos& position : full.positions) position.units.resize(7);
    Bytes fullForm;
    ASSERT_TRUE(WriteRecord(fullForm, full));
    EXPECT_EQ(fullForm.size(), 201);
}

TEST(BattleImage, PutsEveryEntryInItsSlot) {
    Bytes image;
    ASSERT_TRUE(WriteBattleImage(image, SmallBattle()));
    ASSERT_EQ(image.size(), kBattleImageSize);
    const std::pair<size_t, std::string_view> pieces[] = {
        {0, "01 02 01 0001ffffffff 010001010101 64000000 07000000"},
        {kRoundCountAt, "01 09000000 03 01 060500f6ffffff ff000100000000"},
        {kFirstActionAt + 48, "01 07000100000000 01 03 08 02 060700000000 02 060700000000000000000000 0a0b00"},
        {kFirstActionAt + 465, "01 060c"},
        {kFirstActionAt + 562, "01 030d000000"},
        {kFirstActionAt + 623, "01 030e00"},
        {kActionCountAt, "01"},
        {kMemberCountAt, "01 03 15000000"},
    };
    for (const auto& [offset, hex] : pieces) {
        const Bytes expected = Hex(hex);
        EXPECT_EQ(ToBytes(ByteView(image).subspan(offset, expected.size())), expected) << offset;
    }
    image.push_back(0xAA);
    EXPECT_EQ(WireForm(ReadBattleImage(image).value()), kSmallBattle);
}

TEST(BattleImage, ACutFileFillsTheStartOfAClearedBattle) {
    Bytes image;
    ASSERT_TRUE(WriteBattleImage(image, SmallBattle()));
    // Up to the round count: the header and the combined skill come through, the rounds and members do not.
    const std::optional<Combat_Unit_Data> start = ReadBattleImage(ByteView(image).first(kRoundCountAt));
    ASSERT_TRUE(start);
    EXPECT_EQ(WireForm(*start), Hex("01 02 01 00 00  64000000 07000000 0001ffffffff 010001010101"));
    // Up to the member count: everything but the member.
    const std::optional<Combat_Unit_Data> most = ReadBattleImage(ByteView(image).first(kMemberCountAt));
    ASSERT_TRUE(most);
    EXPECT_EQ(most->rounds.size(), 1);
    EXPECT_TRUE(most->members.empty());
    EXPECT_EQ(WireForm(ReadBattleImage({}).value()), Hex("ff ff 00 00 00"));
}

TEST(BattleImage, RefusesACountBeyondItsSlotsWhereTheBattleUsesIt) {
    Bytes image;
    ASSERT_TRUE(WriteBattleImage(image, SmallBattle()));

    const std::pair<size_t, uint8_t> counts[] = {
        {2, 100},
        {kRoundCountAt, 31},
        {kActionCountAt, 25},
        {kMemberCountAt, 13},
        {kFirstActionAt + 5, 7},
        {kFirstActionAt + 56, 13},
        {kFirstActionAt + 59, 7},
        {kFirstActionAt + 66, 13},
        {kFirstActionAt + 465, 49},
        {kFirstActionAt + 562, 13},
        {kFirstActionAt + 623, 13},
    };
    for (const auto& [offset, count] : counts) {
        Bytes damaged = image;
        damaged[offset] = count;
        EXPECT_FALSE(ReadBattleImage(damaged)) << offset;
    }

    // The game reads no slot beyond a count, so what such a slot holds is left alone.
    constexpr size_t kSecondActionAt = kFirstActionAt + 660;
    const std::pair<size_t, uint8_t> unused[] = {
        {kActionCountAt + 1 + 15840, 25},    // the second round's actions
        {kActionCountAt + 1 + 5, 7},         // the targets of the second round's first action
        {kSecondActionAt + 465, 49},         // the states of the first round's second action
        {kSecondActionAt + 56, 13},          // its triggers
        {kFirstActionAt + 57 + 34 + 2, 7},   // the targets of the first action's second trigger
        {kFirstActionAt + 57 + 34 + 9, 13},  // its revisions
    };
    for (const auto& [offset, count] : unused) {
        Bytes damaged = image;
        damaged[offset] = count;
        const std::optional<Combat_Unit_Data> battle = ReadBattleImage(damaged);
        ASSERT_TRUE(battle) << offset;
        EXPECT_EQ(WireForm(*battle), kSmallBattle) << offset;
    }
}

}  // namespace
}  // namespace tavimor
