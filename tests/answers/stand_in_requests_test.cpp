// Every request that a script can send, played against the stand-in server after a login: each event that follows
// must be one that the answers' declarations name, for an answer that the request awaits or one that those answers ask
// for in turn, so that the Lua reference names no other events than the game raises.
#include <fmt/format.h>

#include <set>

#include "answers/outcomes.h"
#include "core/channel_settings.h"
#include "engine/lua/script_class.h"
#include "engine/system/message_box.h"
#include "net/awaited_answers.h"
#include "net/network_manager.h"
#include "protocol/notices.h"
#include "server/game_server.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

using testing::IsEmpty;

// Those that leave the game or its session, which the login of this test needs.
const std::set<std::string, std::less<>> kLeavesTheSession = {"SendLoginData", "SendRegistData", "ReRequestAccount",
                                                              "SendGM"};

// The events that the network itself raises around every exchange.
bool IsLinkEvent(std::string_view event) {
    return event.starts_with("GED_CONNECT_") || event == "GED_LOGIN_SCCEED(EnterGame)";
}

std::string NameOf(GameEvent id) {
    for (const EventInfo& info : AllEvents())
        if (info.id == id) return info.name;
    return {};
}

// Whether the answers to all these requests declare what they bring.
bool AreDeclared(const std::vector<int>& requests) {
    return std::ranges::all_of(requests, [](int request) {
        const std::optional<int> answer = GetAckIdByReqId(request);
        return answer && FindOutcomes(*answer);
    });
}

// The events that the declarations let follow these requests, through the requests that their answers ask for. The
// server may refuse any request in place of its answer.
std::set<std::string> DeclaredEvents(std::vector<int> requests) {
    std::set<std::string> events;
    std::set<int> seen;
    const AnswerOutcomes* refusal = FindOutcomes(PktSC_OpResult::kId);
    while (!requests.empty()) {
        const int request = requests.back();
        requests.pop_back();
        const std::optional<int> answer = GetAckIdByReqId(request);
        const AnswerOutcomes* declared = answer ? FindOutcomes(*answer) : nullptr;
        if (!seen.insert(request).second || !declared) continue;
        for (const AnswerOutcomes* answers : {declared, refusal}) {
            for (const Outcome& outcome : answers->outcomes) {
                for (const Raised& raised : outcome.events) events.insert(NameOf(raised.event));
                requests.insert(requests.end(), outcome.requests.begin(), outcome.requests.end());
            }
        }
    }
    return events;
}

class StandInRequests : public OnlineTest {
public:
    StandInRequests() {
        engine::MessageBoxes::shared().setModal(false);
        Channel().TARGET_ACCOUNT_PLATFORM = kMainChannel;
        Play("GameState:StateChangeToLogin() Global:SetLoginInfo('localhost', " + std::to_string(standIn.Port()) +
             ", '')");
        Play("Global:SetUserAccountInfo('userName', 'Ann') Global:SendRegistData()");
        Play("Global:InitAccountInfo() Global:RequestUserAccount()");
        Play("Global:SendLoginData()");
        Play("GameState:StateChangeToRun()");
    }

    // The events that follow the answers, without those that the script raised itself.
    std::vector<std::string> Play(const std::string& script) {
        RunChunk(script);
        TakeEvents();
        server.RunUntil([&] {
            standIn.Serve(0);
            return !CNetworkManager::SharedManager()->IsConnectState();
        });
        return TakeGameEvents();
    }

    server::GameServer standIn{0};
};

// Plain values: 1 is a shop row that the stand-in server sells, and an id that the tables of a game commonly have.
std::string ArgumentsOf(const lua::Binding& function) {
    std::vector<std::string> arguments(function.params().size(), "1");
    for (size_t index = 0; index < arguments.size(); ++index)
        if (const std::string_view kind = function.params()[index].kind(); kind == "String")
            arguments[index] = "'1'";
        else if (kind == "Bool")
            arguments[index] = "true";
    return fmt::to_string(fmt::join(arguments, ", "));
}

TEST_F(StandInRequests, RaiseOnlyTheEventsThatTheirAnswersDeclare) {
    for (const lua::Binding* function : ScriptClass::bindings()) {
        if (function->className != "Global" || function->requests.empty() || !AreDeclared(function->requests) ||
            kLeavesTheSession.contains(function->name))
            continue;
        const std::set<std::string> declared = DeclaredEvents(function->requests);
        std::vector<std::string> undeclared;
        for (const std::string& event : Play(fmt::format("Global:{}({})", function->name, ArgumentsOf(*function)))) {
            const std::string name = event.substr(0, event.find('('));
            if (!IsLinkEvent(event) && !declared.contains(name)) undeclared.push_back(event);
        }
        EXPECT_THAT(undeclared, IsEmpty()) << function->name;
        TakeBoxes();
    }
}

}  // namespace
}  // namespace tavimor::test
