// A bound function against the same one written by hand with the tests of tolua++.
#include <tolua++.h>

#include "engine/lua/lua_engine.h"
#include "engine/lua/script_class.h"
#include "figures.h"

namespace {

int Add(int a, int b) { return a + b; }

int AddByHand(lua_State* state) {
    tolua_Error error;
    if (!tolua_isusertable(state, 1, "Bench", 0, &error) || !tolua_isnumber(state, 2, 0, &error) ||
        !tolua_isnumber(state, 3, 0, &error)) {
        return luaL_error(state, "bad argument");
    }
    const auto a = static_cast<int>(tolua_tonumber(state, 2, 0));
    const auto b = static_cast<int>(tolua_tonumber(state, 3, 0));
    tolua_pushnumber(state, Add(a, b));
    return 1;
}

}  // namespace

int main() {
    using namespace tavimor;
    auto& lua = engine::LuaEngine::shared();
    ScriptClass("Bench", "CBench").def<Add>("Bound", "a, b -> sum");
    lua_getglobal(lua.state(), "Bench");
    tolua_function(lua.state(), "ByHand", AddByHand);
    lua_pop(lua.state(), 1);

    const auto seconds = [&](const std::string& name) {
        return bench::SecondsPerCall([&] { lua.doString("for i = 1, 10000 do Bench:" + name + "(i, 3) end"); });
    };
    bench::Report("lua_call_vs_tolua", seconds("Bound") / seconds("ByHand"), 0.7);
}
