/*
 * Drives the shared network manager against a peer on loopback and checks the bytes, the handled
 * answers, the events and the message boxes that result. The fixture registers two answers whose
 * text steers their handler, and each test alternates between sending requests, letting the peer
 * reply and stepping the manager. Steps take an explicit time, so waits of many seconds pass at
 * once. Handled texts and events pile up in the fixture until a test inspects them.
 */
#include "net/network_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "core/event_system.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/system/message_box.h"
#include "net/registry.h"
#include "support/game/peer.h"
#include "support/hex.h"
#include "support/log_capture.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

template <int Id>
struct Ask : GuestRequest<Ask<Id>, Id> {
    std::string text;

    // The bound lies above what one frame can carry, so a text can be refused either for its own
    // length or for the frame's.
    void fields(auto& wire) { wire(NAMED(Text<uint32_t>(text, 70'000))); }
};

template <int Id>
struct Reply : Answer<Reply<Id>, Id> {
    explicit Reply(std::string content = "") : text(std::move(content)) {}

    std::string text;

    // Wide enough for the 100,000 characters that a compressed answer unpacks to.
    void fields(auto& wire) { wire(NAMED(Text<uint32_t>(text, 200'000))); }
};

// Writes the wire form by hand instead of going through fields(), so the tests do not check the
// encoder against itself. Body("b") is 01000000 62, five bytes.
Bytes Body(const std::string& text) {
    Bytes body;
    AppendValue(body, static_cast<uint32_t>(text.size()));
    Append(body, AsBytes(text));
    return body;
}

Bytes Join(std::initializer_list<Bytes> pieces) {
    Bytes joined;
    for (const Bytes& piece : pieces) Append(joined, piece);
    return joined;
}

// The network manager alone, with two answers whose texts say what their handler does.
class Network : public testing::Test {
protected:
    Network() {
        CGameEventSystem::SharedManager()->Init();
        CGameEventSystem::SharedManager()->SetObserver([this](const sCommand& event) {
            events_.emplace_back(event.name);
            for (const std::string& argument : event.arguments) events_.back() += " " + argument;
        });
        // The address is looked up when the manager asks for it, not copied here, so a test can
        // assign another one between two requests.
        network.Init([this] { return address; });
        Register<Reply<50>>();
        Register<Reply<138>>();
    }

    template <class Message>
    void Register() {
        RegisterAnswer<Message>([this](const PacketInterface& answer) {
            // The text is stored before it is acted on, so an answer counts as handled even if its
            // handler then throws or closes the link.
            const std::string& text = handled.emplace_back(static_cast<const Message&>(answer).text);
            LogInfo("handled {}", text.substr(0, 10));
            if (text == "again") Send<49>();
            if (text == "throw") throw std::out_of_range("no such row");
            if (text == "pause") return HandlerResult::WaitForNextFrame;
            return text == "close" ? HandlerResult::CloseConnection : HandlerResult::GoOn;
        });
    }

    template <int Id>
    bool Send(const std::string& text = "", WaitIndicator indicator = WaitIndicator::On) {
        Ask<Id> request;
        request.text = text;
        return network.SendMessage(request, indicator);
    }

    // The network goes first, so events it raises are already there when the event system gets its
    // turn in the same step.
    void Step(float dt) {
        network.update(dt);
        CGameEventSystem::SharedManager()->update(dt);
    }
    void RunUntilClosed() {
        peer.RunUntil([this] { return !network.IsConnectState(); });
    }
    // Hands the list over and leaves it empty, so each expectation covers just the events since
    // the previous call.
    std::vector<std::string> Events() { return std::exchange(events_, {}); }
    static std::vector<engine::MessageBox> Boxes() { return engine::MessageBoxes::shared().takeHistory(); }

    LogCapture log;
    CNetworkManager& network = *CNetworkManager::SharedManager();
    // The peer runs the manager with steps of zero length, so waiting for traffic uses up none of
    // the time limits. It stands before address, which is initialized from it.
    Peer peer{[this] { Step(0); }};
    ServerAddress address = peer.Address();
    std::vector<std::string> handled;

private:
    std::vector<std::string> events_;
};

TEST(Frames, HeaderBytes) {
    // The length 0x17 is 23 and counts the whole frame: 17 bytes of header, four for the text's
    // length and two for the text. The id 0x31 is 49.
    Ask<49> request;
    request.text = "hi";
    EXPECT_EQ(EncodeFrame(request), Hex("00070102 1700 3100 00 00000000 00000000  02000000 6869"));
}

TEST(AwaitedAnswers, RequestsMapToTheirAnswers) {
    // An answer's id is not simply the next number: 22 and 23 share the answer 24. Ids that are
    // themselves answers, such as 21 and 24, map to nothing, and neither does 53, which a later
    // test relies on.
    const std::pair<int, int> rows[] = {{4, 5}, {20, 21}, {22, 24}, {23, 24}, {25, 26}, {137, 138}, {249, 250}};
    for (const auto& [request, answer] : rows) EXPECT_EQ(GetAckIdByReqId(request), answer);
    for (const int id : {-1, 0, 2, 11, 21, 24, 53, 250, 251}) EXPECT_FALSE(GetAckIdByReqId(id)) << id;
    int mapped = 0;
    // The total catches a row added or lost among the ids that are not spelled out above.
    for (int id = 0; id < 300; ++id) mapped += GetAckIdByReqId(id).has_value();
    EXPECT_EQ(mapped, 123);
}

TEST(Registry, ARegistrationThatCannotBeMadeEndsTheProcess) {
    RegisterAnswer<Reply<50>>();
    PktFactoryManager& registry = *PktFactoryManager::Instance();
    const PacketFactory other{[]() -> std::unique_ptr<PacketInterface> { return std::make_unique<Reply<138>>(); }};
    // The statement of a death test runs in a child process, so the registry of this process keeps
    // its one registration and the checks below start from the same state.
    EXPECT_DEATH(RegisterAnswer<Reply<50>>(), R"(ERR: Register packet factory failed! ID\[50\])");
    const std::source_location here = std::source_location::current();
    // The location is passed in so that the line in the message is known. The ids run from 0 to
    // 250, which puts 300 out of range.
    EXPECT_DEATH(registry.RegPktFactory(300, other, here),
                 fmt::format(R"(ERR: Register packet factory failed! BaseID\[0\] MaxNum\[251\] ID\[300\] line\[{}\])",
                             here.line()));
    EXPECT_DEATH(registry.RegPktFactory(51, {}), R"(ERR: Register packet factory failed! pPacket == NULL line\[)");
    EXPECT_FALSE(registry.Chk(51));
}

TEST_F(Network, RequestsShareALinkThatClosesWithTheLastAnswer) {
    network.Awaited().SetAckFinishEvent(GED_NEED_LOGIN);  // Too early to count.
    Send<49>("first");
    Send<137>("second");
    network.Awaited().SetAckFinishEvent(GED_UPDATE_FRIEND, {"x"});
    EXPECT_EQ(peer.Expect<Ask<49>>().text, "first");
    EXPECT_EQ(peer.Expect<Ask<137>>().text, "second");

    peer.Answer(Reply<138>("b"));
    EXPECT_TRUE(network.IsConnectState());
    EXPECT_THAT(Events(), IsEmpty());
    peer.Answer(Reply<50>("a"));
    EXPECT_FALSE(network.IsConnectState());
    // Twenty seconds exceed the fifteen a silent server is given, so the absence of further events
    // shows that the closed link left no deadline running.
    Step(20);
    EXPECT_THAT(handled, ElementsAre("b", "a"));
    EXPECT_THAT(Events(), ElementsAre("GED_UPDATE_FRIEND x", "GED_CONNECT_SUCCEED Connect"));
    // Each answer's line follows its handler's: the body's length, then the frame's.
    EXPECT_THAT(log.Text(), HasSubstr("handled b\n+++++++++++++++5 22\nhandled a\n+++++++++++++++5 22\n"));
}

// The handler sends request 49 again while its answer 50 is still being handled. Were the answer
// struck off after the handler returned, the new request would go with it and the link would close
// too early.
TEST_F(Network, ARequestRepeatedByItsOwnHandlerStaysAwaited) {
    Send<49>();
    peer.Answer(Reply<50>("again"));
    EXPECT_THAT(peer.TakeRequestIds(), ElementsAre(49, 49));
    EXPECT_THAT(Events(), IsEmpty());
    peer.Answer(Reply<50>());
    EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_SUCCEED Connect"));
}

TEST_F(Network, FramesMayBeSplitAtAnyByte) {
    const Bytes frame = MakeFrame(50, Body("split"));
    // The frame has 17 + 4 + 5 = 26 bytes, so the cuts run from 1 to 25 and fall inside the
    // header, between header and body, and inside the body. Each pass adds one handled text, hence
    // cut - 1 before the rest arrives.
    for (size_t cut = 1; cut < frame.size(); ++cut) {
        Send<49>();
        peer.SendBytes(ByteView(frame).first(cut));
        Step(0);
        EXPECT_EQ(handled.size(), cut - 1);
        peer.SendBytes(ByteView(frame).subspan(cut));
        RunUntilClosed();
    }
    EXPECT_EQ(handled, std::vector<std::string>(frame.size() - 1, "split"));
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(Network, CompressedBodies) {
    Send<49>();
    // Five literals and the end mark, written by hand; then a body that only fits a frame compressed.
    peer.SendBytes(Hex("00070102 1a00 8a00 01 05000000 09000000  16 01000000 7a 110000"));
    // In the frame above, the flag 01 marks a compressed body, followed by its unpacked size 5 and
    // packed size 9; the length 0x1a is 17 + 9. It unpacks to the text length 1 and the letter z.
    // Its id is 138, which request 49 does not wait for, so the link stays open for this second
    // frame.
    peer.SendBytes(server::MakeCompressedFrame(50, Body(std::string(100'000, 'x'))));
    RunUntilClosed();
    EXPECT_THAT(handled, ElementsAre("z", std::string(100'000, 'x')));
}

TEST_F(Network, ABurstBeyondTheBufferIsHandledBeforeTheHangUpIsReported) {
    Send<49>();
    // Four bytes go to the text's length, so this body fills a frame to its limit.
    const std::string largest(kMaxFrameBodySize - 4, 'L');
    const std::string large(55'000, 'l');
    const Bytes pause = MakeFrame(138, Body("pause"));
    peer.SendBytes(Join({MakeFrame(138, Body(large)), MakeFrame(138, Body(largest)), pause, pause, pause, pause}));
    // Announces 32 bytes but brings 19, so it can never be completed. The link therefore ends with
    // request 49 unanswered, after the four pauses have each put off the rest to a later update.
    peer.SendBytes(Hex("00070102 2000 3200 00 00000000 00000000  0b00"));
    peer.HangUp();
    RunUntilClosed();
    EXPECT_THAT(handled, ElementsAre(large, largest, "pause", "pause", "pause", "pause"));
    EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_FAILED"));
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(Network, AMalformedFrameIsReportedAndDroppedWhole) {
    // Each row begins at the frame's length, and the start mark is added below. The reported size
    // is that length less the 17 bytes of header, so 0x16 gives 5 and 3 gives -14. In the
    // compressed rows the nine packed bytes unpack to five: the first holds a text length of 9
    // with one byte behind it, the others state a wrong unpacked or packed size.
    const std::pair<const char*, std::string> cases[] = {
        {"1600 3200 00 00000000 00000000  00000000 ff", "Msg Size Error!, RecvMsgID = 50, Size = 5"},
        {"1100 3200 00 00000000 00000000", "Msg Size Error!, RecvMsgID = 50, Size = 0"},
        {"0300 3200 00 00000000 00000000", "Msg Size Error!, RecvMsgID = 50, Size = -14"},
        {"1a00 3200 01 05000000 09000000  16 09000000 7a 110000", "Msg Size Error!, RecvMsgID = 50, Size = 9"},
        {"1a00 3200 01 06000000 09000000  16 01000000 7a 110000", "Compressed Msg Error!, RecvMsgID = 50, Size = 9"},
        {"1a00 3200 01 04000000 09000000  16 01000000 7a 110000", "Compressed Msg Error!, RecvMsgID = 50, Size = 9"},
        {"1a00 3200 01 05000000 0a000000  16 01000000 7a 110000", "Compressed Msg Error!, RecvMsgID = 50, Size = 9"},
        {"1a00 3200 01 ffffffff 09000000  16 01000000 7a 110000", "Compressed Msg Error!, RecvMsgID = 50, Size = 9"},
    };
    // Every pass uses a new link, and the list of last ids starts over with it: the malformed 50
    // comes first, then the 138 before it, then -1 for the places not yet filled.
    for (const auto& [bytes, error] : cases) {
        SCOPED_TRACE(bytes);
        handled.clear();
        Send<49>();
        peer.SendBytes(Join({MakeFrame(138, Body("a")), Hex("00070102"), Hex(bytes), MakeFrame(50, Body("b"))}));
        RunUntilClosed();
        EXPECT_THAT(handled, ElementsAre("a", "b"));
        EXPECT_THAT(Boxes(),
                    ElementsAre(engine::MessageBox{"Network RecvMessage Failed!",
                                                   error + ", MaxSize = 1048576,  Last MsgID = 50, 138, -1, -1, -1"}));
    }
}

TEST_F(Network, AnUnknownFrameBlocksOnlyItsOwnLink) {
    Send<49>();
    peer.SendBytes(Join({MakeFrame(300, {}), MakeFrame(50, Body("behind"))}));
    // The condition takes the boxes out of the history, so the box examined below is one raised
    // during the following step: the blocked frame is reported again.
    peer.RunUntil([] { return !Boxes().empty(); });
    Step(15);
    EXPECT_EQ(Boxes().at(0).text,
              "Msg NoRegister!, RecvMsgID = 300, Size = 0, MaxSize = 0,  Last MsgID = -1, -1, -1, -1, -1");
    peer.Answer(Reply<50>("fresh"));
    EXPECT_THAT(handled, ElementsAre("fresh"));
}

TEST_F(Network, AHandlerOrTheLackOfOneClosesTheLink) {
    // Registered without a handler, so its arrival prints the warning and closes the link just as
    // CloseConnection does.
    RegisterAnswer<Reply<52>>();
    testing::internal::CaptureStderr();
    for (const int id : {138, 52}) {
        Send<49>();
        peer.SendBytes(Join({MakeFrame(id, Body("close")), MakeFrame(50, Body("behind"))}));
        RunUntilClosed();
        EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_CLOSE"));
    }
    EXPECT_THAT(handled, ElementsAre("close"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "NETWORK WARNING: Reply<52> message no process!\n");
}

TEST_F(Network, AHandlerThatThrowsCostsOnlyItsOwnAnswer) {
    Send<49>();
    peer.SendBytes(Join({MakeFrame(50, Body("throw")), MakeFrame(50, Body("behind"))}));
    RunUntilClosed();
    EXPECT_THAT(handled, ElementsAre("throw", "behind"));
    // The throwing answer still counts as received, so the link ends in success and not in
    // GED_CONNECT_CLOSE.
    EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_SUCCEED Connect"));
    EXPECT_THAT(log.Text(), HasSubstr("Answer 50 was not handled: no such row"));
}

TEST_F(Network, APeerThatHangsUpCostsNoMoreThanTheWrite) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // With the other end closed, a write raises SIGPIPE, whose default action ends the process.
    // Getting EPIPE back requires that the signal is already ignored at this point.
    close(ends[1]);
    const char byte = 'x';
    EXPECT_EQ(write(ends[0], &byte, 1), -1);  // as a library would write, without MSG_NOSIGNAL
    EXPECT_EQ(errno, EPIPE);
    close(ends[0]);
}

TEST_F(Network, ARefusedConnectionEndsInThePrompt) {
    // The temporary peer is gone by the end of the statement, so nothing listens at its address
    // any more.
    address = Peer([] {}).Address();
    testing::internal::CaptureStdout();
    Send<49>("", WaitIndicator::Off);
    RunUntilClosed();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_FAILED"));
    // The connect thread's own line: process, thread, local time, then the message with its own line end.
    EXPECT_THAT(out, StartsWith("[" + std::to_string(getpid()) + "] [0x"));
    EXPECT_THAT(out, MatchesRegex(R"(\[[0-9]+\] \[0x[0-9a-f]+\] [0-3][0-9] [A-Z][a-z][a-z] [0-9:]{8} ERR:.*)"));
    EXPECT_THAT(out, EndsWith(" ERR:void* connect_call(void*) 111 Connection refused IP:" + address.host + " " +
                              std::to_string(address.port) + "\n\n"));
    // The thread id in the line must differ from the one running the test, which shows that
    // connecting does not block the caller.
    EXPECT_THAT(out, Not(HasSubstr(fmt::format("[{}]", fmt::ptr(reinterpret_cast<void*>(pthread_self()))))));
    Step(15);
    EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_CLOSE", "GED_SHOW_PROMPT ConnectFailed"));
}

TEST_F(Network, WithoutAnAddressNothingIsSent) {
    // Replaces the address source the fixture installed. The failed send must not start a wait
    // either, so fifteen seconds later there is still no event.
    network.Init(nullptr);
    EXPECT_FALSE(Send<49>());
    EXPECT_FALSE(network.IsConnectState());
    EXPECT_THAT(Boxes(), ElementsAre(engine::MessageBox{"Network Connect Error!", ""}));
    Step(15);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Network, ASilentServerIsGivenFifteenRealSecondsFromTheLastRequest) {
    // At double speed, thirty seconds of step time are fifteen real ones. The indicator appears
    // between 1.5 and 1.7 of step time.
    engine::Director::shared().scheduler().setTimeScale(2);
    Send<49>();
    peer.TakeRequestIds();
    Step(1.5f);
    EXPECT_THAT(Events(), IsEmpty());
    Step(0.2f);
    EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_SHOW Connect"));
    Send<137>("", WaitIndicator::Off);
    // Counted from the first request, 1.7 + 29.5 = 31.2 would already be past the limit of 30.
    // Silence here shows that the second request restarted the wait.
    Step(29.5f);
    EXPECT_THAT(Events(), IsEmpty());
    Step(0.5f);
    EXPECT_THAT(Events(), ElementsAre("GED_CONNECT_CLOSE", "GED_SHOW_PROMPT ConnectFailed"));
    EXPECT_FALSE(network.IsConnectState());
}

TEST_F(Network, AnAbandonedAttemptDoesNotReachTheNextOne) {
    const Peer abandoned([] {});
    // Whether the first attempt is still under way when it is dropped depends on thread timing, so
    // the sequence is repeated.
    for (int round = 0; round < 10; ++round) {
        address = abandoned.Address();
        Send<137>();
        network.Disconnect();
        address = peer.Address();
        Send<49>();
        EXPECT_THAT(peer.TakeRequestIds(), ElementsAre(49));
        peer.Answer(Reply<50>());
    }
}

TEST_F(Network, ARequestIsQueuedWholeOrNotAtAll) {
    EXPECT_FALSE(Send<49>(std::string(70'001, 'b')));  // Over its bound.
    // Within the bound of 70,000, but with its length and the header it comes to 66,021 bytes,
    // more than the frame's 16-bit length can state.
    EXPECT_FALSE(Send<49>(std::string(66'000, 'f')));  // Over a frame.
    EXPECT_FALSE(network.IsConnectState());
    EXPECT_TRUE(Send<49>(std::string(40'000, 'a')));
    EXPECT_FALSE(Send<137>(std::string(40'000, 'q')));  // Over what is left of the buffer.
    EXPECT_TRUE(Send<53>());
    EXPECT_THAT(Boxes(),
                ElementsAre(engine::MessageBox{"AddWaitAckMsg Error", "No AckMsg Is Match, RequestMsg Id = 53"}));
    // No part of the refused 137 was sent, and it is not waited for: the answer to 49 alone closes
    // the link. Request 53 is sent despite the box, but has no answer to wait for.
    EXPECT_THAT(peer.TakeRequestIds(), ElementsAre(49, 53));
    peer.Answer(Reply<50>());
    EXPECT_FALSE(network.IsConnectState());
}

}  // namespace
}  // namespace tavimor::test
