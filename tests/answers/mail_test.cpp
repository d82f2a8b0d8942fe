/*
 * Follows mails from the server's answer to the lists, read marks, gifts and text field that Lua
 * uses, and back into requests. Friend mails come first in the index and system mails behind them,
 * while a separate order sorts both by time. Text crosses into Lua and onto the wire in GBK, so
 * lengths count its bytes. Read marks are kept in the player's document, which has to be opened
 * before they can be stored or found again.
 */
#include "player/mail.h"

#include "engine/text/input_method.h"
#include "player/enter_game.h"
#include "player/friends.h"
#include "player/user_data.h"
#include "support/game/online_test.h"
#include "support/hex.h"
#include "windows/window_manager.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sets the zone eight hours ahead of UTC, since the expected dates are local, and opens the
// player's document.
class MailAnswers : public OnlineTest {
public:
    MailAnswers() {
        setenv("TZ", "EAST-8", 1);
        tzset();
        InitPlayerDocument(1);
    }

    // Mails 1 and 2 from a friend and system mail 3; the second is the oldest, the first the newest.
    static PktSC_AckEmailMsgInfo ThreeMails() {
        PktSC_AckEmailMsgInfo box;
        box.list_flag = 1;
        box.mail_version = 77;
        box.player_mails = {
            {.mail_id = {1, 9}, .sender_id = -2, .name = "Ann", .text = "a\nb", .value1 = 4, .send_time = kStartTime},
            {.mail_id = {2, 9}, .send_time = 100}};
        box.system_mails = {{.mail_id = {3, 9},
                             .text = "中\n",
                             .attach_pending = 1,
                             .attach_kind = 62,
                             .attach_id = 5,
                             .attach_count = -6,
                             .send_time = 300}};
        return box;
    }
};

TEST_F(MailAnswers, MailsAreShownOldestFirstInLocalTime) {
    server.Answer(ThreeMails());
    // The 0x63 in this answer does not replace the mail version: the request below still sends 77,
    // which is 4d.
    server.AnswerBody(76, Hex("00 63000000"));
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
    // By time the mails stand as index 1 (100), 2 (300) and 0. The sender -2 is shown as an
    // unsigned 64-bit number, and time 300 becomes 1 January, 8:05 local time. Each text comes
    // twice, as sent and without its line breaks.
    ExpectCalls({
        {"Global:GetMailIndexByOrder(0), Global:GetMailIndexByOrder(1), Global:GetMailIndexByOrder(3)", "1 2 -1"},
        {"Global:GetMailListCount(), Global:GetMailType(0), Global:GetMailType(2)", "3 0 1"},
        {"Global:GetFriendMailInfo(0)", "18446744073709551614 Ann a\nb 11 15 6 13 4 ab false"},
        {"Global:GetSysMailInfo(2)", "\xD6\xD0\n 1 62 5 -6 255 1 1 8 5 \xD6\xD0 false"},
        {"Global:GetSysMailInfo(3)", ""},
    });
    RunChunk("Global:RequestGetFriendMail()");
    EXPECT_EQ(server.ExpectBody(75), Hex("88776655 44332211 4d000000"));
}

TEST_F(MailAnswers, ReadMarksOutliveALoginButNotTheirMails) {
    server.Answer(ThreeMails());
    // Marking a mail twice counts once and index 3 has no mail, so two of the three are read.
    RunChunk("Global:SaveReadMail(0) Global:SaveReadMail(2) Global:SaveReadMail(2) Global:SaveReadMail(3)");
    EXPECT_EQ(Call("Global:GetUnreadMailCount()"), "1");

    // Resetting drops what is in memory, and opening the same document again has to bring the
    // marks back.
    CPlayerData::SharedData()->ResetData();
    InitPlayerDocument(1);
    EXPECT_EQ(Call("Global:GetUnreadMailCount()"), "0");  // two marks and no mails yet
    PktSC_AckEmailMsgInfo withoutSystemMail = ThreeMails();
    withoutSystemMail.system_mails.clear();
    // A list without system mail 3 also drops its mark. Opening the document again before the full
    // list arrives shows that the stored copy has lost it too: mail 3 is unread again, mail 1 is
    // still read, which leaves 2.
    server.Answer(withoutSystemMail);
    InitPlayerDocument(1);
    server.Answer(ThreeMails());
    EXPECT_EQ(Call("Global:GetUnreadMailCount(), select(10, Global:GetFriendMailInfo(0))"), "2 true");
}

TEST_F(MailAnswers, AGiftIsCollectedAndItsMailDeleted) {
    server.Answer(ThreeMails());
    RunChunk("Global:ReceiveMailGiftWidthIndex(3) Global:ReceiveMailGiftWidthIndex(2)");
    EXPECT_EQ(server.ExpectBody(81), Hex("88776655 44332211 01 0300000009000000"));
    // The 01 stands for a system mail and is followed by the two halves of its id. Index 3 lies
    // past the list and sends nothing.
    server.AnswerBody(82, Hex("03"));
    // This answer and the next name the same mail and differ in their second byte, 00 here and 01
    // there. Together they may raise one success and one user change, and the final level 30 and
    // 1200 exp are the 1e and 04b0 of the later one.
    server.AnswerBody(82, Hex("00 00 0300000009000000 3e 1f000000 01000000"));
    server.AnswerBody(82, Hex("00 01 0300000009000000 3e 1e000000 b0040000"));
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_SHOW_CARDFULL", "GED_RECEIVE_MAILGIFT_SUCCESS", "GED_USER_DATA_CHANGED_USER_INFO"));
    EXPECT_EQ(GetUserInfo().level, 30);
    EXPECT_EQ(GetUserInfo().exp, 1200u);
    EXPECT_EQ(Call("(select(2, Global:GetSysMailInfo(2)))"), "0");

    // Once its gift is collected, reading the system mail asks the server to delete it, with the
    // same message that an explicit deletion uses.
    ReadMailWithIndex(2);
    ReadMailWithIndex(3);
    EXPECT_EQ(server.ExpectBody(79), Hex("88776655 44332211 01 0300000009000000"));
    RunChunk("Global:DeleteMailToServerWithIndex(1)");
    EXPECT_EQ(server.ExpectBody(79), Hex("88776655 44332211 00 0200000009000000"));
    server.AnswerBody(80, Hex("00 00 0200000009000000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_MAIL"));
    // Removing mail 2 moves the system mail from index 2 to 1, where the order finds it as the
    // oldest.
    EXPECT_EQ(Call("Global:GetMailListCount(), Global:GetMailIndexByOrder(0)"), "2 1");
}

TEST_F(MailAnswers, EachKindOfGiftSetsOrRefreshesItsValue) {
    // Kinds that carry a value set it directly and send nothing; the others ask the server for
    // fresh data. Stamina keeps the low 16 bits: 0b000100 is 65547, which becomes 11. The values
    // are compared after the loop, so no later kind may disturb them.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"33 0a000000 00000000", {}},
        {"34 00000000 00000000", {10, 47, 14}},
        {"35", {12}},
        {"38", {}},
        {"39 0b000100 00000000", {}},
        {"3a 0c000000 00000000", {}},
        {"3d 00000000 00000000", {10, 47}},
    };
    for (const auto& [gift, requests] : cases) {
        server.AnswerBody(82, Hex("00 01 0300000009000000" + gift));
        EXPECT_EQ(server.TakeRequestIds(), requests) << gift;
    }
    EXPECT_EQ(std::tuple(GetUserInfo().diamonds, GetUserInfo().stamina, GetUserInfo().golds), std::tuple(10, 11, 12));
}

TEST_F(MailAnswers, ATypedMailReachesTheFriend) {
    Player<Friends>().list.Add({.player_id = 5});
    EXPECT_EQ(Call("Global:GetTextViewTextQVD()"), "");
    RunChunk("Global:ShowSendMailTextViewQVD(200, 80, 100, 200, nil, 16, 4, 0, 0, 0)");
    EXPECT_EQ(CUIWindowManager::SharedManager()->GetUIRootLayer()->getChildByTag(9527)->getPosition(),
              (engine::Point{105, 200}));
    RunChunk("Global:SetTextViewTextQVD('a') Global:SetTextViewEditQVD(true)");
    engine::InputMethod::shared().insertText("中");
    // A string that doesn't fit is refused as a whole. The 3 counts GBK bytes, one for the a and
    // two for 中.
    engine::InputMethod::shared().insertText("over the limit");
    EXPECT_EQ(Call("Global:GetTextViewTextQVD()"), "a\xD6\xD0 3");

    // The extra parentheses pass on the text alone; without them the length would go along as
    // another argument. Friend 1 does not exist, so only the second call sends.
    RunChunk("Global:SendMailToFriend(1, 'nobody') Global:SendMailToFriend(0, (Global:GetTextViewTextQVD()))");
    EXPECT_EQ(server.ExpectBody(77), Hex("88776655 44332211 01 0500000000000000 0300 61d6d0 0000 00000000 00000000"));
    server.AnswerBody(78, Hex("ff"));
    server.AnswerBody(78, Hex("02"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SEND_RESULT(2)"));
    // Called with a dot, without the Global argument that the colon adds; hiding has to work both
    // ways.
    RunChunk("Global.HideSendMailTextViewQVD()");
    EXPECT_EQ(Call("Global:GetTextViewTextQVD()"), "");
}

TEST_F(MailAnswers, AFieldThatNeverHadTheKeyboardCanGiveItUp) {
    // No keyboard was ever opened for this field, so ending the edit has nothing to close, and the
    // field must still take text afterwards.
    RunChunk("Global:ShowSendMailTextViewQVD(200, 80, 100, 200, 'Sans', 16, 4, 0, 0, 0)");
    RunChunk("Global:SetTextViewEditQVD(false) Global:SetTextViewTextQVD('b')");
    EXPECT_EQ(Call("Global:GetTextViewTextQVD()"), "b 1");
    RunChunk("Global:HideSendMailTextViewQVD()");
}

TEST_F(MailAnswers, LongTextsAreCutToTheirFields) {
    Player<Friends>().list.Add({.player_id = 5});
    RunChunk("Global:SendMailToFriend(0, ('m'):rep(500))");
    // The fields around the text take 29 bytes, so 429 means that 400 of the 500 letters are sent.
    EXPECT_EQ(server.ExpectBody(77).size(), 429u);
    RunChunk("Global:SendFeedbackToSystem(3, ('t'):rep(900), ('l'):rep(40), ('s'):rep(40))");
    const FeedBack feedback = server.Expect<PktCS_ReqSendEmailMsg>().feedback;
    EXPECT_EQ(feedback.text, std::string(800, 't'));
    EXPECT_EQ(feedback.long_info, std::string(30, 'l'));
    EXPECT_EQ(feedback.short_info, std::string(20, 's'));
}

}  // namespace
}  // namespace tavimor::test
