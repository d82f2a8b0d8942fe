/*
 * Sets up a whole game filled with made-up data and lets an input call its script getters. The
 * constructor turns the list of bound functions into a Lua table, and the static methods run short
 * chunks that pick entries from it. Finish() clears what a run leaves in the game, which the
 * inputs share.
 */
#include "game_target.h"

#include <fmt/format.h>

#include "engine/lua/script_class.h"
#include "net/network_manager.h"
#include "player/session.h"
#include "support/game/made_up_data.h"

namespace tavimor::fuzz {
namespace {

// Joined to the chunk that declares getters, a local that these functions capture. pcall drops the
// errors that odd arguments raise. The first index counts from 0 and Lua from 1: first 2 with
// stride 5 calls entries 3, 8 and 13.
constexpr const char* kCallGetters = R"(
    local function call(getter)
        for n = 0, getter.hasArguments and 2 or 0 do pcall(getter.call, n) end
    end
    function callGetters(first, stride)
        for i = first + 1, #getters, stride do call(getters[i]) end
    end
    function callGettersNamed(words)
        for word in words:gmatch('%S+') do
            for _, getter in ipairs(getters) do
                if getter.name:find(word, 1, true) then call(getter) end
            end
        end
    end)";

bool IsGetter(const lua::Binding& function) {
    return (function.className.starts_with("Global") || function.className == "Combat") &&
           !function.resultKinds().empty() && !function.name.starts_with("Req");
}

// A number and a Bool parameter give "n, n == 1", so with n from 0 to 2 the flag is true once.
std::string GetterInLua(const lua::Binding& function) {
    std::vector<std::string_view> arguments;
    for (const lua::ParamInfo& param : function.params())
        arguments.push_back(param.kind() == std::string_view("Bool") ? "n == 1" : "n");
    return fmt::format("{{name = '{0}:{1}', hasArguments = {2}, call = function(n) {0}:{1}({3}) end}},",
                       function.className, function.name, !arguments.empty(), fmt::join(arguments, ", "));
}

void DefineGetters() {
    std::string getters;
    for (const lua::Binding* function : ScriptClass::bindings())
        if (IsGetter(*function)) getters += GetterInLua(*function);
    test::RunChunk("local getters = {" + getters + "}" + kCallGetters);
}

}  // namespace

GameTarget::GameTarget() {
    Session().ipStr = "127.0.0.1";
    Session().port = "1";
    test::LoadMadeUpTables();
    test::FillModel();
    DefineGetters();
    Finish();
}

void GameTarget::CallGetters(size_t first, size_t stride) {
    test::RunChunk(fmt::format("callGetters({}, {})", first, stride));
}

// The words are pasted between single quotes, so they must hold no quote, backslash or line break.
// They are separated by spaces, and a getter that matches two of them is called for both.
void GameTarget::CallGettersNamed(std::string_view words) {
    test::RunChunk(fmt::format("callGettersNamed('{}')", words));
}

// The frame runs first, as it may itself raise events or boxes, which are then taken and dropped.
void GameTarget::Finish() {
    game.RunFrames();
    CNetworkManager::SharedManager()->Disconnect();
    game.TakeEvents();
    game.TakeBoxes();
}

}  // namespace tavimor::fuzz
