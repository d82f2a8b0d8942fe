#pragma once

#include <array>
#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>

#include "protocol/message.h"

// Which answers the client knows, and what each one does. One line installs a handler, which names its answer by its
// parameter:
//
//     void OnBuyStamina(const PktSC_AckBuyPhyStr& answer);
//     HandleAnswer(OnBuyStamina);
//
// An answer lives only while its handler runs. Filled during start-up; main thread only.
namespace tavimor {

// A handler that returns nothing goes on.
enum class HandlerResult { GoOn, WaitForNextFrame, CloseConnection };

struct PacketFactory {
    std::unique_ptr<PacketInterface> (*build_packet)() = nullptr;
    // Without one, the answer closes the connection.
    std::function<HandlerResult(const PacketInterface&)> handler;
};

class PktFactoryManager {
public:
    static constexpr int kIdCount = 251;
    // No frame can be this long; the receive error box reports it all the same.
    static constexpr int kMaxBodySize = 1 << 20;

    static PktFactoryManager* Instance();

    // Each id may be registered once. A registration that cannot be made is reported with the caller's line.
    void RegPktFactory(int id, PacketFactory factory, std::source_location where = std::source_location::current());

    bool Chk(int id) const;
    // Null for an unknown id.
    std::unique_ptr<PacketInterface> BuildPacket(int id) const;
    // Takes a message that was built here.
    HandlerResult Handle(const PacketInterface& answer) const;

private:
    std::array<PacketFactory, kIdCount> factories_;
};

template <class Answer>
void RegisterAnswer(std::function<HandlerResult(const PacketInterface&)> handler = nullptr) {
    static_assert(Answer::kId >= 0 && Answer::kId < PktFactoryManager::kIdCount, "no such answer id");
    const auto build = []() -> std::unique_ptr<PacketInterface> { return std::make_unique<Answer>(); };
    PktFactoryManager::Instance()->RegPktFactory(Answer::kId, {build, std::move(handler)});
}

template <class Answer, class Result>
void HandleAnswer(Result (*handler)(const Answer&)) {
    RegisterAnswer<Answer>([handler](const PacketInterface& message) {
        const auto& answer = static_cast<const Answer&>(message);
        if constexpr (std::is_void_v<Result>) {
            handler(answer);
            return HandlerResult::GoOn;
        } else {
            return handler(answer);
        }
    });
}

// For an answer that only ends the wait for it.
template <class Answer>
void IgnoreAnswer() {
    RegisterAnswer<Answer>([](const PacketInterface&) { return HandlerResult::GoOn; });
}

}  // namespace tavimor
