/*
 * Keeps the ids of the answers still due and raises events when the last one is in. Both classes
 * derive the id from the request's with GetAckIdByReqId and hold it in a set until the answer is
 * removed.
 */
#include "net/awaited_answers.h"

#include "engine/system/message_box.h"

namespace tavimor {

// An answer has the id after its request's. Requests are even below the two that start a battle, and odd above them.
std::optional<int> GetAckIdByReqId(int requestId) {
    constexpr int kFirstRequest = 4;
    constexpr int kEnterScene = 22;
    constexpr int kCombatAnswer = 24;
    constexpr int kUnansweredPayResult = 53;
    constexpr int kLastRequest = 249;

    if (requestId < kFirstRequest || requestId > kLastRequest || requestId == kUnansweredPayResult) return std::nullopt;
    // The exception to the rule of the next id: 22 is answered by 24, as 23 is. Otherwise 10 gives
    // 11 and 25 gives 26, while 11 and 26 give nothing.
    if (requestId == kEnterScene) return kCombatAnswer;
    const bool isRequest = requestId % 2 == (requestId < kEnterScene ? 0 : 1);
    return isRequest ? std::optional(requestId + 1) : std::nullopt;
}

void AwaitedAnswers::AddWaitAckMsgByRegId(int requestId) {
    const std::optional<int> answerId = GetAckIdByReqId(requestId);
    if (!answerId) {
        engine::showMessageBox("No AckMsg Is Match, RequestMsg Id = " + std::to_string(requestId),
                               "AddWaitAckMsg Error");
        return;
    }
    answers_.insert(*answerId);
    awaitedAnew_.insert(*answerId);
}

void AwaitedAnswers::RemoveAckMsg(int answerId) {
    // The order matters: an answer requested anew by its handler must not be erased. One that was
    // not awaited raises nothing, even when the set is empty.
    if (awaitedAnew_.contains(answerId) || answers_.erase(answerId) == 0 || IsWaitingAckMsg()) return;
    // Emptied before raising, so an event set by a listener is kept for the next time.
    if (auto event = std::exchange(finishEvent_, std::nullopt)) RaiseEventWithTexts(event->id, event->arguments);
    RaiseEvent<GED_CONNECT_SUCCEED>("Connect");
}

void AwaitedAnswers::SetAckFinishEvent(GameEvent event, EventArguments arguments) {
    finishEvent_.reset();
    if (IsWaitingAckMsg()) finishEvent_ = {event, std::move(arguments)};
}

void EnterGameWait::Begin() {
    // Cancel leaves its ids behind, so they are dropped here.
    answers_.clear();
    running_ = true;
}

void EnterGameWait::AddEnterGameWaitAck(int requestId) {
    const std::optional<int> answerId = GetAckIdByReqId(requestId);
    if (running_ && answerId) answers_.insert(*answerId);
}

void EnterGameWait::RemoveEnterGameWaitAck(int answerId) {
    if (!running_ || answers_.erase(answerId) == 0 || IsWaitingEnterGameAckMsg()) return;
    RaiseEvent<GED_LOGIN_SCCEED>("EnterGame");
    RaiseEvent<GED_CONNECT_SUCCEED>("EnterGame");
    running_ = false;
}

}  // namespace tavimor
