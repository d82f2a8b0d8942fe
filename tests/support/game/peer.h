#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "net/socket.h"
#include "server/frame_server.h"

namespace tavimor::test {

// The game server as a test plays it, over a real loopback socket. Every call runs frames until the client has caught
// up, so a test reads as a dialogue and never sleeps.
class Peer {
public:
    // The function runs one frame of the client, in which no time passes.
    explicit Peer(std::function<void()> runFrame);

    ServerAddress Address() const { return {"127.0.0.1", server_.Port()}; }

    // Takes the oldest request that has not been looked at, which must be of that kind.
    template <class Request>
    Request Expect() {
        Request request;
        Decode(ExpectBody(Request::kId), request);
        return request;
    }
    Bytes ExpectBody(int id);
    // Takes all of them.
    std::vector<int> TakeRequestIds();

    // Returns once the client has handled the answer. It need not have been asked for, and the link need not be open.
    void Answer(const PacketInterface& answer);
    void AnswerBody(int id, ByteView body);

    // Raw access to the open link. These do not wait for the client to take notice.
    void SendBytes(ByteView bytes);
    void HangUp();
    void RunUntil(const std::function<bool()>& condition);

private:
    struct Received {
        int id;
        Bytes body;
    };

    static void Decode(ByteView body, PacketInterface& request);
    void AwaitRequests();
    void Deliver(const std::function<void(server::Link&)>& send);

    std::function<void()> runFrame_;
    server::FrameServer server_;
    std::deque<Received> requests_;
};

// An answer that has nothing but its result set.
template <class Answer>
Answer WithResult(int result) {
    Answer answer;
    answer.result = static_cast<decltype(answer.result)>(result);
    return answer;
}

}  // namespace tavimor::test
