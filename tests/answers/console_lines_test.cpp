/*
 * Sends server answers to the client and checks the exact text it writes to standard output and
 * standard error. A table pairs each answer with both texts, and one loop plays them in turn, with
 * a new console capture for each. A second test provokes the message for a bad list index through
 * the script interface.
 */
#include <memory>

#include "protocol/account.h"
#include "protocol/arena.h"
#include "protocol/card_bank.h"
#include "protocol/dungeons.h"
#include "protocol/nearby.h"
#include "protocol/notices.h"
#include "protocol/payment.h"
#include "protocol/shop.h"
#include "protocol/sign_in.h"
#include "protocol/teams.h"
#include "support/console_capture.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

using testing::HasSubstr;

using ConsoleLines = OnlineTest;

// Returns the answer as a pointer to the common packet base, so that answers of different types
// fit into one table.
template <class Answer>
std::shared_ptr<const PacketInterface> Result(int result) {
    return std::make_shared<Answer>(WithResult<Answer>(result));
}

TEST_F(ConsoleLines, AnswersWriteTheirLinesOnTheirStreamsAsTheyAre) {
    struct Case {
        std::shared_ptr<const PacketInterface> answer;
        std::string out;
        std::string err;
    };
    // This answer has no handler, and the warning about that is the one line expected on standard
    // error.
    auto unhandled = std::make_shared<PktSC_AckIosPayResult>();
    unhandled->OrderId = "7";
    // Success is silent for some answers and not for others: arena rank prints its result even
    // when it is 0, while the story rank prints on failure alone. The -10 and -2 of the code award
    // have texts of their own.
    const Case cases[] = {
        {unhandled, "", "NETWORK WARNING: PktSC_AckIosPayResult message no process!\n"},
        {Result<PktSC_AckStoryFbRank1st>(1), "ackstoryfbrank1st error\n", ""},
        {Result<PktSC_AckStoryFbRank1st>(0), "", ""},
        {Result<PktSC_AckPVPTeamInfo>(3), "get pvp team info ok\n", ""},
        {Result<PktSC_AckArenaInfo>(2), "arena result:2\npvp error\n", ""},
        {Result<PktSC_AckArenaRank>(0), "arena result:0\n", ""},
        {Result<PktSC_AckArenaLuckyRankList>(-1), "pvp result:-1\npvp error\n", ""},
        {Result<PktSC_AckArenaCombat>(9), "pvp result:9\npvp error\n", ""},
        {Result<PktSC_AckLbsPvp>(9), "pvp error\n", ""},
        {Result<PktSC_AckCardExchange>(1), "pvp error\n", ""},
        {Result<PktSC_AckSign>(1), "pvp error\n", ""},
        {Result<PktSC_AckSoulShopInfo>(1), "pvp error\n", ""},
        {Result<PktSC_AckBuySoulShop>(1), "pvp error\n", ""},
        {Result<PktSC_AckSynMacaddr>(-1), "pvp error\n", ""},
        {Result<PktSC_AckSynMacaddr>(0), "", ""},
        {Result<PktSC_AckActiveCodeAward>(-10), "Wait PktSC_AckActiveCodeAward!!\n", ""},
        {Result<PktSC_AckActiveCodeAward>(-2), "PktSC_AckActiveCodeAward BeUsed!!\n", ""},
        {Result<PktSC_AckActiveCodeAward>(0), "PktSC_AckActiveCodeAward SUCCESS!!\n", ""},
    };
    for (const auto& [answer, out, err] : cases) {
        SCOPED_TRACE(answer->name());
        // Created inside the loop, so the text of one answer cannot count towards the next.
        ConsoleCapture console;
        server.Answer(*answer);
        EXPECT_EQ(console.Take(), std::make_pair(out, err));
        if (answer->get_id() == PktSC_AckLbsPvp::kId) {
            EXPECT_THAT(console.log.Text(), HasSubstr("pvp result:9\n"));  // This one is the log's.
        }
        // The events are not checked here; they are taken so that they do not pile up from case to
        // case.
        TakeGameEvents();
    }
}

TEST_F(ConsoleLines, AnIndexBeyondAListIsReportedOnStandardOutput) {
    // The list is loaded before the capture starts, which keeps the lines of this answer out of
    // the comparison.
    server.Answer(WithResult<PktSC_AckArenaInfo>(0));
    ConsoleCapture console;
    // An index beyond either end falls back to entry 0. Four calls give two lines, because asking
    // for entry 0 itself prints nothing.
    EXPECT_EQ(Call("Global:GetArenaDataByIndex(11)"), Call("Global:GetArenaDataByIndex(0)"));
    EXPECT_EQ(Call("Global:GetArenaDataByIndex(-1)"), Call("Global:GetArenaDataByIndex(0)"));
    EXPECT_EQ(console.Take(), Out("invalid user\ninvalid user\n"));
}

}  // namespace
}  // namespace tavimor::test
