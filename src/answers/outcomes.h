#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <span>
#include <string_view>
#include <vector>

#include "core/events.h"
#include "net/registry.h"

// What an answer brings, for each of its results, declared once beside its handler:
//
//     HandleAnswer(OnBuyStamina, {{0, "bought", {{GED_SHOW_PROMPT, "BuyStaminaSucceed"}}, {PktCS_ReqUserData::kId}},
//                                 {1, "diamonds missing", {{GED_SHOW_PROMPT, "DiamondsNotEnough"}}}});
//
// The Lua reference tells scripts from it what follows each request, and the answers' test holds every handler to it.
namespace tavimor {

// An event that an outcome raises, with its first argument where that is always the same.
struct Raised {
    GameEvent event;
    std::string_view argument = {};
};

// For an answer whose handler does the same whatever it carries.
inline constexpr int kAnyResult = INT32_MIN;

struct Outcome {
    int result = kAnyResult;
    // What the result means, in a few words: "bought", "diamonds missing".
    std::string_view meaning;
    // In the order that the handler raises them.
    std::vector<Raised> events;
    // The ids of the requests that the handler sends next, in order.
    std::vector<int> requests = {};
    // What the handler changes in the player's data, in a sentence; empty where it changes nothing.
    std::string_view changes = {};
    // Sets the fields besides the result that make the answer come out this way; null where the result decides.
    std::function<void(PacketInterface&)> shape = nullptr;
    // Sets the player's data that the outcome needs, before the answer comes; null where a fresh model does.
    std::function<void()> given = nullptr;
};

// Shapes an answer of that kind.
template <class Answer>
std::function<void(PacketInterface&)> With(void (*set)(Answer&)) {
    return [set](PacketInterface& answer) { set(static_cast<Answer&>(answer)); };
}

struct AnswerOutcomes {
    int answerId = 0;
    std::vector<Outcome> outcomes;
    // The answer that a server would send for that outcome: default fields, its result and its shape.
    std::function<std::unique_ptr<PacketInterface>(const Outcome&)> craft;
    // The file of the handler.
    std::string_view file = {};
};

// In the order declared.
std::span<const AnswerOutcomes> DeclaredOutcomes();
// Null for an answer without a declaration.
const AnswerOutcomes* FindOutcomes(int answerId);

void DeclareOutcomes(AnswerOutcomes outcomes);

template <class Answer>
std::unique_ptr<PacketInterface> Crafted(const Outcome& outcome) {
    auto answer = std::make_unique<Answer>();
    if constexpr (requires { answer->result; }) {
        if (outcome.result != kAnyResult) answer->result = static_cast<decltype(answer->result)>(outcome.result);
    }
    if (outcome.shape) outcome.shape(*answer);
    return answer;
}

// Installs the handler and declares what it does.
template <class Answer, class Result>
void HandleAnswer(Result (*handler)(const Answer&), std::vector<Outcome> outcomes,
                  std::source_location where = std::source_location::current()) {
    HandleAnswer(handler);
    DeclareOutcomes({Answer::kId, std::move(outcomes), &Crafted<Answer>, where.file_name()});
}

// For an answer that only ends the wait for it: it raises nothing and changes nothing.
template <class Answer>
void IgnoreAnswer(std::string_view meaning, std::source_location where = std::source_location::current()) {
    IgnoreAnswer<Answer>();
    DeclareOutcomes({Answer::kId, {{kAnyResult, meaning, {}}}, &Crafted<Answer>, where.file_name()});
}

}  // namespace tavimor
