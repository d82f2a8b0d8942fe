// The functions whose outcome comes from a feed or the account service, played against the stand-in servers: each must
// bring one of the events that it names for the Lua reference, and no other besides the waiting indicator's.
#include <fmt/format.h>

#include <algorithm>

#include "base/deployment.h"
#include "core/events.h"
#include "engine/lua/script_class.h"
#include "platform/java_reports.h"
#include "server/game_server.h"
#include "server/web_server.h"
#include "support/engine/transfers.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

const lua::Binding& BindingNamed(std::string_view name) {
    const auto& all = ScriptClass::bindings();
    const auto found = std::ranges::find(all, name, &lua::Binding::name);
    EXPECT_NE(found, all.end()) << name;
    return **found;
}

// The events that the binding names, and those of the waiting indicator, which every fetch may show and hide.
bool IsNamed(const lua::Binding& function, std::string_view event) {
    if (event.starts_with("GED_CONNECT_")) return true;
    return std::ranges::any_of(function.laterEvents, [&](int id) {
        for (const EventInfo& info : AllEvents())
            if (info.id == id) return event.substr(0, event.find('(')) == info.name;
        return false;
    });
}

class LaterEvents : public OnlineTest {};

TEST_F(LaterEvents, FeedsRaiseOnlyWhatTheirFunctionsName) {
    server::GameServer game(0);
    const server::WebServer web(0, game.Port());
    Deployment::Shared() = web.ClientSettings();
    SetPlatformInfo(R"({"MainChannelId":"200300000","SubChannelId":"","ApkType":"1"})");
    struct Case {
        std::string_view function;
        std::string_view script;
    };
    // The server list comes first, as the others' addresses come with it.
    const Case cases[] = {
        {"RequestPlatformServerInfo", "Global:RequestPlatformServerInfo(true)"},
        {"RequestHelpInfo",
         "Global:SaveEverLoginedServerID((Global:GetGameServerInfoByIndex(0))) "
         "Global:RequestHelpInfo()"},
        {"RequestBulletin", "Global:RequestBulletin()"},
        {"RequestExchangeRateList", "Global_platform:RequestExchangeRateList()"},
        {"RequestAccountData", "Global:RequestAccountData('ann', 'word', Global:GetGameUrlByKey('GetAccount'))"},
    };
    for (const Case& test : cases) {
        const lua::Binding& function = BindingNamed(test.function);
        TakeEvents();
        RunChunk(std::string(test.script));
        FinishTransfers();
        RunFrames();
        const std::vector<std::string> events = TakeGameEvents();
        EXPECT_TRUE(std::ranges::any_of(
            events,
            [&](const std::string& event) { return !event.starts_with("GED_CONNECT_") && IsNamed(function, event); }))
            << test.function << ": " << fmt::format("{}", fmt::join(events, " "));
        for (const std::string& event : events) EXPECT_TRUE(IsNamed(function, event)) << test.function << ": " << event;
    }
}

}  // namespace
}  // namespace tavimor::test
