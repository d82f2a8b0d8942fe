#pragma once

// Friends: the list, requests, dungeon helpers, stamina gifts, invitations and the friend limit.

#include "protocol/ids.h"
#include "protocol/message.h"

namespace tavimor {

inline constexpr size_t kMaxFriends = 118;

// The card that a player shows to others.
struct FriendCardInfo {
    card_id_t cardId;
    uint16_t templateId = 0xFFFF;
    uint8_t breakPoint = 0;
    uint16_t level = 1;
    int32_t healthBase = 0;
    int32_t attackBase = 0;
    int32_t defendBase = 0;
    int32_t magicDefendBase = 0;
    int32_t totalCelerity = 0;
    int16_t leaderSkill = -1;
    int8_t profLevel = 1;

    constexpr void fields(auto& wire) {
        wire(NAMED(cardId, templateId, breakPoint, level, healthBase, attackBase, defendBase));
        wire(NAMED(magicDefendBase, totalCelerity, leaderSkill, profLevel));
    }
};
static_assert(WireSizeOf<FriendCardInfo>() == 36);

// Another player: a friend, one who asks to be, or a helper.
struct friend_card_info {
    int64_t player_id = -1;
    int64_t second_id = -1;   // on the social network
    uint32_t orderValue = 0;  // orders the friend requests
    std::string name;
    uint8_t attrByteA = 1;
    uint8_t attrByteB = 0;
    uint32_t attrWord = 0;
    uint8_t helper_status = 0;  // helpers with 0 are listed first
    uint8_t offline = 0;
    FriendCardInfo card;

    void fields(auto& wire) {
        wire(NAMED(player_id, second_id, orderValue, Text<uint8_t>(name, kNameSize)));
        wire(NAMED(attrByteA, attrByteB, attrWord, helper_status, offline, card));
    }
};

struct PktCS_ReqFriendInfo : KeyUoidRequest<20> {};

struct PktSC_AckFriendInfo : Answer<PktSC_AckFriendInfo, 21> {
    int8_t result = -1;
    std::vector<friend_card_info> entries;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(List<uint8_t>(entries, kMaxFriends)));
    }
};

// Asks who wants to be the player's friend.
struct PktCS_ReqAddFriendList : UoidKeyRequest<35> {};

struct PktSC_AckAddFriendList : Answer<PktSC_AckAddFriendList, 36> {
    int8_t result = -1;
    std::vector<friend_card_info> entries;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(List<uint8_t>(entries, 30)));
    }
};

struct PktCS_ReqUpdateFriend : Request<PktCS_ReqUpdateFriend, 37> {
    enum class Operation : int8_t { None = -1, Add, Delete };

    Operation operation = Operation::None;
    int64_t target_id = -1;

    void fields(auto& wire) { wire(NAMED(operation, uoid, key, target_id)); }
};

struct PktSC_AckUpdateFriend : Answer<PktSC_AckUpdateFriend, 38> {
    int8_t result = -1;  // 0 asked, 1 deleted
    int64_t friend_id = -1;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0 || result == 1) wire(NAMED(friend_id));
    }
};

// The player's answer to a friend request: 0 or 1, as the scripts give it.
using REQ_IFAGREEFRIEND_STATE = int32_t;

struct PktCS_ReqIfAgreeFriend : Request<PktCS_ReqIfAgreeFriend, 39> {
    REQ_IFAGREEFRIEND_STATE agree_state = -1;
    int64_t asker_id = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, agree_state, asker_id)); }
};

struct PktSC_AckIfAgreeFriend : Answer<PktSC_AckIfAgreeFriend, 40> {
    int8_t result = -1;
    int64_t asker_id = -1;
    friend_card_info new_friend;

    void fields(auto& wire) {
        wire(NAMED(result, asker_id));
        if (result == 0) wire(NAMED(new_friend));
    }
};

// Asks who can be taken into a dungeon as a helper.
struct PktCS_ReqCombatInvite : UoidKeyRequest<43> {};

struct PktSC_AckCombatInvite : Answer<PktSC_AckCombatInvite, 44> {
    int8_t result = -1;
    std::vector<friend_card_info> friends;
    std::vector<friend_card_info> strangers;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result != 0) return;
        wire(NAMED(List<uint8_t>(friends, kMaxFriends), List<uint8_t>(strangers, kMaxFriends)));
    }
};

// Gives stamina to a friend, or takes what the friend gave.
struct PktCS_ReqEachOtherPhysical : Request<PktCS_ReqEachOtherPhysical, 69> {
    int64_t friend_id = -1;
    uint8_t gift_action = 0xFF;

    void fields(auto& wire) { wire(NAMED(uoid, key, friend_id, gift_action)); }
};

struct PktSC_AckEachOtherPhy : Answer<PktSC_AckEachOtherPhy, 70> {
    int8_t result = -1;  // 1 taken, 2 given
    uint32_t stamina = 0;
    uint32_t received_gift_count = 0;
    int64_t friend_id = -1;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 1 || result == 2) wire(NAMED(stamina, received_gift_count, friend_id));
    }
};

// The prize for having been invited.
struct ByInvitePrize {
    std::array<uint8_t, 4> ids{0xFF, 0xFF, 0xFF, 0xFF};
    std::array<uint8_t, 8> counts{};

    constexpr void fields(auto& wire) { wire(NAMED(ids, counts)); }
};
static_assert(WireSizeOf<ByInvitePrize>() == 12);

struct PktCS_ReqInviteFriendInfo : KeyUoidRequest<71> {};

struct PktSC_AckInviteFriendInfo : Answer<PktSC_AckInviteFriendInfo, 72> {
    int8_t result = -1;
    bool invite_view_flag = false;
    std::array<uint32_t, 16> invite_counts{};
    ByInvitePrize invite_prize;
    uint16_t total_invite_num = 0;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result != 0) return;
        wire(NAMED(invite_view_flag, invite_counts));
        if (!invite_view_flag) wire(NAMED(invite_prize));
        wire(NAMED(total_invite_num));
    }
};

// A card given as a prize.
struct QuestCard {
    card_id_t card_id;
    int32_t template_id = -1;
    int32_t value = 0;

    constexpr void fields(auto& wire) { wire(NAMED(card_id, template_id, value)); }
};
static_assert(WireSizeOf<QuestCard>() == 16);

struct PktCS_ReqInvitePrize : Request<PktCS_ReqInvitePrize, 73> {
    int64_t invite_user_id = -1;

    void fields(auto& wire) { wire(NAMED(key, uoid, invite_user_id)); }
};

struct PktSC_AckInvitePrize : Answer<PktSC_AckInvitePrize, 74> {
    int8_t result = -1;
    QuestCard prize_card;

    void fields(auto& wire) { wire(NAMED(result, prize_card)); }
};

struct PktCS_ReqBuyFriendUplimit : KeyUoidRequest<83> {};

struct PktSC_AckBuyFriendUplimit : Answer<PktSC_AckBuyFriendUplimit, 84> {
    int8_t result = -1;
    std::array<uint16_t, 4> friend_limit_values{0, 0xFFFF, 0, 0xFFFF};
    uint8_t friend_limit_flag = 0;

    void fields(auto& wire) { wire(NAMED(result, friend_limit_values, friend_limit_flag)); }
};

// Tells the server the player's friends on the social network.
struct PktCS_ReqFBFriendsSync : Request<PktCS_ReqFBFriendsSync, 173> {
    static constexpr size_t kMaxIds = 1000;

    std::vector<int64_t> fb_friend_ids;

    void fields(auto& wire) { wire(NAMED(uoid, key, List<uint16_t>(fb_friend_ids, kMaxIds))); }
};

struct PktSC_AckFBFriendsSync : ResultAnswer<174, int8_t, 0> {};

}  // namespace tavimor
