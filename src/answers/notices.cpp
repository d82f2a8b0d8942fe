/*
 * Reacts to what the server says outside any one feature: notices, refusals, its clock, GM
 * commands and gift codes. RegisterNoticeAnswers ties the handlers to their packets and, for all
 * but notices, declares their outcomes, so a change to a handler's events or requests has to be
 * repeated in its declaration. Refusals alone steer the connection, through the HandlerResult that
 * OnOpResult returns. The server's time goes into the session and settles whether this is the
 * day's first login, for which the login values must already be there.
 */
#include "protocol/notices.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/clock.h"
#include "base/console.h"
#include "base/log.h"
#include "base/text.h"
#include "core/events.h"
#include "engine/system/message_box.h"
#include "net/registry.h"
#include "player/dungeon_entry.h"
#include "player/game_day.h"
#include "player/login.h"
#include "player/login_values.h"
#include "player/play_clock.h"
#include "player/session.h"
#include "protocol/combat.h"
#include "protocol/login.h"

namespace tavimor {
namespace {

void OnNotice(const PktSC_AckNotice& notice) {
    engine::showMessageBox(CMethod::mbcs_to_utf8(notice.notice), CMethod::mbcs_to_utf8(notice.title));
}

// A case that ends in break closes the connection; one that must keep it open returns GoOn itself.
// So CardBagFull and CardBagFullWarning raise the same event and differ only in what becomes of
// the link.
HandlerResult OnOpResult(const PktSC_OpResult& refusal) {
    using enum OpError;
    switch (refusal.errorCode) {
        case NeedLogin:
            RaiseEvent<GED_NEWHAND_RESET>();
            RaiseEvent<GED_NEED_LOGIN>();
            break;
        case NeedRegister:
            RaiseEvent<GED_NEED_REGISTER>();
            Session().ForgetSession();
            break;
        case CardBagFull: RaiseEvent<GED_SHOW_CARDFULL>(); break;
        case TooLittleLeadership: RaiseEvent<GED_SHOW_PROMPT>("LeadershipMoreThanMaxNum"); break;
        case TooLittleStamina: RaiseEvent<GED_SHOW_BUYPHYSICAL>(); break;
        case LevelTooLow: RaiseEvent<GED_SHOW_PROMPT>("LvNotEnough"); break;
        case BackToDungeons: RaiseEvent<GED_SHOW_INSTANCE>(); break;
        case TooFewDiamonds:
            RaiseEvent<GED_NEECOMER_OVER>();
            RaiseEvent<GED_SHOW_PROMPT>("DiamondsNotEnough");
            break;
        case CardBagTooFullForDungeon: RaiseEvent<GED_SHOW_PROMPT>("HeroBoxHaveBenfullToCantInstance"); break;
        case ConfirmDungeon: RequestMsgFbConfirm(/*confirmOnly=*/true); return HandlerResult::GoOn;
        case CardBagFullWarning: RaiseEvent<GED_SHOW_CARDFULL>(); return HandlerResult::GoOn;
        // An unlisted code raises nothing and keeps the connection, so a new code that should
        // close it needs a case of its own.
        default: return HandlerResult::GoOn;
    }
    return HandlerResult::CloseConnection;
}

void LogLocalTime(std::string_view label, int64_t time) {
    const std::tm local = LocalTime(time);
    // std::tm counts years from 1900 and months from 0, hence the two additions: tm_year 124 and
    // tm_mon 2 are logged as 2024-3. Nothing is padded with zeros.
    LogInfo("{}: {}-{}-{} {}:{}:{}", label, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min, local.tm_sec);
}

void OnServerTime(const PktSC_AckServerTime& answer) {
    CUserData& session = Session();
    // The seconds by which the server is ahead: a server time of 1000 against a local 940 gives
    // 60, and a local clock that runs ahead gives a negative number. It is stored before
    // GetSyncTime is asked below.
    session.serverTimeDiff = static_cast<int32_t>(answer.serverTime - WallSeconds());
    LogLocalTime("last", session.lastLoginTime);
    LogLocalTime("now", session.GetSyncTime());
    // Compares the previous login with the present, so it has to run before lastLoginTime takes
    // this login's time; after that, the login would be compared with itself. The save comes last,
    // when the new time is in place.
    Player<PlayClock>().isTodayFirstLogin = IsFirstLoginOfDay(session.lastLoginTime, session.GetSyncTime());
    session.lastLoginTime = Player<LoginValues>().loginTime;
    session.SaveUserData();
}

// The command may have changed anything.
void OnGmCommand(const PktSC_AckGMCommand&) { SendLoginData(/*fresh=*/false); }

// Gives the argument of GED_ACTIVE_CDKEY_FAILED. A result without its own case, such as -5,
// becomes "failed"; 0 and -10 do not get here, as OnGiftCode sorts them out first.
const char* GiftCodeFailure(int result) {
    switch (result) {
        case -1: return "NoExist";
        case -2: return "BeUsed";
        case -3: return "TimeOut";
        case -4: return "Attended";
        case -9: return "Other";
        default: return "failed";
    }
}

void OnGiftCode(const PktSC_AckActiveCodeAward& answer) {
    // Neither success nor failure, so no event is raised and the screens hear nothing of it.
    constexpr int kStillChecking = -10;
    if (answer.result == kStillChecking) {
        PrintLine("Wait PktSC_AckActiveCodeAward!!");
    } else if (answer.result == 0) {
        RaiseEvent<GED_ACTIVE_CDKEY_SUCCESS>();
        PrintLine("PktSC_AckActiveCodeAward SUCCESS!!");
    } else {
        RaiseEvent<GED_ACTIVE_CDKEY_FAILED>(GiftCodeFailure(answer.result));
        PrintLine("PktSC_AckActiveCodeAward {}!!", GiftCodeFailure(answer.result));
    }
}

// A refusal carries its reason where other answers carry their result. Most end the link, which says so itself.
Outcome Refusal(OpError reason, std::string_view meaning, std::vector<Raised> events, bool closes = true) {
    // Goes after the caller's events, as the link closes only once the handler has returned:
    // NeedLogin is declared as GED_NEWHAND_RESET, GED_NEED_LOGIN, GED_CONNECT_CLOSE.
    if (closes) events.push_back({GED_CONNECT_CLOSE});
    // Crafted can fill in only a field called result, so the shape puts the reason into errorCode.
    // The cast holds as long as these outcomes are declared for PktSC_OpResult alone.
    return {static_cast<int>(reason), meaning, std::move(events), {}, {}, [reason](PacketInterface& answer) {
                static_cast<PktSC_OpResult&>(answer).errorCode = reason;
            }};
}

// Has one outcome for each code that OnOpResult names; its silent default is not declared.
std::vector<Outcome> Refusals() {
    using enum OpError;
    // Built apart from the list because Refusal takes no requests, and this is the one refusal
    // that is answered with one.
    Outcome confirm = Refusal(ConfirmDungeon, "confirm the dungeon", {}, /*closes=*/false);
    confirm.requests = {PktCS_EnterScene::kId};
    return {Refusal(NeedLogin, "log in again", {{GED_NEWHAND_RESET}, {GED_NEED_LOGIN}}),
            Refusal(NeedRegister, "register first", {{GED_NEED_REGISTER}}),
            Refusal(CardBagFull, "card bag full", {{GED_SHOW_CARDFULL}}),
            Refusal(TooLittleLeadership, "leadership too low", {{GED_SHOW_PROMPT, "LeadershipMoreThanMaxNum"}}),
            Refusal(TooLittleStamina, "stamina missing", {{GED_SHOW_BUYPHYSICAL}}),
            Refusal(LevelTooLow, "level too low", {{GED_SHOW_PROMPT, "LvNotEnough"}}),
            Refusal(BackToDungeons, "back to the dungeons", {{GED_SHOW_INSTANCE}}),
            Refusal(TooFewDiamonds, "diamonds missing", {{GED_NEECOMER_OVER}, {GED_SHOW_PROMPT, "DiamondsNotEnough"}}),
            Refusal(CardBagTooFullForDungeon, "card bag too full for a dungeon",
                    {{GED_SHOW_PROMPT, "HeroBoxHaveBenfullToCantInstance"}}),
            confirm,
            Refusal(CardBagFullWarning, "card bag nearly full", {{GED_SHOW_CARDFULL}}, /*closes=*/false)};
}

}  // namespace

void RegisterNoticeAnswers() {
    // Installed without outcomes, so nothing is declared for notices.
    HandleAnswer(OnNotice);
    // In place of any answer.
    HandleAnswer(OnOpResult, Refusals());
    HandleAnswer(OnServerTime, {{kAnyResult,
                                 "sent",
                                 {},
                                 {},
                                 "the game's clock follows the server's, and whether this is the day's first login is "
                                 "noted; no event says so"}});
    HandleAnswer(OnGmCommand, {{kAnyResult,
                                "done",
                                {},
                                {PktCS_ReqLogin::kId},
                                "the game logs in again, without the waiting indicator, as the command may have "
                                "changed anything"}});
    // The last entry stands for the default of GiftCodeFailure: 1 is merely a result that has no
    // case there.
    HandleAnswer(
        OnGiftCode,
        {{0, "granted", {{GED_ACTIVE_CDKEY_SUCCESS}}, {}, "the gift comes with the answers that the server sends next"},
         {-1, "no such code", {{GED_ACTIVE_CDKEY_FAILED, "NoExist"}}},
         {-2, "already used", {{GED_ACTIVE_CDKEY_FAILED, "BeUsed"}}},
         {-3, "out of date", {{GED_ACTIVE_CDKEY_FAILED, "TimeOut"}}},
         {-4, "already taken part", {{GED_ACTIVE_CDKEY_FAILED, "Attended"}}},
         {-9, "other", {{GED_ACTIVE_CDKEY_FAILED, "Other"}}},
         {-10, "still being checked", {}},
         {1, "any other failure", {{GED_ACTIVE_CDKEY_FAILED, "failed"}}}});
}

}  // namespace tavimor
