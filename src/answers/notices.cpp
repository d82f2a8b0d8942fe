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

namespace tavimor {
namespace {

void OnNotice(const PktSC_AckNotice& notice) {
    engine::showMessageBox(CMethod::mbcs_to_utf8(notice.notice), CMethod::mbcs_to_utf8(notice.title));
}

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
        default: return HandlerResult::GoOn;
    }
    return HandlerResult::CloseConnection;
}

void LogLocalTime(std::string_view label, int64_t time) {
    const std::tm local = LocalTime(time);
    LogInfo("{}: {}-{}-{} {}:{}:{}", label, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min, local.tm_sec);
}

void OnServerTime(const PktSC_AckServerTime& answer) {
    CUserData& session = Session();
    session.serverTimeDiff = static_cast<int32_t>(answer.serverTime - WallSeconds());
    LogLocalTime("last", session.lastLoginTime);
    LogLocalTime("now", session.GetSyncTime());
    Player<PlayClock>().isTodayFirstLogin = IsFirstLoginOfDay(session.lastLoginTime, session.GetSyncTime());
    session.lastLoginTime = Player<LoginValues>().loginTime;
    session.SaveUserData();
}

// The command may have changed anything.
void OnGmCommand(const PktSC_AckGMCommand&) { SendLoginData(/*fresh=*/false); }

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

}  // namespace

void RegisterNoticeAnswers() {
    HandleAnswer(OnNotice);
    HandleAnswer(OnOpResult);
    HandleAnswer(OnServerTime, {{kAnyResult,
                                 "sent",
                                 {},
                                 {},
                                 "the game's clock follows the server's, and whether this is the day's first login is "
                                 "noted; no event says so"}});
    HandleAnswer(OnGmCommand);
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
