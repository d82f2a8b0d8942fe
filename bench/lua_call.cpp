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

    // Each is called as a local: a method call would look its name up in the class table first, which takes longer
    // for some names than for others, by as much as the binder's own work, whichever function the name holds.
    const auto calls = [&](const std::string& name) {
        return [&lua, loop = "local call, Bench = Bench." + name +
                             ", Bench for i = 1, 10000 do call(Bench, i, 3) end"] { lua.doString(loop); };
    };
    bench::Report("lua_call_vs_tolua", bench::TimeRatio(calls("Bound"), calls("ByHand")), 0.7);
}
