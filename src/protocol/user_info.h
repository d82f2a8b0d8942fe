/*
 * Holds the player's account as plain structs whose fields() lists fix the bytes on the wire. One
 * list serves three visitors: WireReader fills the fields, WireWriter appends them, and
 * WireCounter adds up their sizes for the static_asserts. The order in a list, not the order of
 * declaration, gives a field its place, so a list may change only together with the server's
 * layout. No list has a gate or a part of open length, so a UserInfo takes 401 bytes whatever it
 * holds.
 */
#pragma once

// The player's account record, which every user data answer replaces whole.

#include "protocol/ids.h"

namespace tavimor {

// The counters behind the quests' conditions. A few answers raise one at once, so that the task
// screen moves before the server confirms it.
struct QuestParams {
    uint16_t otherCount0 = 0;
    uint16_t otherCount1 = 0;
    uint16_t cond22Count0 = 0;
    uint16_t cond22Count1 = 0;
    int32_t cond18Count = 0;
    uint16_t levelUpCount = 0;
    uint16_t breachCount = 0;
    uint16_t starUpCount = 0;
    uint16_t skillUpCount = 0;
    uint16_t otherCount2 = 0;
    uint16_t cond13Count = 0;
    uint16_t cond26Count = 0;
    // Today's normal, elite and general dungeon node, each with the plays done.
    int16_t commonDungeonId = 0;
    int16_t commonNodeId = 0;
    int8_t commonPlays = 0;
    int16_t jyDungeonId = 0;
    int16_t jyNodeId = 0;
    int8_t jyPlays = 0;
    int16_t genFaction = 0;
    int16_t genNodeId = 0;
    int8_t genPlays = 0;
    uint16_t lbsPvpCount = 0;
    uint16_t plunderPvpCount = 0;
    std::array<int32_t, 4> cond19Counts{};

    // How the fields are split into calls does not alter the bytes. The first four calls hold
    // numbers only, so the reader checks the length once for each; the array in the last makes it
    // go field by field.
    constexpr void fields(auto& wire) {
        wire(NAMED(otherCount0, otherCount1, cond22Count0, cond22Count1, cond18Count));
        wire(NAMED(levelUpCount, breachCount, starUpCount, skillUpCount));
        wire(NAMED(otherCount2, cond13Count, cond26Count));
        wire(NAMED(commonDungeonId, commonNodeId, commonPlays, jyDungeonId, jyNodeId, jyPlays));
        wire(NAMED(genFaction, genNodeId, genPlays, lbsPvpCount, plunderPvpCount, cond19Counts));
    }
};
// The five calls add up to 12 + 8 + 6 + 10 + 25 bytes. This catches a changed width or a dropped
// field, but not two fields of one width that trade places.
static_assert(WireSizeOf<QuestParams>() == 61);

// Hero invitation. Only the scripts give these values a meaning.
struct ForceCardState {
    uint8_t value1 = 0;
    int8_t value2 = 0;
    uint16_t value3 = 0xFFFF;
    uint8_t value4 = 0;

    // Five bytes on the wire but six in memory, where alignment pads the end, so a state cannot be
    // copied to or from a body as a block.
    constexpr void fields(auto& wire) { wire(NAMED(value1, value2, value3, value4)); }
};

struct ForceCards {
    std::array<ForceCardState, 4> states;
    uint32_t value = 0;

    constexpr void fields(auto& wire) { wire(NAMED(states, value)); }
};
// Four states of 5 bytes and the 4 of value. UserInfo holds four of these, so one more byte in a
// state would lengthen the account by 16.
static_assert(WireSizeOf<ForceCards>() == 24);

struct UserInfo {
    uint64_t userId = 0;
    uint8_t level = 1;
    // Takes kNameSize bytes on the wire however short it is; a longer name makes the write fail
    // rather than being cut.
    std::string name;
    uint32_t exp = 0;
    uint32_t vipLevel = 1;
    int32_t golds = 0;
    int32_t diamonds = 0;
    int32_t goldInfo4 = 0;
    uint16_t stamina = 0;
    uint16_t maxStamina = 0;
    uint32_t goldInfo3 = 0;
    // The spare fields are read and written like the rest. Dropping this one would shift all that
    // follows by 4 bytes.
    uint32_t spareA = 0;
    uint16_t taskValue5 = 0;
    uint16_t taskValue6 = 0;
    uint32_t vipProgress = 0;
    uint32_t buyStaminaLeft = 0;
    uint32_t buyStaminaNeedDiamonds = 0;
    uint16_t cardCountLimit = 0;
    uint32_t postId = 0;
    // A uint8_t keeps whatever byte arrives, while a bool would be folded to true or false on
    // reading.
    uint8_t peerageFlag = 0;
    uint32_t peerageValue = 0;
    uint8_t salaryTaken = 0;
    uint8_t plunderTimes = 0;  // left today
    uint32_t friendGiftReceiveCount = 0;
    uint32_t spareB = 0;
    uint32_t usedFreeResetTimes = 0;  // of a captain skill
    uint32_t perfectChipValue = 0;
    uint16_t friendLimitInfo1 = 0;
    uint16_t friendLimitInfo2 = 0xFFFF;
    uint16_t friendLimitInfo3 = 0;
    uint16_t friendLimitInfo4 = 0xFFFF;  // the price of the next raise of the limit
    uint8_t friendLimitInfo5 = 0;
    int32_t equipTreasureId = -1;
    uint16_t starCount = 0;
    uint32_t warCredit = 0;
    uint16_t lbsPvpTime = 0;
    uint32_t pvpLineup = 0;  // see team_property_t::pvp_team_lineup2array
    uint8_t newcomerFinished = 0;
    uint8_t freeWishCount = 0;
    uint32_t bankSize = 0;
    uint32_t buyBagValue2 = 0;
    uint32_t buyBagValue3 = 0;
    QuestParams questParams;
    std::array<uint8_t, 5> shareCounts{};
    uint32_t onlineSeconds = 0;
    int16_t onlineRewardStep1 = 0;  // of reward kind 1
    int16_t onlineRewardStep = 0;   // of reward kind 0
    uint16_t taskValue3 = 0;
    uint32_t rewardGetTime1 = 0;
    uint32_t rewardGetTime2 = 0;
    uint32_t goldInfo5 = 0;
    std::array<ForceCards, 4> forceCards;
    uint8_t spareC = 0;
    uint8_t shareCount6 = 0;
    uint8_t evaluated = 0;
    std::array<int16_t, 4> cardExchangeProgress{};
    // All eight are spelled out because {-1} would leave the other seven at 0.
    std::array<int8_t, 8> signInStates{-1, -1, -1, -1, -1, -1, -1, -1};  // of the daily cycle
    uint8_t signIn30Day = 0;
    int32_t signIn30DrawTime = 0;
    uint8_t financeOpened = 0;
    // Takes 21 bytes on the wire: a count and 20 slots. With a count of 3 the reader still passes
    // all 20 slots and then keeps the first 3; a count of 25 keeps 20.
    std::vector<uint8_t> financeDrawnIds;
    uint8_t firstBuyHeroFlag = 0;
    uint32_t honor = 0;
    int32_t arenaValue = 0;
    int32_t cardSoul = 0;
    int32_t dramaValue1 = -1;  // the story scenes seen
    int32_t dramaValue2 = -1;
    int32_t baseInfoValue = 0;
    uint32_t spareD = 0;

    // Only forms with a kWireSize fit in here, as FixedText and SlotList do. A List or Text has
    // none, and the static_assert below would no longer compile.
    constexpr void fields(auto& wire) {
        wire(NAMED(userId, level, FixedText<kNameSize>(name), exp, vipLevel));
        wire(NAMED(golds, diamonds, goldInfo4, stamina, maxStamina, goldInfo3, spareA));
        wire(NAMED(taskValue5, taskValue6, vipProgress, buyStaminaLeft, buyStaminaNeedDiamonds));
        wire(NAMED(cardCountLimit, postId, peerageFlag, peerageValue, salaryTaken, plunderTimes));
        wire(NAMED(friendGiftReceiveCount, spareB, usedFreeResetTimes, perfectChipValue));
        wire(NAMED(friendLimitInfo1, friendLimitInfo2, friendLimitInfo3, friendLimitInfo4));
        wire(NAMED(friendLimitInfo5, equipTreasureId, starCount, warCredit, lbsPvpTime));
        wire(NAMED(pvpLineup, newcomerFinished, freeWishCount, bankSize, buyBagValue2));
        wire(NAMED(buyBagValue3, questParams, shareCounts, onlineSeconds, onlineRewardStep1));
        wire(NAMED(onlineRewardStep, taskValue3, rewardGetTime1, rewardGetTime2, goldInfo5));
        wire(NAMED(forceCards, spareC, shareCount6, evaluated, cardExchangeProgress));
        wire(NAMED(signInStates, signIn30Day, signIn30DrawTime, financeOpened));
        wire(NAMED(SlotList<uint8_t, 20>(financeDrawnIds), firstBuyHeroFlag, honor, arenaValue));
        wire(NAMED(cardSoul, dramaValue1, dramaValue2, baseInfoValue, spareD));
    }
};
static_assert(WireSizeOf<UserInfo>() == 401);

}  // namespace tavimor
