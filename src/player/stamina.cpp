/*
 * Runs the local stamina countdown between server answers, writing regrown points straight into
 * the account record.
 */
#include "player/stamina.h"

#include "core/events.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/stamina.h"

namespace tavimor {

void Stamina::Reset() {
    recoverTime = 0;
    currentCount = 0;
}

void Stamina::Tick() {
    if (recoverTime <= 0) return;
    UserInfo& info = GetUserInfo();
    // The event is raised before the second is counted. With recoverTime 3, the ticks announce 3,
    // 2 and 1, and the fourth adds a point and announces 3 again.
    if (surplusTime >= recoverTime) {
        if (info.stamina >= info.maxStamina) return;
        ++info.stamina;
        surplusTime = 0;
    }
    currentCount = info.stamina;
    RaiseEvent<GED_USER_DATA_CHANGED_STAMINA>(recoverTime - surplusTime, info.stamina, info.maxStamina);
    ++surplusTime;
}

void RequestUpdateStaminaValue() { SendRequest<PktCS_ReqIncreasePhysical>(); }

void RequestBuyStamina() { SendRequest<PktCS_ReqBuyPhyStr>(); }

}  // namespace tavimor
