#pragma once

#include <optional>
#include <set>

#include "core/events.h"

// What the client still expects of the server, and the events that say when it has all come.
namespace tavimor {

// The id of the answer that follows a request; nothing for a request that has none.
std::optional<int> GetAckIdByReqId(int requestId);

// The answers that keep the present link open. One that is awaited twice is awaited once.
class AwaitedAnswers {
public:
    // A request without an answer is reported in a message box.
    void AddWaitAckMsgByRegId(int requestId);
    // These two bracket an answer's handler. If it repeats the request, the answer stays awaited.
    void BeginHandling() { awaitedAnew_.clear(); }
    void RemoveAckMsg(int answerId);

    void ClearWaitAck() { answers_.clear(); }
    bool IsWaitingAckMsg() const { return !answers_.empty(); }

    // Raises the event once the last awaited answer is in, on this link or a later one. While nothing is awaited, it
    // only withdraws an earlier event.
    void SetAckFinishEvent(GameEvent event, EventArguments arguments = {});
    // The library's own, checked as RaiseEvent is.
    template <GameEvent event>
        requires(TakesArguments(event, 0))
    void SetAckFinishEvent() {
        SetAckFinishEvent(event);
    }

private:
    struct FinishEvent {
        GameEvent id;
        EventArguments arguments;
    };

    std::set<int> answers_;
    std::set<int> awaitedAnew_;
    std::optional<FinishEvent> finishEvent_;
};

// The answers without which the game cannot be entered after a login. Outside that wait, adding and removing do
// nothing.
class EnterGameWait {
public:
    void Begin();
    void Cancel() { running_ = false; }

    void AddEnterGameWaitAck(int requestId);
    // The last one raises the "EnterGame" events and ends the wait.
    void RemoveEnterGameWaitAck(int answerId);
    bool IsWaitingEnterGameAckMsg() const { return !answers_.empty(); }

private:
    std::set<int> answers_;
    bool running_ = false;
};

}  // namespace tavimor
