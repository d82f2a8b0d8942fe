// Every function that sends the server a message names it, so that the Lua reference can say what follows: each is
// called with plain arguments on a filled model, and the messages that reach the server are held to its binding.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/lua/script_class.h"
#include "engine/system/message_box.h"
#include "net/network_manager.h"
#include "player/session.h"
#include "support/game/made_up_data.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

bool IsGameFunction(const lua::Binding& function) {
    return function.className.starts_with("Global") || function.className == "Combat" ||
           function.className == "GameState";
}

// A plain value of each kind, with numbers of that value; nothing for a function that takes widgets or other objects.
std::optional<std::string> PlainArguments(const lua::Binding& function, std::string_view number) {
    std::vector<std::string> arguments;
    for (const lua::ParamInfo& param : function.params()) {
        const std::string_view kind = param.kind();
        if (kind == "Number")
            arguments.emplace_back(number);
        else if (kind == "String")
            arguments.emplace_back("'1'");
        else if (kind == "Bool")
            arguments.emplace_back("true");
        else if (kind != "...")
            return std::nullopt;
    }
    return fmt::to_string(fmt::join(arguments, ", "));
}

// The requests that these functions send but their bindings do not name.
std::vector<std::string> UndeclaredSends(OnlineTest& test, std::string_view number) {
    std::vector<std::string> faults;
    test.RunFrames();
    test.server.TakeRequestIds();
    for (const lua::Binding* function : ScriptClass::bindings()) {
        const std::optional<std::string> arguments = PlainArguments(*function, number);
        if (!IsGameFunction(*function) || !arguments) continue;
        // A function may have pointed the session at another server.
        Session().ipStr = test.server.Address().host;
        Session().port = std::to_string(test.server.Address().port);
        RunChunk(fmt::format("pcall({}.{}, {}{}{})", function->className, function->name, function->className,
                             arguments->empty() ? "" : ", ", *arguments));
        test.RunFrames();
        const std::vector<int> ids = test.server.TakeRequestIds();
        for (const int id : ids) {
            if (std::ranges::find(function->requests, id) == function->requests.end())
                faults.push_back(fmt::format("{} sends {}", function->name, id));
        }
        CNetworkManager::SharedManager()->Disconnect();
        test.TakeEvents();
        test.TakeBoxes();
    }
    return faults;
}

class Sends : public OnlineTest {
public:
    Sends() {
        engine::MessageBoxes::shared().setModal(false);
        LoadMadeUpTables();
        FillModel();
    }
};

TEST_F(Sends, EveryFunctionNamesTheMessagesThatItSends) {
    // The made-up model's first card, equipment and friend are at 0, and 1 is a common id.
    for (const char* number : {"0", "1"}) EXPECT_THAT(UndeclaredSends(*this, number), testing::IsEmpty()) << number;
}

}  // namespace
}  // namespace tavimor::test
