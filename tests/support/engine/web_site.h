#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tavimor::test {

struct WebPage {
    std::string body;
    int status = 200;
    std::string redirectTo = {};
    // When set, the body is the value of that header of the request instead.
    std::string echoHeader = {};
};

// A real HTTP server on a free loopback port. A path that it has not been given is 404.
class WebSite {
public:
    WebSite();
    ~WebSite();

    std::string Url(const std::string& path) const;
    // Returns the page's address.
    std::string Put(const std::string& path, WebPage page);
    // The requests since the last call, as they came: "GET /path?query" or "POST /path body".
    std::vector<std::string> TakeRequests();

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace tavimor::test
