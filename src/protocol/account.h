#pragma once

// The account of a logged-in player: binding it, its device, its name, its platform data.

#include "protocol/login.h"

namespace tavimor {

struct PktCS_ReqBindPlatAccount : Request<PktCS_ReqBindPlatAccount, 153> {
    int8_t bindFlag = -1;
    int64_t accountId = -1;
    std::string accountName;
    std::string authTicket;

    void fields(auto& wire) {
        wire(NAMED(key, uoid, bindFlag, accountId, FixedText<kAccountNameSize>(accountName)));
        wire(NAMED(FixedText<kAuthTicketSize>(authTicket)));
    }
};

struct PktSC_AckBindPlatAccount : Answer<PktSC_AckBindPlatAccount, 154> {
    int8_t result = -1;
    int32_t bindValue = -1;

    void fields(auto& wire) { wire(NAMED(result, bindValue)); }
};

// Binds the account to the social network.
struct PktCS_ReqBindFB : Request<PktCS_ReqBindFB, 175> {
    int32_t business_platform = -1;
    int64_t account_id = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, business_platform, account_id)); }
};

struct PktSC_AckBindFB : ResultAnswer<176, int8_t, 0> {};

// Renames the player.
struct PktCS_ReqUpdateFbName : Request<PktCS_ReqUpdateFbName, 177> {
    std::string name;

    void fields(auto& wire) { wire(NAMED(uoid, key, FixedText<kNameSize>(name))); }
};

struct PktSC_AckUpdateFbName : ResultAnswer<178, int8_t, 0> {};

// The device's token for push notifications.
struct PktCS_ReqUpdateApn : Request<PktCS_ReqUpdateApn, 179> {
    static constexpr size_t kMaxToken = 64;

    std::string deviceToken;

    void fields(auto& wire) { wire(NAMED(uoid, key, FixedText<kMaxToken>(deviceToken), Unread<1>())); }
};

struct PktSC_AckUpdateApn : ResultAnswer<180> {};

// The client never sends this, but takes the answer.
struct PktCS_ReqPlatformInfo : GuestRequest<PktCS_ReqPlatformInfo, 245> {
    uint32_t platformId = 0;
    std::string sessionId;
    std::string macAddr;

    void fields(auto& wire) {
        wire(NAMED(platformId, Text<uint32_t>(sessionId, kSessionIdSize)));
        wire(NAMED(Text<uint32_t>(macAddr, kDeviceAccountSize)));
    }
};

struct PktSC_AckPlatformInfo : Answer<PktSC_AckPlatformInfo, 246> {
    int8_t result = 0;  // 1 the data are valid, 0 ask the platform for a new token
    int64_t userId = -1;
    int64_t userValue2 = -1;
    std::string token;

    void fields(auto& wire) { wire(NAMED(result, userId, userValue2, Text<uint32_t>(token, 65))); }
};

struct PktCS_ReqSynMacaddr : Request<PktCS_ReqSynMacaddr, 249> {
    static constexpr size_t kMaxAddress = 12;

    std::string macaddr;

    void fields(auto& wire) { wire(NAMED(key, uoid, Text<uint16_t>(macaddr, kMaxAddress))); }
};

struct PktSC_AckSynMacaddr : ResultAnswer<250, int32_t, 0> {};

}  // namespace tavimor
