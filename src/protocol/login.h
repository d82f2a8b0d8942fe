#pragma once

// What opens a session: the version check, account lookup, registration and login.

#include "protocol/frame_header.h"
#include "protocol/ids.h"
#include "protocol/message.h"

namespace tavimor {

// The sizes of the text fields. Whoever fills a request cuts its texts to fit.
inline constexpr size_t kPasswordSize = 33;
inline constexpr size_t kDeviceAccountSize = 38;
inline constexpr size_t kSessionIdSize = 65;
inline constexpr size_t kSubPlatformSize = 9;
inline constexpr size_t kAccountNameSize = 36;
inline constexpr size_t kAuthTicketSize = 37;

// An account's uuid.
using account_t = std::array<uint8_t, 16>;

struct PktCS_ReqCheckVersion : GuestRequest<PktCS_ReqCheckVersion, 0> {
    uint32_t version = kProtocolVersion;

    void fields(auto& wire) { wire(NAMED(version)); }
};

// May arrive unasked.
struct PktSC_AckCheckVersion : Answer<PktSC_AckCheckVersion, 1> {
    uint32_t version = kProtocolVersion;
    int8_t result = -1;  // -1 refuses this version, anything else accepts it

    void fields(auto& wire) { wire(NAMED(version, result)); }
};

struct PktCS_ReqGetAccount : GuestRequest<PktCS_ReqGetAccount, 237> {
    static constexpr size_t kAccountTextSize = 37;

    int64_t accountId = -1;
    uint32_t businessPlatform = 0;
    int8_t loginType = -1;
    std::string accountName;

    void fields(auto& wire) {
        wire(NAMED(accountId, businessPlatform, loginType, FixedText<kAccountTextSize>(accountName)));
    }
};

struct PktSC_AckGetAccount : Answer<PktSC_AckGetAccount, 238> {
    int8_t result = 0;  // 1 found, 0 no such account, -1 error, 2 try later
    account_t account{};

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 1) wire(NAMED(account));
    }
};

struct PktCS_ReqRegister : Request<PktCS_ReqRegister, 239> {
    account_t account{};
    std::string passwd;
    std::string macaddr;  // the default account, or the id at the account service
    std::string name;
    int64_t accountId = -1;
    uint32_t businessPlatform = 0;
    std::string sessionId;
    std::string subPlatform;
    int8_t loginType = 0;
    std::string accountName;
    std::string authTicket;

    PktCS_ReqRegister() { key = 0; }

    void set_passwd(std::string_view text) { passwd = text.substr(0, kPasswordSize - 1); }
    void set_macaddr(std::string_view text) { macaddr = text.substr(0, kDeviceAccountSize - 1); }
    void set_name(std::string_view text) { name = text.substr(0, kNameSize - 1); }

    // The server expects the business platform twice.
    void fields(auto& wire) {
        wire(NAMED(account, TerminatedText<uint8_t>(passwd, kPasswordSize)));
        wire(NAMED(TerminatedText<uint8_t>(macaddr, kDeviceAccountSize)));
        wire(NAMED(TerminatedText<uint8_t>(name, kNameSize), key, uoid, accountId));
        wire(NAMED(businessPlatform, Text<uint32_t>(sessionId, kSessionIdSize)));
        wire(NAMED(businessPlatform, Text<uint32_t>(subPlatform, kSubPlatformSize), loginType));
        wire(NAMED(FixedText<kAccountNameSize>(accountName)));
        wire(NAMED(FixedText<kAuthTicketSize>(authTicket)));
    }
};

struct PktSC_AckRegister : Answer<PktSC_AckRegister, 240> {
    int8_t result = -1;  // 0 and 2 registered, 1 take this session
    uint32_t key = kNoId;
    uint32_t uoid = kNoId;
    int32_t extraValue = -1;

    void fields(auto& wire) { wire(NAMED(result, key, uoid, extraValue)); }
};

struct PktCS_ReqLogin : GuestRequest<PktCS_ReqLogin, 241> {
    static constexpr size_t kMacSize = 13;
    static constexpr uint8_t kLoginWithTicket = 1;

    account_t account{};
    std::string passwd;
    std::string sessionId;
    std::string subPlatform;
    uint8_t loginType = 3;
    uint32_t key = kNoId;
    std::string szMacAddr;
    std::string authTicket;
    uint32_t businessPlatform = 0;

    void set_passwd(std::string_view text) { passwd = text.substr(0, kPasswordSize - 1); }

    void fields(auto& wire) {
        wire(NAMED(account, TerminatedText<uint8_t>(passwd, kPasswordSize)));
        wire(NAMED(Text<uint32_t>(sessionId, kSessionIdSize)));
        wire(NAMED(Text<uint32_t>(subPlatform, kSubPlatformSize), loginType, key));
        wire(NAMED(Text<uint8_t>(szMacAddr, kMacSize)));
        if (loginType == kLoginWithTicket) wire(NAMED(FixedText<kAuthTicketSize>(authTicket)));
        wire(NAMED(businessPlatform));
    }
};

struct PktSC_AckLogin : Answer<PktSC_AckLogin, 242> {
    static constexpr int8_t kLoggedIn = 0;
    static constexpr int8_t kRefused = 6;
    static constexpr int8_t kNewKey = 7;
    static constexpr int8_t kWithValue = 9;
    static constexpr uint32_t kNoDate = 0xFFFFFFFF;

    int8_t result = -1;

    // kLoggedIn
    uint32_t key = kNoId;
    uint32_t uoid = kNoId;
    uint32_t loginTime = 0;
    bool enterCombat = false;  // the player left in the middle of a battle
    uint16_t raffleNeedFriendCount = 0;
    uint16_t raffleNeedDiamonds = 0;
    uint16_t raffleTenthNeedDiamonds = 0;
    int32_t diamondForResetCaptainSkill = 0;
    uint32_t invitNeedUserLvl = 0;
    uint32_t giftStaminaCount = 0;
    uint32_t maxFreeTimesToResetCapSkill = 0;

    // kRefused
    int64_t refuseId = -1;
    uint8_t refuseType = 0;
    std::string refuseText;
    uint32_t refuseTime = 0;  // or kNoDate

    uint32_t newKey = kNoId;
    int32_t result9Value = -1;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == kLoggedIn) {
            wire(NAMED(key, uoid, loginTime, enterCombat, Unread<1>()));
            wire(NAMED(raffleNeedFriendCount, raffleNeedDiamonds, raffleTenthNeedDiamonds));
            wire(NAMED(Unread<3>(), diamondForResetCaptainSkill, invitNeedUserLvl));
            wire(NAMED(giftStaminaCount, maxFreeTimesToResetCapSkill, Unread<28>()));
        }
        if (result == kRefused) wire(NAMED(refuseId, refuseType, FixedText<65>(refuseText), refuseTime));
        if (result == kNewKey) wire(NAMED(newKey));
        if (result == kWithValue) wire(NAMED(result9Value));
    }
};

}  // namespace tavimor
