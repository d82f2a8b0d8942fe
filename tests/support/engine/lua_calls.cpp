/*
 * Wraps Lua text in a chunk that joins its results into one string, which the two checks compare
 * with what they expect.
 */
#include "support/engine/lua_calls.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "engine/lua/lua_engine.h"

namespace tavimor::test {

std::string Call(const std::string& call) {
    lua_State* state = engine::LuaEngine::shared().state();
    // Counting with select keeps nils: "(1, nil)" gives "1 nil", and no results give an empty
    // text.
    const std::string chunk = R"(
        local function show(...)
            local texts = {}
            for i = 1, select('#', ...) do texts[i] = tostring((select(i, ...))) end
            return table.concat(texts, ' ')
        end
        return show()" + call +
                              ")";
    (void)luaL_dostring(state, chunk.c_str());
    // A failed chunk leaves its error message where the result would be, so one read serves both.
    std::string text = lua_tostring(state, -1);
    lua_pop(state, 1);
    return text;
}

void ExpectCalls(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [call, expected] : cases) EXPECT_EQ(Call(call), expected) << call;
}

void RunChunk(const std::string& chunk) { EXPECT_EQ(Call("(function() " + chunk + " end)()"), "") << chunk; }

}  // namespace tavimor::test
