#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using ScriptLibrary = GameTest;

// A feature that drops out of the list would otherwise show only when a screen calls it.
TEST_F(ScriptLibrary, EveryClassHasAllItsFunctions) {
    RunChunk(R"(
        function CountFunctions(class)
            local count = 0
            for name, value in pairs(class) do
                if type(value) == "function" and not name:match("^[_.]") then count = count + 1 end
            end
            return count
        end)");
    ExpectCalls({
        {"CountFunctions(Global)", "859"},
        {"CountFunctions(Combat)", "95"},
        {"CountFunctions(GameState)", "12"},
        {"CountFunctions(Global_platform)", "23"},
    });
}

}  // namespace
}  // namespace tavimor::test
