/*
 * Runs the link from the first request to the last awaited answer. SendMessage encodes a request,
 * opens the link if there is none, queues the frame and notes the answer as awaited. From then on
 * update drives everything: it polls the attempt, then moves bytes, cuts frames from the received
 * ones and passes each decoded answer to its handler. Two timers run beside this, one that raises
 * the waiting sign and one that gives up. Handlers run inside update and may send or disconnect,
 * so the state is read again after them.
 */
#include "net/network_manager.h"

#include <algorithm>
#include <exception>

#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/system/message_box.h"
#include "net/frame.h"
#include "net/registry.h"

namespace tavimor {
namespace {

constexpr float kGiveUpSeconds = 15;
constexpr float kIndicatorSeconds = 0.8f;
constexpr size_t kRecentIdCount = 5;
constexpr int kNoMessage = -1;

// True in the step in which a running timer runs out.
bool RunsOut(float& timer, float step) {
    // Zero means stopped, so a timer fires once: 0.8 with steps of 0.5 goes to 0.3, then to 0 and
    // true, and after that stays false.
    if (timer <= 0) return false;
    timer = std::max(timer - step, 0.0f);
    return timer == 0;
}

float RealSeconds(float scaledSeconds) {
    // Undoes the scheduler's time scale: at scale 2 a step of 0.1 counts as 0.05 real seconds. At
    // scale 0 the timers stand still and nothing is divided by zero.
    const float scale = engine::Director::shared().scheduler().getTimeScale();
    return scale > 0 ? scaledSeconds / scale : 0;
}

}  // namespace

CNetworkManager::CNetworkManager() : connector_(kMaxFrameSize) {}

CNetworkManager* CNetworkManager::SharedManager() {
    static auto* const manager = new CNetworkManager;
    return manager;
}

bool CNetworkManager::SendMessage(const PacketInterface& request, WaitIndicator indicator) {
    // Encoding comes first, so a message that cannot be encoded opens no link.
    const std::optional<Bytes> frame = EncodeFrame(request);
    if (!frame || !Connect()) return false;
    if (!connector_.send_msg(*frame)) {
        LogWarning("Not sent: {}: the send buffer is full", request.name());
        return false;
    }
    ++traffic_.framesQueued;
    // Has to follow Connect(), which clears the awaited answers when it starts an attempt.
    awaited_.AddWaitAckMsgByRegId(request.get_id());
    // Each queued request starts the full wait afresh, also for the answers that are already
    // awaited.
    giveUpTimer_ = kGiveUpSeconds;
    if (indicator == WaitIndicator::On) indicatorTimer_ = kIndicatorSeconds;
    return true;
}

bool CNetworkManager::Connect() {
    // Also true while an attempt runs, so further requests join its queue instead of starting
    // another one.
    if (IsConnectState()) return true;
    traffic_ = {};
    // Filled up with placeholders, because the error box reads five entries however few frames
    // have come.
    recentIds_.assign(kRecentIdCount, kNoMessage);
    std::string error;
    if (!serverAddress_ || !connector_.connect(serverAddress_(), error)) {
        engine::showMessageBox(error, "Network Connect Error!");
        return false;
    }
    SetNetworkState(NetworkState::Connecting);
    return true;
}

void CNetworkManager::Disconnect() {
    connector_.disconnect();
    SetNetworkState(NetworkState::None);
    giveUpTimer_ = indicatorTimer_ = 0;
}

void CNetworkManager::SetNetworkState(NetworkState state) {
    state_ = state;
    if (state != NetworkState::Connected) awaited_.ClearWaitAck();
}

// The timers run on: the player learns of the failure from the prompt that comes when they run out.
void CNetworkManager::ReportLostLink() {
    SetNetworkState(NetworkState::None);
    RaiseEvent<GED_CONNECT_FAILED>();
}

void CNetworkManager::update(float dt) {
    switch (state_) {
        case NetworkState::None: break;
        case NetworkState::Connecting: PollAttempt(); break;
        case NetworkState::Connected: ServeLink(); break;
    }
    // Runs in every state, since after a lost link the timers still have to bring the prompt.
    UpdateConnectWaitTimer(RealSeconds(dt));
}

void CNetworkManager::PollAttempt() {
    const NetworkState attempt = connector_.chk_connect();
    if (attempt == NetworkState::None) ReportLostLink();
    if (attempt == NetworkState::Connected) SetNetworkState(attempt);
}

void CNetworkManager::ServeLink() {
    const bool linked = connector_.tick();
    // While a pass still takes frames, the report of a lost link waits for a later pass, as more
    // of them may be left in the buffer.
    const size_t takenBefore = traffic_.framesTaken;
    HandleFrames();

    // A handler may have closed the link, or closed it and started a new attempt, which the checks
    // below must not touch.
    if (state_ != NetworkState::Connected) return;
    // A lost link is reported only once the frames that came over it are used up.
    if (!awaited_.IsWaitingAckMsg())
        Disconnect();
    else if (!linked && traffic_.framesTaken == takenBefore)
        ReportLostLink();
}

// A handler that throws costs its own answer, which stays awaited, and the rest of this pass.
void CNetworkManager::HandleFrames() {
    try {
        // Looks at the buffer anew for each frame, because the one before has been skipped by
        // then.
        while (const std::optional<Frame> frame = Frame::At(connector_.received().peek())) {
            if (!HandleFrame(*frame)) break;
        }
    } catch (const std::exception& failure) {
        LogError("Answer {} was not handled: {}", recentIds_.front(), failure.what());
    }
}

bool CNetworkManager::HandleFrame(const Frame& frame) {
    // An unknown frame stays where it is and blocks the link until that closes.
    if (!PktFactoryManager::Instance()->Chk(frame.Id())) {
        ShowRecvMsgError(frame.Id(), "Msg NoRegister!", 0, 0);
        return false;
    }
    if (!frame.IsComplete()) return false;

    ++traffic_.framesTaken;
    // One out and one in keeps the list at five.
    recentIds_.pop_back();
    recentIds_.push_front(frame.Id());
    const std::unique_ptr<PacketInterface> answer = PktFactoryManager::Instance()->BuildPacket(frame.Id());
    const Frame::Fault fault = frame.Decode(*answer);
    // Must come after Decode, which reads the body from this buffer, and before the handler, so
    // that an answer whose handler throws is not handled again. From here on only the frame's
    // header may be used.
    connector_.received().skip(frame.Size());
    // The broken frame is gone from the stream, but its answer is still awaited, so the link stays
    // open until another answer closes it or the wait runs out.
    if (fault != Frame::Fault::None) {
        ShowRecvMsgError(frame.Id(), fault == Frame::Fault::Size ? "Msg Size Error!" : "Compressed Msg Error!",
                         frame.BodyLength(), PktFactoryManager::kMaxBodySize);
        return false;
    }
    return Dispatch(*answer, frame);
}

// The answer is awaited until its handler has run, so a follow-up request keeps the link open.
bool CNetworkManager::Dispatch(const PacketInterface& answer, const Frame& frame) {
    awaited_.BeginHandling();
    const HandlerResult result = PktFactoryManager::Instance()->Handle(answer);
    LogInfo("+++++++++++++++{} {}", frame.PlainLength(), frame.Size());
    awaited_.RemoveAckMsg(answer.get_id());
    if (result == HandlerResult::CloseConnection) {
        Disconnect();
        RaiseEvent<GED_CONNECT_CLOSE>();
    }
    // A handler can also disconnect by itself and still return GoOn; the state tells.
    return result == HandlerResult::GoOn && state_ == NetworkState::Connected;
}

void CNetworkManager::ShowRecvMsgError(int id, std::string_view error, int size, int maximum) const {
    const auto& last = recentIds_;
    engine::showMessageBox(fmt::format("{}, RecvMsgID = {}, Size = {}, MaxSize = {},  Last MsgID = {}, {}, {}, {}, {}",
                                       error, id, size, maximum, last[0], last[1], last[2], last[3], last[4]),
                           "Network RecvMessage Failed!");
}

void CNetworkManager::UpdateConnectWaitTimer(float dt) {
    if (RunsOut(giveUpTimer_, dt)) {
        // Comes before the events, so that a request sent by a listener opens a new link and is
        // not dropped with the old one.
        Disconnect();
        RaiseEvent<GED_CONNECT_CLOSE>();
        RaiseEvent<GED_SHOW_PROMPT>("ConnectFailed");
    }
    if (RunsOut(indicatorTimer_, dt)) RaiseEvent<GED_CONNECT_SHOW>("Connect");
}

}  // namespace tavimor
