#pragma once

#include <functional>
#include <map>
#include <memory>

#include "protocol/notices.h"
#include "server/accounts.h"
#include "server/frame_server.h"

namespace tavimor::server {

// A feature throws this to have an error sent in place of its answer.
struct Refusal {
    OpError reason;
};

// A stand-in for the game server, with just enough state for the sample. A feature is a file in features/ whose
// functions each fill in the answer to one request:
//
//     void BuyStamina(Account& account, const PktCS_ReqBuyPhyStr& request, PktSC_AckBuyPhyStr& answer);
//     server.On(BuyStamina);
//
// Single-threaded.
class GameServer {
public:
    // Port 0 picks a free one. Throws std::system_error when the port cannot be had.
    explicit GameServer(uint16_t port);

    uint16_t Port() const { return frames_.Port(); }
    void Serve(int waitMilliseconds) { frames_.Serve(waitMilliseconds); }

    // For a logged-in player. A request with another session is told to log in.
    template <class Request, class Answer>
    void On(void (*reply)(Account&, const Request&, Answer&)) {
        handlers_[Request::kId] = [this, reply](Link& link, const PacketInterface& message) {
            const auto& request = static_cast<const Request&>(message);
            Reply(link, reply, Authenticate(request), request);
        };
    }

    // For anyone.
    template <class Request, class Answer>
    void On(void (*reply)(Accounts&, const Request&, Answer&)) {
        handlers_[Request::kId] = [this, reply](Link& link, const PacketInterface& message) {
            Reply(link, reply, accounts_, static_cast<const Request&>(message));
        };
    }

private:
    template <class State, class Request, class Answer>
    static void Reply(Link& link, void (*reply)(State&, const Request&, Answer&), State& state,
                      const Request& request) {
        const auto answer = std::make_unique<Answer>();  // Some are too large for the stack.
        reply(state, request, *answer);
        link.Send(*answer);
    }

    void Receive(Link& link, const Frame& frame);
    Account& Authenticate(const SessionRequest& request);

    Accounts accounts_;
    std::map<int, std::function<void(Link&, const PacketInterface&)>> handlers_;
    FrameServer frames_;
};

}  // namespace tavimor::server
