/*
 * Describes the bytes of the purchase messages. A fields() method passes the members to the wire
 * in the order in which they travel, so moving a name there changes the protocol. The settling
 * path asks for the open orders with PktCS_ReqOrderform, takes the serials out of the answer and
 * asks for the result of a serial with PktCS_ReqPaymentResult. Requests take uoid and key from
 * their base. Where an answer tests result inside fields(), result has to pass the wire first,
 * since the test decides whether more bytes follow.
 */
#pragma once

// Settling purchases with the game server. In these answers a result of 1 is success.

#include "protocol/message.h"

namespace tavimor {

// Both the limit of the variable texts and the exact width of the fixed ones, so a change also
// moves the layout of each message with such a FixedText.
inline constexpr size_t kOrderSerialSize = 6001;
inline constexpr size_t kOrderIdSize = 33;
inline constexpr size_t kOrderNumberSize = 38;

// Asks for the orders that are not settled yet.
struct PktCS_ReqOrderform : Request<PktCS_ReqOrderform, 243> {
    uint32_t businessPlatform = 0;
    uint16_t repeatFlag = 0;  // 0 for the first such request since the program started

    void fields(auto& wire) { wire(NAMED(uoid, key, businessPlatform, repeatFlag)); }
};

// The serials are on the wire whatever hasOrders says, so a handler has to test hasOrders before
// it splits them. Unlike the other answers here, this one carries uoid and key and declares them
// itself.
struct PktSC_ACKOrderform : Answer<PktSC_ACKOrderform, 244> {
    uint32_t uoid = kNoId;
    uint32_t key = kNoId;
    uint32_t businessPlatform = 0;
    uint8_t hasOrders = 0;     // only 1 makes the list valid
    std::string orderSerials;  // joined by '|'

    void fields(auto& wire) {
        wire(NAMED(uoid, key, businessPlatform, hasOrders, Text<uint32_t>(orderSerials, 30001)));
    }
};

struct PktCS_ReqPaymentResult : Request<PktCS_ReqPaymentResult, 247> {
    std::string orderSerial;

    // Unread<2> keeps the place of two bytes between key and the serial; without it the text would
    // start two bytes early.
    void fields(auto& wire) { wire(NAMED(uoid, key, Unread<2>(), Text<uint32_t>(orderSerial, kOrderSerialSize))); }
};

struct PktSC_AckPaymentResult : Answer<PktSC_AckPaymentResult, 248> {
    static constexpr uint8_t kFailed = 0;
    static constexpr uint8_t kPaid = 1;
    static constexpr uint8_t kPending = 3;

    // Starts as a failure, so an answer that was not filled in cannot pass for a payment. The
    // diamonds and the serial follow for kPending and kFailed as well.
    uint8_t result = kFailed;
    uint32_t diamonds = 0;  // the player's new total
    std::string orderSerial;

    void fields(auto& wire) { wire(NAMED(result, diamonds, FixedText<kOrderSerialSize>(orderSerial))); }
};

// The server knows five more pairs, for channels that this client does not use. It sends none of
// the requests and has no handler for the answers.

struct PktCS_ReqPayResult : Request<PktCS_ReqPayResult, 51> {
    std::string orderId;
    std::string orderSerial;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, FixedText<kOrderIdSize>(orderId)));
        wire(NAMED(FixedText<kOrderSerialSize>(orderSerial)));
    }
};

struct PktSC_AckPayResult : Answer<PktSC_AckPayResult, 52> {
    uint8_t result = 0;
    int32_t payValue = 0;
    std::string orderSerial;

    void fields(auto& wire) {
        wire(NAMED(result));
        // A paid order adds 4 + 6001 bytes to the one of result; with another result the answer
        // ends here and the members keep their defaults.
        if (result == 1) wire(NAMED(payValue, FixedText<kOrderSerialSize>(orderSerial)));
    }
};

struct PktCS_ReqPayResultZV : Request<PktCS_ReqPayResultZV, 53> {
    uint32_t payValue = 0;
    std::string orderNo;
    std::string szProductId;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, payValue, FixedText<kOrderNumberSize>(orderNo)));
        wire(NAMED(Text<uint8_t>(szProductId, 32)));
    }
};

struct PktSC_AckPayResultZV : Answer<PktSC_AckPayResultZV, 54> {
    uint8_t result = 0;
    uint32_t payValue = 0;
    std::string orderNo;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 1) wire(NAMED(payValue, FixedText<kOrderNumberSize>(orderNo)));
    }
};

struct PktCS_ReqIosPayResult : Request<PktCS_ReqIosPayResult, 55> {
    std::string OrderId;
    std::string productId;
    std::string iosOrderSerial;
    std::string extraText;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, NonEmptyText<uint32_t>(OrderId, kOrderIdSize)));
        wire(NAMED(NonEmptyText<uint32_t>(productId, 33)));
        wire(NAMED(NonEmptyText<uint32_t>(iosOrderSerial, kOrderSerialSize)));
        wire(NAMED(FixedText<33>(extraText)));
    }
};

struct PktSC_AckIosPayResult : Answer<PktSC_AckIosPayResult, 56> {
    uint8_t result = 6;
    uint32_t payValue = 0;
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::string OrderId;

    void fields(auto& wire) {
        wire(NAMED(result, payValue, valueA, valueB, NonEmptyText<uint32_t>(OrderId, kOrderIdSize)));
    }
};

struct PktCS_ReqPPPayOrderId : Request<PktCS_ReqPPPayOrderId, 57> {
    std::string orderId;
    std::string orderInfo;
    uint32_t payValue = 0;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, FixedText<kOrderIdSize>(orderId), FixedText<151>(orderInfo), payValue));
    }
};

struct PktSC_AckPayPPOrderId : Answer<PktSC_AckPayPPOrderId, 58> {
    uint8_t result = 0;
    std::string ppOrderId;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 1) wire(NAMED(FixedText<kOrderNumberSize>(ppOrderId)));
    }
};

struct PktCS_ReqPPQueryOrderId : Request<PktCS_ReqPPQueryOrderId, 59> {
    std::string ppOrderId;

    void fields(auto& wire) { wire(NAMED(uoid, key, FixedText<kOrderNumberSize>(ppOrderId))); }
};

struct PktSC_AckPPQueryOrderId : Answer<PktSC_AckPPQueryOrderId, 60> {
    uint8_t result = 0;
    int32_t payValue = 0;
    std::string ppOrderId;

    void fields(auto& wire) {
        wire(NAMED(result));
        // payValue comes along here, unlike in PktSC_AckPayPPOrderId, where just the id follows a
        // result of 1.
        if (result == 1) wire(NAMED(payValue, FixedText<kOrderNumberSize>(ppOrderId)));
    }
};

}  // namespace tavimor
