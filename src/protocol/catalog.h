#pragma once

// Every message by its id, for code that meets messages it cannot name: the receive path, the
// stand-in server, tests.

#include <memory>
#include <span>

namespace tavimor {

class PacketInterface;

struct MessageKind {
    int id;
    bool isAnswer;
    std::unique_ptr<PacketInterface> (*create)();
};

std::span<const MessageKind> AllMessageKinds();

// Null for an id that no message has.
const MessageKind* FindMessageKind(int id);

}  // namespace tavimor
