// Every answer that declares what it brings is sent with each declared result, to a fresh model, and its handler must
// raise those events and send those requests, no more and no fewer: the Lua reference tells scripts the same
// declarations.
#include "answers/outcomes.h"

#include <fmt/format.h>

#include "player/player_data.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

std::string EventText(const Raised& raised) {
    for (const EventInfo& info : AllEvents()) {
        if (info.id == raised.event)
            return raised.argument.empty() ? info.name : fmt::format("{}({})", info.name, raised.argument);
    }
    return std::to_string(raised.event);
}

// An event declared without its argument stands for that event with any arguments; one with it, for those that begin
// with that argument.
bool Fits(const std::string& event, const Raised& declared) {
    const std::string text = EventText(declared);
    if (declared.argument.empty()) return event == text || event.starts_with(text + "(");
    return event == text || event.starts_with(text.substr(0, text.size() - 1) + ", ");
}

std::string Fault(const std::vector<std::string>& events, const Outcome& outcome) {
    bool fits = events.size() == outcome.events.size();
    for (size_t index = 0; fits && index < events.size(); ++index) fits = Fits(events[index], outcome.events[index]);
    if (fits) return {};
    std::vector<std::string> declared;
    for (const Raised& raised : outcome.events) declared.push_back(EventText(raised));
    return fmt::format("raised {}, declared {}", fmt::join(events, " "), fmt::join(declared, " "));
}

class Outcomes : public OnlineTest {};

TEST_F(Outcomes, EveryAnswerRaisesAndAsksForWhatItDeclares) {
    ASSERT_FALSE(DeclaredOutcomes().empty());
    for (const AnswerOutcomes& answer : DeclaredOutcomes()) {
        for (const Outcome& outcome : answer.outcomes) {
            const std::unique_ptr<PacketInterface> message = answer.craft(outcome);
            const std::string name = fmt::format("{} {}", message->name(), outcome.meaning);
            CPlayerData::SharedData()->RenewData();
            if (outcome.given) outcome.given();
            TakeEvents();
            server.Answer(*message);
            EXPECT_EQ(Fault(TakeGameEvents(), outcome), "") << name;
            EXPECT_THAT(server.TakeRequestIds(), testing::ElementsAreArray(outcome.requests)) << name;
            TakeBoxes();
        }
    }
}

}  // namespace
}  // namespace tavimor::test
