/*
 * Plays the server by turns with the client: it serves the socket, runs a client frame and repeats
 * until a condition holds. Requests are queued with their plain bodies as they arrive, and the
 * test takes them from the front. Before an answer goes out on the newest link, the client's
 * requests are awaited, so that they are in the queue by then.
 */
#include "support/game/peer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "net/network_manager.h"

namespace tavimor::test {
namespace {

constexpr std::chrono::seconds kPatience{20};

// Opens the link for an answer that nobody has asked for. No message of the game has this id.
struct Knock : GuestRequest<Knock, 4> {
    void fields(auto&) {}
};

CNetworkManager& Client() { return *CNetworkManager::SharedManager(); }

}  // namespace

Peer::Peer(std::function<void()> runFrame)
    : runFrame_(std::move(runFrame)), server_(0, [this](server::Link&, const Frame& request) {
          // A Knock is dropped here, so that a test never finds it among the requests.
          if (request.Id() != Knock::kId) requests_.push_back({request.Id(), request.PlainBody().value()});
      }) {}

void Peer::RunUntil(const std::function<bool()>& condition) {
    // Measured in real time, because the test's clock stands still during these frames.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Serves once before the first check, so a condition that already holds costs no client frame.
    for (server_.Serve(0); !condition(); server_.Serve(1)) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the client never got there");
        runFrame_();
    }
}

void Peer::AwaitRequests() {
    RunUntil([this] {
        const server::Link* link = server_.NewestLink();
        // A client that is not connected is waited for only while IsConnectState holds; after that
        // no request can be on its way.
        if (Client().GetNetworkState() != NetworkState::Connected) return !Client().IsConnectState();
        // Compares counts, as an empty queue would prove nothing: with 3 frames queued by the
        // client and 2 received, one is still travelling.
        return link && link->FramesReceived() == Client().GetTraffic().framesQueued;
    });
}

Bytes Peer::ExpectBody(int id) {
    AwaitRequests();
    if (requests_.empty()) {
        ADD_FAILURE() << "expected request " << id << ", but none was sent";
        return {};
    }
    Received request = std::move(requests_.front());
    requests_.pop_front();
    // The request has left the queue even if its id is wrong, so the next call looks at the one
    // after it.
    EXPECT_EQ(request.id, id) << "another request was sent";
    return std::move(request.body);
}

void Peer::Decode(ByteView body, PacketInterface& request) {
    const WireResult decoded = request.rcv(body);
    EXPECT_TRUE(decoded) << decoded.error;
}

std::vector<int> Peer::TakeRequestIds() {
    AwaitRequests();
    std::vector<int> ids;
    for (const Received& request : std::exchange(requests_, {})) ids.push_back(request.id);
    return ids;
}

void Peer::Answer(const PacketInterface& answer) {
    Deliver([&](server::Link& link) { link.Send(answer); });
}

void Peer::AnswerBody(int id, ByteView body) {
    Deliver([&](server::Link& link) { link.SendBytes(MakeFrame(id, body)); });
}

// Sends through the callback and returns when the client has taken a frame. If the client has no
// connection, a Knock makes it open one first.
void Peer::Deliver(const std::function<void(server::Link&)>& send) {
    const bool unasked = !Client().IsConnectState();
    if (unasked) Client().SendMessage(Knock(), WaitIndicator::Off);
    AwaitRequests();
    ASSERT_TRUE(Client().IsConnectState()) << "the client does not connect to the peer";

    // Read just before sending, because the wait below ends at the first change of this count.
    const size_t takenBefore = Client().GetTraffic().framesTaken;
    send(*server_.NewestLink());
    RunUntil([&] { return Client().GetTraffic().framesTaken != takenBefore; });
    if (unasked) {
        // Nobody answers the Knock, so the answer the client awaits for it, one id higher, is
        // struck off by hand. The extra frame lets the client go on without it.
        Client().Awaited().RemoveAckMsg(Knock::kId + 1);
        runFrame_();
    }
}

void Peer::SendBytes(ByteView bytes) {
    AwaitRequests();
    ASSERT_TRUE(server_.NewestLink());
    server_.NewestLink()->SendBytes(bytes);
    server_.Serve(0);
}

void Peer::HangUp() {
    AwaitRequests();
    ASSERT_TRUE(server_.NewestLink());
    server_.NewestLink()->Close();
    server_.Serve(0);
}

}  // namespace tavimor::test
