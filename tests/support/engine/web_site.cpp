/*
 * Serves the pages that a test puts in, from a thread of its own, and notes each request that
 * reaches its handler. The test's thread and the server's share pages and requests, so both sides
 * take the mutex. The constructor returns only once the server runs, so an address can be used at
 * once.
 */
#include "support/engine/web_site.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace tavimor::test {

struct WebSite::State {
    void Respond(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        // Pages are found by path alone: "/a?x=1" is noted whole but served from "/a".
        const WebPage page = pages.contains(request.path) ? pages[request.path] : WebPage{"not here", 404};
        response.status = page.status;
        response.set_content(page.echoHeader.empty() ? page.body : request.get_header_value(page.echoHeader),
                             "text/plain");
        // Comes last, as set_redirect puts its own status over the page's.
        if (!page.redirectTo.empty()) response.set_redirect(page.redirectTo);
    }

    httplib::Server server;
    // Needs server to be made already, so it must stay declared below it.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, WebPage> pages;
    std::vector<std::string> requests;
};

WebSite::WebSite() : state_(std::make_unique<State>()) {
    const auto respond = [this](const auto& request, auto& response) { state_->Respond(request, response); };
    state_->server.Get(".*", respond).Post(".*", httplib::Server::Handler(respond));
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

WebSite::~WebSite() {
    state_->server.stop();
    // Stopping ends the listening call, so the join returns. The thread uses state_, which
    // therefore must not go before it.
    state_->thread.join();
}

std::string WebSite::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::string WebSite::Put(const std::string& path, WebPage page) {
    const std::lock_guard lock(state_->mutex);
    state_->pages[path] = std::move(page);
    return Url(path);
}

std::vector<std::string> WebSite::TakeRequests() {
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

}  // namespace tavimor::test
