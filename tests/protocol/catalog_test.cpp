/*
 * Runs the message kinds of the catalog through their decoders and encoders and compares them with
 * a separate list of ids, names and sizes. Tables of hand-picked bodies pin down lengths, gates
 * and list bounds, while SomeBody builds a valid body for a kind by letting the decoder's own
 * error texts guide the repair. A decoder refuses both a short body and a left-over byte, so a
 * body that is accepted also proves its exact length.
 */
#include "protocol/catalog.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "protocol/message.h"
#include "support/hex.h"
#include "support/listed_messages.h"

namespace tavimor {
namespace {

using test::Hex;

using Listed = test::ListedMessage;
constexpr auto& kListed = test::kListedMessages;

// The id has to be in the catalog, since the result of the lookup is used without a null check.
WireResult Decode(int id, ByteView body) { return FindMessageKind(id)->create()->rcv(body); }

// Decodes and encodes with one message object. Errors are reported as test failures, and the bytes
// written so far are still returned.
Bytes Reencoded(int id, ByteView body) {
    const auto message = FindMessageKind(id)->create();
    Bytes encoded;
    EXPECT_EQ(message->rcv(body).error, "");
    EXPECT_EQ(message->snd(encoded).error, "");
    return encoded;
}

// A valid body with some lists filled and gates open: small random bytes, corrected wherever the decoder objects.
Bytes SomeBody(int id, uint8_t firstByte) {
    // The seed depends on the id and the first byte alone, so a failure repeats on the next run.
    // Id 2 with first byte 1 gives the seed 10.
    std::minstd_rand random(static_cast<unsigned>(id * 4 + firstByte + 1));
    Bytes body(16384);
    for (uint8_t& byte : body) byte = static_cast<uint8_t>(random() % 3);
    body[0] = firstByte;
    // Each pass decodes afresh and repairs the one place named in the error, until the decoder has
    // none left. The wording of the decoder's errors is therefore part of what this helper relies
    // on.
    for (std::string error; !(error = Decode(id, body).error).empty();) {
        // The 8 skips the text "at byte ", which leaves stoul at the digits of the offset.
        const size_t offset = std::stoul(error.substr(error.find("at byte ") + 8));
        if (error.ends_with("left over")) {
            body.resize(offset);
        } else if (error.ends_with("too large")) {
            body[offset] = 0;
        } else if (error.ends_with("too soon")) {
            // The added bytes are zeros, so lists and gates that fall into the new half are empty
            // or closed.
            body.resize(body.size() * 2);
        } else {
            // Other complaints are met by storing the number 1 over the four bytes at the offset.
            StoreValue(&body[offset], uint32_t{1});
        }
    }
    return body;
}

TEST(Catalog, HasEveryMessageUnderItsId) {
    // Equal sizes catch a kind that the list lacks, and the loop below catches a listed one that
    // the catalog lacks.
    EXPECT_EQ(AllMessageKinds().size(), std::size(kListed));
    for (const Listed& listed : kListed) {
        const MessageKind* kind = FindMessageKind(listed.id);
        ASSERT_NE(kind, nullptr) << listed.name;
        EXPECT_EQ(kind->create()->name(), listed.name);
        EXPECT_EQ(kind->create()->get_id(), listed.id);
        EXPECT_EQ(kind->isAnswer, listed.IsAnswer()) << listed.name;
    }
    // Every id that the list leaves out, a little past the last that there can be.
    std::set<int> listed;
    for (const Listed& entry : kListed) listed.insert(entry.id);
    for (int unused = -1; unused <= 300; ++unused) {
        if (listed.contains(unused)) continue;
        EXPECT_EQ(FindMessageKind(unused), nullptr) << unused;
    }
}

TEST(Catalog, EveryBodyHasItsLength) {
    for (const Listed& listed : kListed) {
        // A size of 0 in the list means that the kind is not checked here.
        if (listed.zeroBodySize > 0) {
            EXPECT_EQ(Decode(listed.id, Bytes(listed.zeroBodySize)).error, "");
        }
    }
}

TEST(Catalog, EveryRequestHasKeyAndUserIdInTheOrderTheServerReads) {
    // For these ids the key is at byte 0 and the user id at byte 4; for the other checked requests
    // it is the reverse.
    const std::set<int> keyFirst = {10,  12,  14,  18,  20,  23,  25,  27,  29,  33,  45,  65,  71,
                                    73,  75,  77,  79,  81,  83,  95,  97,  99,  101, 125, 127, 129,
                                    131, 137, 139, 141, 143, 147, 153, 157, 159, 161, 165, 167, 169,
                                    183, 185, 189, 191, 193, 197, 199, 201, 203, 219, 225, 233, 249};
    const std::set<int> guests = {0, 237, 241, 245};
    // These two must still be session requests, but their key and user id do not begin the body,
    // so the offsets below do not apply.
    const std::set<int> notAtTheStart = {37, 239};
    for (const MessageKind& kind : AllMessageKinds()) {
        const auto message = kind.create();
        auto* request = dynamic_cast<SessionRequest*>(message.get());
        ASSERT_EQ(request != nullptr, !kind.isAnswer && !guests.contains(kind.id)) << kind.id;
        if (!request || notAtTheStart.contains(kind.id)) continue;
        // The filler bytes are 0 to 2, so 0xAB at byte 0 makes the first number differ from the
        // second, and a swapped order shows.
        const Bytes body = SomeBody(kind.id, 0xAB);
        ASSERT_TRUE(request->rcv(body));
        const bool isKeyFirst = keyFirst.contains(kind.id);
        EXPECT_EQ(request->key, LoadValue<uint32_t>(&body[isKeyFirst ? 0 : 4])) << request->name();
        EXPECT_EQ(request->uoid, LoadValue<uint32_t>(&body[isKeyFirst ? 4 : 0])) << request->name();
    }
}

TEST(Catalog, ResultsGateTheirBodies) {
    struct Case {
        int id;
        std::string_view start;
        size_t size;
    };
    const Case cases[] = {
        {11, "01", 1},
        {13, "01", 1},
        {15, "01", 2},
        {15, "0001", 10},
        {15, "0002", 2},
        {17, "01", 1},
        {19, "01", 8},
        {21, "01", 1},
        {26, "01", 1},
        {28, "01", 1},
        {30, "01", 1},
        {36, "01", 1},
        {38, "01", 9},
        {38, "03", 1},
        {40, "01", 9},
        {42, "01", 2},
        {42, "0001", 2},
        {44, "01", 1},
        {46, "01", 3},
        {46, "03", 1},
        {48, "01", 1},
        {52, "01", 6006},
        {54, "01", 43},
        {58, "01", 39},
        {60, "01", 43},
        {62, "01", 1},
        {64, "01", 1},
        {68, "03", 5},
        {70, "01", 17},
        {70, "02", 17},
        {72, "01", 1},
        {72, "0001", 68},
        {74, "01", 17},
        {76, "01", 7},
        {80, "02", 1},
        {82, "03", 1},
        {102, "01", 6},
        {106, "02", 1},
        {108, "01", 1},
        {110, "01", 3},
        {114, "00ff", 2},
        {122, "01", 71},
        {126, "01", 30},
        {146, "01", 75},
        {158, "03", 1},
        {184, "ff", 263},
        {186, "01", 1},
        {190, "01", 1},
        {190, "0001", 2},
        {194, "01", 1},
        {196, "01", 1},
        {198, "01", 1},
        {200, "01", 1},
        {220, "01", 8},
        {238, "01", 17},
        {242, "03", 1},
        {242, "06", 79},
        {242, "07", 5},
        {242, "09", 5},
        {82, "00 01 0000000000000000 35", 11},
        {82, "00 01 0000000000000000 38", 11},
    };
    for (const auto& [id, start, size] : cases) {
        Bytes body = Hex(start);
        // Zeros follow the given start. Message 15 shows a gate: 00 01 needs eight more bytes, 10
        // in all, while 00 02 ends after 2.
        body.resize(size);
        EXPECT_EQ(Decode(id, body).error, "") << start;
    }
}

// A list at its bound, of entries that are all zeros, is taken; one more entry is refused.
TEST(Catalog, ListsEndAtTheirBounds) {
    // The empty size is the length of the whole body when its lists have no entries, and each
    // entry adds the entry size.
    struct Case {
        int id;
        size_t countAt, bound, emptySize, entrySize;
    };
    const Case cases[] = {
        {2, 0, 51, 4, 1},        {2, 2, 1024, 4, 1},     {11, 426, 100, 431, 8},   {11, 429, 8, 431, 1},
        {11, 430, 20, 431, 1},   {13, 2, 120, 4, 37},    {15, 190, 1500, 194, 40}, {17, 1, 99, 2, 25},
        {21, 1, 118, 2, 65},     {24, 14, 99, 60, 20},   {24, 15, 30, 60, 1},      {24, 16, 12, 60, 27},
        {24, 34, 7, 60, 4},      {26, 1, 99, 60, 5},     {26, 2, 50, 60, 5},       {26, 3, 50, 60, 5},
        {28, 1, 64, 2, 9},       {30, 1, 64, 2, 7},      {34, 22, 4, 26, 41},      {36, 1, 30, 2, 65},
        {40, 29, 17, 74, 1},     {42, 3, 15, 4, 13},     {44, 2, 118, 3, 65},      {46, 2, 10, 3, 7},
        {102, 5, 50, 6, 5},      {106, 1, 4, 2, 6},      {110, 1, 200, 3, 4},      {120, 1, 99, 6, 66},
        {122, 43, 5, 71, 13},    {122, 70, 8, 71, 5},    {124, 2, 10, 3, 111},     {132, 21, 5, 30, 21},
        {138, 1, 512, 7, 10},    {148, 1, 10, 2, 104},   {158, 1, 120, 3, 37},     {166, 1, 118, 3, 15},
        {168, 1, 4, 4, 50},      {184, 61, 100, 263, 5}, {184, 63, 100, 263, 3},   {184, 65, 10, 263, 7},
        {184, 117, 20, 263, 11}, {184, 119, 10, 263, 6}, {184, 122, 50, 263, 1},   {184, 123, 8, 263, 2},
        {184, 124, 20, 263, 75}, {184, 130, 20, 263, 5}, {184, 131, 8, 263, 4},    {184, 132, 30, 263, 2},
        {192, 1, 99, 2, 6},      {204, 1, 6, 3, 5},      {218, 1, 120, 3, 8},      {220, 2, 220, 8, 39},
        {220, 4, 220, 8, 8},     {236, 1, 5, 2, 13},     {244, 13, 30001, 17, 1},  {246, 17, 65, 21, 1},
    };
    for (const Case& list : cases) {
        for (size_t count : {list.bound, list.bound + 1}) {
            // For the first list of message 11 this is 431 + 100 * 8 = 1231 bytes at the bound,
            // and 1239 bytes with one entry too many. The length fits the count in both cases, so
            // the refusal comes from the bound.
            Bytes body(list.emptySize + count * list.entrySize);
            // Two bytes do for counts of any width here: in a one-byte count the second byte is a
            // zero written over a zero, and the upper bytes of a wider one are zero already.
            StoreValue(&body[list.countAt], static_cast<uint16_t>(count));
            const WireResult result = Decode(list.id, body);
            EXPECT_EQ(bool(result), count == list.bound) << list.id << " at " << list.countAt << " " << result.error;
        }
    }
}

TEST(Catalog, ANegativeCountIsEmptyOnlyWhereTheServerMaySendOne) {
    EXPECT_TRUE(Decode(220, Hex("00 00 0000 ffffffff")));
    EXPECT_TRUE(Decode(210, Hex("00 ffff")));
    EXPECT_TRUE(Decode(168, Hex("00 ffff 00")));
    // As a signed byte 0x80 is -128. Read as unsigned it would be 128, over this list's bound of
    // 99, and be refused.
    EXPECT_TRUE(Decode(192, Hex("00 80")));
    EXPECT_FALSE(Decode(110, Hex("00 ffff")));
    EXPECT_FALSE(Decode(244, Hex("00000000 00000000 00000000 01 ffffffff")));
}

// By the first byte of the body, which is the result that opens most gates.
class EveryDecoder : public testing::TestWithParam<int> {};

TEST_P(EveryDecoder, RefusesEveryTruncationAndAgreesWithItsEncoder) {
    // A random text may begin with a zero and so be empty, which these refuse to send.
    const std::set<int> needText = {55, 56, 225};
    for (const MessageKind& kind : AllMessageKinds()) {
        Bytes body = SomeBody(kind.id, static_cast<uint8_t>(GetParam()));
        if (!needText.contains(kind.id)) {
            const Bytes encoded = Reencoded(kind.id, body);
            // The first encoding may differ from the random body, for instance in bytes that the
            // decoder skips. From then on the bytes must stay the same, so the second encoding is
            // compared with the first.
            EXPECT_EQ(Reencoded(kind.id, encoded), encoded) << kind.id;
        }

        const auto message = kind.create();
        for (size_t size = 0; size < body.size(); ++size) {
            // The cut body is copied into a buffer of its own size, so the decoder cannot quietly
            // find the missing bytes behind it.
            ASSERT_FALSE(message->rcv(ToBytes(ByteView(body).first(size)))) << kind.id << " cut to " << size;
        }
        body.push_back(0);
        EXPECT_FALSE(Decode(kind.id, body)) << kind.id;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstByte, EveryDecoder, testing::Values(0, 1));

}  // namespace
}  // namespace tavimor
