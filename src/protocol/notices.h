#pragma once

// What the server says unasked, and small services: its time, GM commands, gift codes.

#include "protocol/message.h"

namespace tavimor {

struct PktSC_AckNotice : Answer<PktSC_AckNotice, 2> {
    std::string title;
    uint8_t noticeType = 0xFF;
    std::string notice;

    void fields(auto& wire) { wire(NAMED(Text<uint8_t>(title, 51), noticeType, Text<uint16_t>(notice, 1024))); }
};

// The codes that the client reacts to; the server has more.
enum class OpError : int32_t {
    NeedLogin = 1,
    NeedRegister = 2,
    ConfirmDungeon = 9,
    CardBagFull = 10,
    TooLittleLeadership = 13,
    TooLittleStamina = 14,
    LevelTooLow = 15,
    BackToDungeons = 18,
    TooFewDiamonds = 21,
    CardBagFullWarning = 22,
    CardBagTooFullForDungeon = 23,
};

// Why the server refused a request, in place of its answer.
struct PktSC_OpResult : Answer<PktSC_OpResult, 3> {
    OpError errorCode{};

    void fields(auto& wire) { wire(NAMED(errorCode)); }
};

struct PktCS_ReqServerTime : UoidKeyRequest<149> {};

struct PktSC_AckServerTime : Answer<PktSC_AckServerTime, 150> {
    uint32_t serverTime = 0;  // seconds since 1970

    void fields(auto& wire) { wire(NAMED(serverTime)); }
};

struct PktCS_ReqGMCommand : Request<PktCS_ReqGMCommand, 151> {
    static constexpr size_t kMaxCommand = 51;  // all of the field: the server needs no terminator

    std::string command;

    void fields(auto& wire) { wire(NAMED(uoid, key, FixedText<kMaxCommand>(command))); }
};

struct PktSC_AckGMCommand : Answer<PktSC_AckGMCommand, 152> {
    uint32_t gmValue = 0;

    void fields(auto& wire) { wire(NAMED(gmValue)); }
};

struct PktCS_ReqActiveCodeAward : Request<PktCS_ReqActiveCodeAward, 225> {
    static constexpr size_t kCodeSize = 33;

    std::string szcode;

    void fields(auto& wire) { wire(NAMED(key, uoid, NonEmptyText<uint16_t>(szcode, kCodeSize))); }
};

struct PktSC_AckActiveCodeAward : ResultAnswer<226, int8_t, -9> {};

}  // namespace tavimor
