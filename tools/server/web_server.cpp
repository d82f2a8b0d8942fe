/*
 * Answers HTTP requests for the feeds, logins and payments on loopback. The constructor binds the
 * port first, because the URLs in the settings and feeds contain it, then registers the handlers
 * and starts the listening thread. The handlers run on the library's threads, so LogIn locks the
 * accounts, and Pay hands its result over through the shared Ledger.
 */
#include "server/web_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <random>

#include "base/json.h"
#include "base/text.h"
#include "base/value_cast.h"
#include "crypto/digest.h"
#include "server/feeds.h"
#include "server/ledger.h"

namespace tavimor::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kPayPath = "/Pay.aspx";
constexpr int kForbidden = 403;

std::string RandomHex(size_t digits) {
    std::random_device random;
    std::string text;
    while (text.size() < digits) text += fmt::format("{:x}", random() % 16);
    return text;
}

uint16_t Bind(httplib::Server& http, uint16_t port) {
    // The library's own options would share a port that is in use.
    http.set_socket_options([](int socket) {
        const int on = 1;
        // This option still lets a restarted server bind while old connections on the port are in
        // TIME_WAIT.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // bind_to_any_port returns the port it chose, but bind_to_port only tells success, so the
    // requested port stands in for it; -1 means failure either way.
    const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    return static_cast<uint16_t>(bound);
}

}  // namespace

WebServer::WebServer(uint16_t port, uint16_t gamePort)
    : http_(std::make_unique<httplib::Server>()), port_(Bind(*http_, port)) {
    const std::string site = fmt::format("http://{}:{}", kLoopback, port_);
    settings_.gameInfoUrl = site + kGameInfoPath + "?gameid=51";
    settings_.payUrl = site + kPayPath;
    settings_.paySignKey = RandomHex(48);

    // Each handler keeps its own copy of the document, as the feeds themselves are gone after this
    // loop.
    for (const auto& [path, document] : Feeds(site, gamePort))
        http_->Get(path, [xml = document](const auto&, auto& response) { response.set_content(xml, "text/xml"); });
    // The name ends at the first slash, while the password runs to the last one and may contain
    // slashes: /bob/a/b/x gives the name bob and the password a/b. The final segment is ignored.
    http_->Get(std::string(kAccountPath) + "/([^/]+)/(.*)/[^/]*",
               [this](const auto& request, auto& response) { LogIn(request, response); });
    http_->Get(kPayPath, [this](const auto& request, auto& response) { Pay(request, response); });

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

WebServer::~WebServer() {
    // The thread returns from listening only after this, so a join before it would never end.
    http_->stop();
    thread_.join();
}

void WebServer::LogIn(const httplib::Request& request, httplib::Response& response) {
    enum Result { kAccepted = 1, kWrongPassword };
    constexpr int64_t kFirstId = 5001;
    const std::string name = request.matches[1];
    const std::string password = request.matches[2];

    const std::lock_guard lock(accountsMutex_);
    // Accounts are never removed, so counting them gives unique ids: 5001 for the first, 5002 for
    // the second.
    const ServiceAccount fresh{kFirstId + static_cast<int64_t>(accounts_.size()), password};
    // emplace keeps the entry of a known name and drops the fresh one. A new name therefore
    // matches its own password, and a known one is checked against the password of its first
    // login.
    const ServiceAccount& account = accounts_.emplace(name, fresh).first->second;
    Json::Value answer;
    answer["result"] = account.password == password ? kAccepted : kWrongPassword;
    if (account.password == password) {
        answer["userid"] = account.id;
        answer["username"] = name;
        answer["authticket"] = RandomHex(32);
    }
    response.set_content(CompactJson(answer), "application/json");
}

void WebServer::Pay(const httplib::Request& request, httplib::Response& response) const {
    std::string signedText;
    // The order is part of the signature: the client must join the same values in this order,
    // without separators, and append the key. A missing field counts as empty text.
    for (const char* field : {"userid", "billno", "gameid", "gameserverid", "itemid", "channalid", "mac"})
        signedText += request.get_param_value(field);
    std::string sign = CMethod::GetBufferMD5(signedText + settings_.paySignKey);
    CMethod::ConverToLowercase(sign);

    const int32_t diamonds = DiamondsOf(request.get_param_value("itemid"));
    // An item worth no diamonds is refused even when rightly signed, so such an order never enters
    // the ledger.
    if (request.get_param_value("sign") != sign || diamonds == 0) {
        response.status = kForbidden;
        return;
    }
    Ledger::Shared().RecordPayment(CValueCast::strToUint64(request.get_param_value("userid")),
                                   request.get_param_value("billno"), diamonds);
    response.set_content("paid\n", "text/plain");
}

}  // namespace tavimor::server
