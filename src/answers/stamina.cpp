/*
 * Keeps the player's stamina in step with the server and handles the purchase of more. The count
 * lives in two places, the player's record and the Stamina object, and OnStamina writes both
 * before it raises its events. A purchase doesn't add stamina itself: it asks for the user data,
 * which also sends the stamina request that OnStamina answers.
 */
#include "player/stamina.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/clock.h"
#include "core/events.h"
#include "engine/system/message_box.h"
#include "net/registry.h"
#include "player/user_data.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// A refusal leaves the old count and times as they were and raises nothing.
void OnStamina(const PktSC_AckIncreasePhysical& answer) {
    if (answer.result != 0) return;
    GetUserInfo().stamina = answer.cur_physical;
    GetUserInfo().maxStamina = answer.max_physical;

    Stamina& stamina = Player<Stamina>();
    stamina.currentCount = answer.cur_physical;
    // The interval comes in minutes and is kept in seconds, the unit of the time left. With an
    // interval of 5 and 120 seconds left, recoverTime is 300 and surplusTime 180, the part of the
    // interval already past.
    stamina.recoverTime = static_cast<float>(answer.incre_physical_time * kSecondsPerMinute);
    // Negative when the next point is more than one interval away.
    stamina.surplusTime = stamina.recoverTime - static_cast<float>(answer.left_physical_time);

    RaiseEvent<GED_USER_DATA_CHANGED_STAMINA>(answer.left_physical_time, answer.cur_physical, answer.max_physical);
    // An interval of 0 is reported but stops nothing: the values are already stored, recoverTime
    // is 0 and surplusTime is minus the time left. The event below still follows.
    if (answer.incre_physical_time == 0)
        engine::showMessageBox("PktSC_AckIncreasePhysical incre_physical_time = 0", "Error");
    RaiseEvent<GED_UPDATE_PACKNUM>();
}

void OnBuyStamina(const PktSC_AckBuyPhyStr& answer) {
    switch (static_cast<BuyStaminaResult>(answer.result)) {
        case BuyStaminaResult::Bought:
            RequestUserInfo();
            // Lowered at once, so that listeners to the events below see one purchase fewer. The
            // record that the user data brings later replaces the number, so it is not lowered
            // twice.
            --GetUserInfo().buyStaminaLeft;
            RaiseEvent<GED_SHOW_PROMPT>("s_shop_buy_success");
            return RaiseEvent<GED_BUY_SUCCEDED>();
        case BuyStaminaResult::TooFewDiamonds:
            // Unlike a refusal for full stamina, this one and the next ask for the user data,
            // which brings the server's own diamonds and purchases left to the device.
            RequestUserInfo();
            return RaiseEvent<GED_SHOW_PROMPT>("DiamondsNotEnough");
        case BuyStaminaResult::NoneLeftToday:
            RequestUserInfo();
            return RaiseEvent<GED_SHOW_PROMPT>("NoneBuyHayNumberAndVIPmore");
        case BuyStaminaResult::AlreadyFull: return RaiseEvent<GED_SHOW_PROMPT>("HayFullDontNeedBuy");
    }
}

}  // namespace

void RegisterStaminaAnswers() {
    HandleAnswer(OnStamina, {{0,
                              "counted",
                              {{GED_USER_DATA_CHANGED_STAMINA}, {GED_UPDATE_PACKNUM}},
                              {},
                              "the stamina, its maximum and the time to the next point change"},
                             {-1, "refused", {}}});
    HandleAnswer(OnBuyStamina,
                 {{0,
                   "bought",
                   {{GED_SHOW_PROMPT, "s_shop_buy_success"}, {GED_BUY_SUCCEDED}},
                   {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                   "one purchase fewer is left today; the stamina and diamonds change as the user data comes"},
                  {-1,
                   "diamonds missing",
                   {{GED_SHOW_PROMPT, "DiamondsNotEnough"}},
                   {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId}},
                  {1,
                   "none left today",
                   {{GED_SHOW_PROMPT, "NoneBuyHayNumberAndVIPmore"}},
                   {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId}},
                  {2, "stamina already full", {{GED_SHOW_PROMPT, "HayFullDontNeedBuy"}}}});
}

}  // namespace tavimor
