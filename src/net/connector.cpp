#include "net/connector.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <csignal>
#include <system_error>
#include <thread>

namespace tavimor {

// Shared with its thread alone, so an abandoned attempt cannot reach a later one, and whoever lets go of it last
// closes a socket that nobody took over.
struct Connector::Attempt {
    ServerAddress server;
    ConnectResult result;
    std::atomic<bool> finished = false;
};

namespace {

// The name under which the log has always reported a failed attempt.
constexpr std::string_view kConnectThread = "void* connect_call(void*)";

// A host that handles the signal, as a Java machine does, keeps its handler.
void IgnoreUnlessHandled(int signal) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) != 0) return;
    const bool byDefault = !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL;
    if (byDefault) std::signal(signal, SIG_IGN);
}

}  // namespace

Connector::Connector(size_t bufferSize) : sendBuffer_(bufferSize), receiveBuffer_(bufferSize) {
    // Sockets that the libraries write to may not ask for MSG_NOSIGNAL as ours do.
    IgnoreUnlessHandled(SIGPIPE);
    IgnoreUnlessHandled(SIGHUP);
}

bool Connector::connect(const ServerAddress& server, std::string& error) {
    disconnect();
    sendBuffer_.clear();
    receiveBuffer_.clear();

    auto attempt = std::make_shared<Attempt>();
    attempt->server = server;
    try {
        std::thread([attempt] {
            attempt->result = kivTcpConnect(attempt->server);
            if (!attempt->result.socket) LogFailure(*attempt);
            attempt->finished.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error& failure) {
        error = failure.code().message();
        return false;
    }
    attempt_ = std::move(attempt);
    return true;
}

void Connector::LogFailure(const Attempt& attempt) {
    const ConnectResult& result = attempt.result;
    const std::string reason =
        result.errorNumber != 0 ? std::generic_category().message(result.errorNumber) : result.error;
    if (result.connected) return ioInnerLog(fmt::format("ERR:{} {} {}\n", kConnectThread, result.errorNumber, reason));
    ioInnerLog(fmt::format("ERR:{} {} {} IP:{} {}\n", kConnectThread, result.errorNumber, reason, attempt.server.host,
                           attempt.server.port));
}

NetworkState Connector::chk_connect() {
    if (attempt_) {
        if (!attempt_->finished.load(std::memory_order_acquire)) return NetworkState::Connecting;
        socket_ = std::move(attempt_->result.socket);
        attempt_.reset();
    }
    return socket_ ? NetworkState::Connected : NetworkState::None;
}

void Connector::disconnect() {
    attempt_.reset();
    if (socket_) shutdown(socket_.Get(), SHUT_RDWR);
    socket_ = {};
}

bool Connector::tick() {
    if (!socket_) return false;
    pollfd link{socket_.Get(), POLLIN | POLLOUT | POLLPRI, 0};
    if (poll(&link, 1, 0) <= 0) return true;

    // The last answers of a server that has hung up are still worth reading, so a failed send alone does not end the
    // link: receiving comes to the same end once they are in. But nothing more may follow the frame that was cut.
    if ((link.revents & POLLOUT) && !sendBuffer_.transmit(link.fd)) {
        shutdown(link.fd, SHUT_WR);
        sendBuffer_.clear();
    }
    const bool ended = (link.revents & (POLLIN | POLLERR | POLLHUP)) && !receiveBuffer_.recive(link.fd);
    if (ended || (link.revents & (POLLPRI | POLLNVAL))) disconnect();
    return true;
}

}  // namespace tavimor
