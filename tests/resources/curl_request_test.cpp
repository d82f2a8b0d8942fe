/*
 * Runs real transfers through the shared CThreadPool against a local web site and checks what each
 * request reports. `Queue` creates a request whose callbacks write into `outcomes`, and hands it
 * to the pool. A test may then still set options, and `FinishTransfers()` sees the transfers
 * through before anything is checked.
 */
#include "resources/curl_request.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "base/file_descriptor.h"
#include "support/engine/transfers.h"
#include "support/engine/web_site.h"
#include "support/files.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Http : public testing::Test {
protected:
    template <class Request = CCurlRequest>
    std::shared_ptr<Request> Queue(const std::string& url) {
        auto request = std::make_shared<Request>(url);
        // The callbacks hold a plain pointer, because a shared_ptr kept inside the request's own
        // callback would keep the request alive for good.
        request->SetFinishCallBack([this, done = request.get()] { outcomes.push_back(done->GetRecvBuffer()); });
        request->SetFailedCallBack(
            [this, done = request.get()] { outcomes.push_back("failed " + std::to_string(done->GetResponseCode())); });
        CThreadPool::shared()->AddRequest(request);
        return request;
    }

    WebSite site;
    TempDir folder;
    std::vector<std::string> outcomes;
};

TEST_F(Http, OutcomesArriveInQueueOrder) {
    const std::string page = site.Put("/page", {"text"});
    const std::string moved = site.Put("/moved", {.body = "", .redirectTo = page});
    const std::string secret = "file://" + folder.Write("secret", "local");
    const auto first = Queue(page);
    const auto missing = Queue(site.Url("/missing"));
    Queue(site.Put("/empty", {""}));
    Queue(moved);
    // The same redirect that a plain request follows to "text" ends a POST with its 302.
    Queue(moved)->SetRequestType(CurlRequestType::Post);
    // The page has 4 bytes, one over this limit.
    Queue(page)->SetMaxSize(3);
    Queue(secret);
    // A file URL is refused when asked for directly, and also when a web page redirects to it.
    Queue(site.Put("/trap", {.body = "", .redirectTo = secret}));
    FinishTransfers();

    EXPECT_THAT(outcomes,
                ElementsAre("text", "failed 404", "", "text", "failed 302", "failed 0", "failed 0", "failed 0"));
    EXPECT_EQ(first->GetReqTotalSize(), 4);
    EXPECT_EQ(first->GetReqNowSize(), 4);
    EXPECT_EQ(missing->GetRecvBuffer() + missing->GetError(), "not here");
}

TEST_F(Http, ARequestQueuedAgainByItsCallbackStartsAfresh) {
    const auto request = Queue(site.Url("/late"));
    request->SetRequestType(CurlRequestType::Post);
    request->SetPostFields("a=1");
    // Replaces the callback from `Queue`, so the first failure leaves no entry in `outcomes`. The
    // second run keeps the method and the fields.
    request->SetFailedCallBack([&] {
        site.Put("/late", {"now"});
        CThreadPool::shared()->AddRequest(request);
    });
    FinishTransfers();
    EXPECT_THAT(outcomes, ElementsAre("now"));
    EXPECT_THAT(site.TakeRequests(), ElementsAre("POST /late a=1", "POST /late a=1"));
}

TEST_F(Http, AddedHeaderLinesReachTheServer) {
    const auto request = Queue(site.Put("/echo", {.body = "", .echoHeader = "X-Game"}));
    request->AddHeader("X-Game: tavimor");
    FinishTransfers();
    EXPECT_THAT(outcomes, ElementsAre("tavimor"));
}

TEST_F(Http, AServerThatNeverAnswersTimesOut) {
    const FileDescriptor silent(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 lets the system choose a free port, which `getsockname` reads back. The socket
    // listens but nothing accepts or answers, so the connection opens and the wait for data has to
    // end it.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(silent.Get(), 1);
    getsockname(silent.Get(), reinterpret_cast<sockaddr*>(&address), &size);

    const auto request = Queue("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    request->SetTimeoutForRead(1);
    FinishTransfers();
    EXPECT_THAT(request->GetError(), HasSubstr("too slow"));
}

TEST_F(Http, AFileIsReplacedOnlyByASuccessAndMustBeWritten) {
    const std::string page = site.Put("/page", {"new"});
    Queue<CResReqFile>(site.Url("/missing"))->SetFileSavePath(folder.Write("kept", "old"));
    Queue<CResReqFile>(page)->SetFileSavePath(folder.Write("replaced", "old"));
    // "kept" is a file, so no path can lie below it: the transfer gets its 200, yet the request
    // fails as its result cannot be stored.
    Queue<CResReqFile>(page)->SetFileSavePath(folder.Path("kept/below-a-file"));
    FinishTransfers();
    EXPECT_THAT(outcomes, ElementsAre("failed 404", "new", "failed 200"));
    EXPECT_EQ(folder.Read("kept") + folder.Read("replaced"), "oldnew");
}

}  // namespace
}  // namespace tavimor::test
