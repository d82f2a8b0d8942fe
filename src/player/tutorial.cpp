/*
 * Sends tutorial progress to the server as narrowed step numbers.
 */
#include "player/tutorial.h"

#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/quests.h"

namespace tavimor {

void RequestTeach(int32_t step, int32_t value) {
    PktCS_ReqTeach request;
    request.stepKind = static_cast<int8_t>(step);
    request.stepValue = static_cast<uint8_t>(value);
    SendRequest(request);
}

void SetNewcomerFinish() {
    // The local record is changed at once, so readers see the tutorial as finished before the
    // server answers.
    GetUserInfo().newcomerFinished = 1;
    SendRequest<PktCS_ReqFinishTeach>();
}

}  // namespace tavimor
