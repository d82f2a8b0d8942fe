/*
 * Defines the card record and the messages that fetch cards or change them one at a time or in
 * lists. PktSC_AckCardInfo is the only answer here that brings cards; the others report just a
 * result. Members travel in the order in which fields() names them, which differs between
 * requests: those with ids 85 to 93 put uoid before key, the rest key before uoid.
 */
#pragma once

// The player's hero cards: fetching, raising, locking and decomposing them.

#include "protocol/ids.h"
#include "protocol/message.h"

namespace tavimor {

// In the bag, and again in the bank.
inline constexpr size_t kMaxCards = 120;

struct CardInfo {
    // Separate bits, so one byte can hold both locks at once: 1 | 2 = 3.
    static constexpr uint8_t kArenaLocked = 1;
    static constexpr uint8_t kPlayerLocked = 2;

    card_id_t cardId;
    uint16_t templateId = 0;
    uint16_t level = 1;
    uint16_t freePoints = 0;
    uint16_t forcePoints = 0;
    uint16_t intelligencePoints = 0;
    uint16_t physicalPoints = 0;
    uint16_t celerityPoints = 0;
    uint8_t breachStage = 0;
    uint8_t stateBits = 0;
    int32_t leaderSkill = -1;
    int32_t resetLeaderSkill = 0;
    uint8_t profLevel = 0;

    constexpr void fields(auto& wire) {
        wire(NAMED(cardId));
        wire(NAMED(templateId, level, freePoints, forcePoints, intelligencePoints, physicalPoints, celerityPoints));
        wire(NAMED(breachStage, stateBits, leaderSkill, resetLeaderSkill, profLevel));
        // Four bytes that no member keeps, yet they count towards the size: 8 for the id, 14 for
        // the seven words, 11 for the next five members and these 4 make 37. Without them the next
        // card of a list would start too early.
        wire(NAMED(Unread<4>()));
    }
};
static_assert(WireSizeOf<CardInfo>() == 37);

struct PktCS_ReqCardInfo : Request<PktCS_ReqCardInfo, 12> {
    uint32_t mode = 0;

    void fields(auto& wire) { wire(NAMED(key, uoid, mode)); }
};

struct PktSC_AckCardInfo : Answer<PktSC_AckCardInfo, 13> {
    int8_t result = -1;
    // When false, a card that is absent from the list is unchanged, not gone.
    bool fullList = true;  // or only the cards that changed
    std::vector<CardInfo> cards;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(fullList, List<uint16_t>(cards, kMaxCards)));
    }
};

struct PktCS_ReqLevelUpCard : Request<PktCS_ReqLevelUpCard, 85> {
    card_id_t cardId;
    uint16_t amount = 0;

    void fields(auto& wire) { wire(NAMED(uoid, key, cardId, amount)); }
};

struct PktCS_ReqCardSkillUp : Request<PktCS_ReqCardSkillUp, 87> {
    card_id_t cardId;

    void fields(auto& wire) { wire(NAMED(uoid, key, cardId)); }
};

struct PktCS_ReqCardStarUp : Request<PktCS_ReqCardStarUp, 89> {
    card_id_t cardId;

    void fields(auto& wire) { wire(NAMED(uoid, key, cardId)); }
};

struct PktCS_ReqCardBreach : Request<PktCS_ReqCardBreach, 91> {
    card_id_t cardId;
    card_id_t secondCardId;

    void fields(auto& wire) { wire(NAMED(uoid, key, cardId, secondCardId)); }
};

struct PktCS_ReqCardAllotPoint : Request<PktCS_ReqCardAllotPoint, 93> {
    card_id_t cardId;
    // The same order as forcePoints to celerityPoints in CardInfo.
    std::array<uint16_t, 4> points{};  // force, intelligence, physical, celerity

    void fields(auto& wire) { wire(NAMED(uoid, key, cardId, points)); }
};

// These five are answers, whatever their names say.
struct PktSC_ReqLevelUpCard : ResultAnswer<86> {};
struct PktSC_ReqCardSkillUp : ResultAnswer<88> {};
struct PktSC_ReqCardStarUp : ResultAnswer<90> {};
struct PktSC_ReqCardBreach : ResultAnswer<92> {};
struct PktSC_ReqCardAllotPoint : ResultAnswer<94> {};

struct PktCS_ReqCardLock : Request<PktCS_ReqCardLock, 95> {
    std::vector<card_id_t> cardIds;

    // The count is a uint32_t here, though PktSC_AckCardInfo uses a uint16_t for the same bound of
    // 120.
    void fields(auto& wire) { wire(NAMED(key, uoid, List<uint32_t>(cardIds, kMaxCards))); }
};

struct PktSC_AckCardLock : ResultAnswer<96> {};

struct PktCS_ReqCardResetPoint : Request<PktCS_ReqCardResetPoint, 97> {
    card_id_t cardId;

    void fields(auto& wire) { wire(NAMED(key, uoid, cardId)); }
};

struct PktSC_AckCardResetPoint : ResultAnswer<98> {};

struct PktCS_ReqChipDeComPose : Request<PktCS_ReqChipDeComPose, 99> {
    int8_t option = 0;
    std::vector<card_id_t> cardIds;

    void fields(auto& wire) { wire(NAMED(key, uoid, option, List<uint32_t>(cardIds, kMaxCards))); }
};

struct PktSC_AckChipDeComPose : ResultAnswer<100> {};

}  // namespace tavimor
