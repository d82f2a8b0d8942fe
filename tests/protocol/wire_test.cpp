/*
 * Pins down the byte layout and limits of the messages: hand-written bytes go into `rcv` and
 * `ReadRecord`, and filled records go out through `snd`. Several error texts are compared whole,
 * so a changed field name, offset or bound shows up here. The later tests cover small value types:
 * 64-bit ids, bit flags and the lineup code.
 */
#include <gtest/gtest.h>

#include "protocol/bit_set.h"
#include "protocol/card_bank.h"
#include "protocol/equipment.h"
#include "protocol/mail.h"
#include "protocol/notices.h"
#include "protocol/teams.h"
#include "support/hex.h"

namespace tavimor {
namespace {

using test::Hex;

template <class Body>
std::string DecodeError(ByteView body) {
    return Body().rcv(body).error;
}

TEST(Wire, ADecodeErrorNamesMessageFieldAndOffset) {
    Bytes cutInSecondCard = Hex("00 01 0200");
    // Four bytes of head and a first card of 37 put the second card at byte 41. Its level starts
    // at byte 51, the last of these 52, so the cut falls inside that field.
    cutInSecondCard.resize(4 + 37 + 11);
    EXPECT_EQ(DecodeError<PktSC_AckCardInfo>(cutInSecondCard),
              "PktSC_AckCardInfo: cards[1].level at byte 51: the body ends too soon");
    EXPECT_EQ(DecodeError<PktSC_AckCardInfo>(Hex("00 01 7900")),
              "PktSC_AckCardInfo: cards at byte 2: 121 is over the bound of 120");
    EXPECT_EQ(DecodeError<PktSC_AckCardInfo>(Hex("01 00")), "PktSC_AckCardInfo: end at byte 1: bytes are left over");
    EXPECT_EQ(DecodeError<PktCS_ReqBuyBank>(Hex("01000000")),
              "PktCS_ReqBuyBank: uoid at byte 4: the body ends too soon");
}

TEST(Wire, ARequestOverItsBoundAppendsNothing) {
    Bytes out = Hex("aa");
    PktCS_ReqMoveCard moves;
    moves.moves.resize(241);
    EXPECT_EQ(moves.snd(out).error, "PktCS_ReqMoveCard: moves at byte 8: 241 is over the bound of 240");

    PktCS_ReqSaleEquipment sale;
    sale.equipIds.resize(257);  // its count byte would read 1
    EXPECT_FALSE(sale.snd(out));

    PktCS_ReqGMCommand command;
    command.command.assign(52, 'x');
    EXPECT_FALSE(command.snd(out));

    PktCS_ReqSendEmailMsg mail;
    mail.send_kind = PktCS_ReqSendEmailMsg::Kind::PlayerMail;
    mail.player_mail.text.assign(401, 'x');
    EXPECT_FALSE(mail.snd(out));

    PktCS_ReqTeamCard team;
    team.cur_team_index = 1;
    EXPECT_FALSE(team.snd(out));

    EXPECT_FALSE(PktCS_ReqActiveCodeAward().snd(out));
    EXPECT_EQ(out, Hex("aa"));

    moves.moves.resize(240);
    EXPECT_TRUE(moves.snd(out));
    // 240 moves of 9 bytes make 2160, the rest of the message takes 10, and the 1 is the `aa`
    // already in the buffer.
    EXPECT_EQ(out.size(), 1u + 2170);
    EXPECT_EQ(moves.get_size(), 2170u);
}

TEST(Wire, ATextEndsAtItsFirstZeroOrItsLength) {
    PktSC_AckNotice notice;
    ASSERT_TRUE(notice.rcv(Hex("03 610062 07 0200 6364")));
    EXPECT_EQ(notice.title, "a");
    EXPECT_EQ(notice.notice, "cd");

    std::string text;
    FixedText<3> field(text);
    ASSERT_TRUE(ReadRecord(Hex("616263"), field));
    EXPECT_EQ(text, "abc");
}

TEST(Wire, AnyByteIsASoundBool) {
    CardMoveInfo move;
    ASSERT_TRUE(ReadRecord(Hex("0000000000000000 fe"), move));
    EXPECT_EQ(int{move.intoBank}, 1);
}

TEST(Ids, SplitAndJoinSixtyFourBitKeys) {
    EXPECT_EQ(card_id_t(-1), card_id_t());
    EXPECT_EQ(card_id_t(0x500000007), card_id_t(7, 5));
    // The low half -2 must not spread its sign into the high half, which stays 5.
    EXPECT_EQ(card_id_t(-2, 5).toInt64(), 0x5FFFFFFFE);
    EXPECT_EQ(cardequip_id_t(0x500000007).toInt64(), 0x500000007);
    EXPECT_TRUE(cardequip_id_t(-1, 3).IsValid());
    EXPECT_FALSE(cardequip_id_t().IsValid());
    EXPECT_EQ((email_id_t{1, 2}.toInt64()), 0x200000001);
}

TEST(Bits, IgnoreWhatLiesOutside) {
    uint32_t flags = 1;
    IntegerBitFlag::set_bit_flag(flags, 31, 1);
    // Where a shift count wraps at 32, this would clear bit 0, which starts set so that it would
    // show.
    IntegerBitFlag::set_bit_flag(flags, 32, 0);
    IntegerBitFlag::set_bit_flag(flags, 0, 2);
    EXPECT_EQ(flags, 0x80000001);
    IntegerBitFlag::set_bit_flag(flags, 0, 0);
    EXPECT_FALSE(IntegerBitFlag::get_bit_flag(flags, 0));
    EXPECT_TRUE(IntegerBitFlag::get_bit_flag(flags, 31));
    EXPECT_FALSE(IntegerBitFlag::get_bit_flag(flags, -1));

    BitSet<188, 1500> set;
    set.SetBit(9);
    // 188 bytes hold bits 0 to 1503, so bit 1504 would land past the array. Bits 1500 to 1503 have
    // storage but lie over the bound, hence the -1 below.
    set.SetBit(1504);
    EXPECT_EQ(set.bytes[1], 2);
    EXPECT_EQ(set.BitValue(9), 1);
    EXPECT_EQ(set.BitValue(1499), 0);
    EXPECT_EQ(set.BitValue(1500), -1);
}

TEST(LineupCode, GivesAMemberPerDigit) {
    // A short code is filled with zeros in front, a long one keeps its first six digits, and a
    // digit over 5 becomes 0. Zero and negative codes give the plain order 0 to 5.
    const std::pair<int32_t, std::array<uint8_t, 6>> cases[] = {
        {0, {0, 1, 2, 3, 4, 5}},      {123450, {1, 2, 3, 4, 5, 0}}, {12, {0, 0, 0, 0, 1, 2}},
        {987654, {0, 0, 0, 0, 5, 4}}, {-12345, {0, 1, 2, 3, 4, 5}}, {2134512345, {2, 1, 3, 4, 5, 1}},
    };
    for (const auto& [code, members] : cases) EXPECT_EQ(team_property_t::pvp_team_lineup2array(code), members) << code;
}

}  // namespace
}  // namespace tavimor
