// Every function that sends the server a message names it, so that the Lua reference can say what follows: each is
// called with plain arguments on a filled model, and the messages that reach the server are held to its binding.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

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

// The values that a call is made with: numbers of one value and texts of another.
struct Values {
    std::string_view number;
    std::string_view text;
};

// A plain value of each kind; nothing for a function that takes widgets or other objects.
std::optional<std::string> PlainArguments(const lua::Binding& function, Values values) {
    std::vector<std::string> arguments;
    for (const lua::ParamInfo& param : function.params()) {
        const std::string_view kind = param.kind();
        if (kind == "Number")
            arguments.emplace_back(values.number);
        else if (kind == "String")
            arguments.push_back(fmt::format("'{}'", values.text));
        else if (kind == "Bool")
            arguments.emplace_back("true");
        else if (kind != "...")
            return std::nullopt;
    }
    return fmt::to_string(fmt::join(arguments, ", "));
}

// The requests that these functions send but their bindings do not name.
std::vector<std::string> UndeclaredSends(OnlineTest& test, Values values) {
    std::vector<std::string> faults;
    test.RunFrames();
    test.server.TakeRequestIds();
    bool mayHaveChanged = false;
    for (const lua::Binding* function : ScriptClass::bindings()) {
        const std::optional<std::string> arguments = PlainArguments(*function, values);
        if (!IsGameFunction(*function) || !arguments) continue;
        // A function that gives nothing back may have emptied a list that the next one needs to reach its sending.
        if (std::exchange(mayHaveChanged, function->resultCount() == 0)) {
            FillModel();
            test.RunFrames();
            test.server.TakeRequestIds();
        }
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
    // The made-up model's first card, equipment and friend are at 0, and 1 is a common id. Some functions read a list
    // of numbers in a text, such as a team's: a team number and card indexes, -1 for an empty place.
    for (const Values values : {Values{"0", "1"}, Values{"1", "1"}, Values{"0", "0|0|0|0|-1|1|-1|-1"}}) {
        EXPECT_THAT(UndeclaredSends(*this, values), testing::IsEmpty()) << values.number << " " << values.text;
    }
}

}  // namespace
}  // namespace tavimor::test
