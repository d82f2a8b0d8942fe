#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/deployment.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tavimor::server {

// A stand-in for the feeds, the account service and the payment page, on loopback only. It serves on threads of its own
// for as long as it lives. The first login with a name creates its account; opening a rightly signed payment page pays.
class WebServer {
public:
    // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    WebServer(uint16_t port, uint16_t gamePort);
    ~WebServer();

    uint16_t Port() const { return port_; }
    // The settings with which a client finds these services. The sign key is new with every server.
    const Deployment& ClientSettings() const { return settings_; }

private:
    struct ServiceAccount {
        int64_t id;
        std::string password;
    };

    void LogIn(const httplib::Request& request, httplib::Response& response);
    void Pay(const httplib::Request& request, httplib::Response& response) const;

    std::unique_ptr<httplib::Server> http_;
    uint16_t port_;
    Deployment settings_;
    std::mutex accountsMutex_;
    std::map<std::string, ServiceAccount> accounts_;  // By name.
    std::thread thread_;
};

}  // namespace tavimor::server
