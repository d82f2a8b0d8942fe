#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "base/renewal.h"
#include "net/awaited_answers.h"
#include "net/connector.h"

namespace tavimor {

class Frame;
class PacketInterface;

// Whether the player is shown that the game is waiting when the answer is slow.
enum class WaitIndicator { Off, On };

// Counted from the start of the present or last connection.
struct LinkTraffic {
    size_t framesQueued = 0;
    size_t framesTaken = 0;
};

// The client's one way to the game server. A request opens the link, and the link closes again with the last awaited
// answer: there is no heartbeat and no reconnection. Lives as long as the process; main thread only.
class CNetworkManager {
public:
    static CNetworkManager* SharedManager();

    // The address is asked for anew for every connection.
    void Init(std::function<ServerAddress()> serverAddress) { serverAddress_ = std::move(serverAddress); }
    void update(float dt);

    // Encodes the request at once and awaits its answer. False when nothing was queued.
    bool SendMessage(const PacketInterface& request, WaitIndicator indicator);
    void Disconnect();

    NetworkState GetNetworkState() const { return state_; }
    // The windows take no touches meanwhile.
    bool IsConnectState() const { return state_ != NetworkState::None; }
    LinkTraffic GetTraffic() const { return traffic_; }

    AwaitedAnswers& Awaited() { return awaited_; }
    EnterGameWait& EnterGame() { return enterGame_; }

private:
    CNetworkManager();
    friend void test::Renew<>(CNetworkManager&);

    bool Connect();
    void SetNetworkState(NetworkState state);
    void ReportLostLink();
    void PollAttempt();
    void ServeLink();
    void HandleFrames();
    // False when the frames behind it have to wait.
    bool HandleFrame(const Frame& frame);
    bool Dispatch(const PacketInterface& answer, const Frame& frame);
    void ShowRecvMsgError(int id, std::string_view error, int size, int maximum) const;
    void UpdateConnectWaitTimer(float dt);

    std::function<ServerAddress()> serverAddress_;
    Connector connector_;
    NetworkState state_ = NetworkState::None;
    AwaitedAnswers awaited_;
    EnterGameWait enterGame_;
    LinkTraffic traffic_;
    std::deque<int> recentIds_;  // Of this connection, newest first.
    // Real seconds left; 0 when stopped.
    float giveUpTimer_ = 0;
    float indicatorTimer_ = 0;
};

}  // namespace tavimor
