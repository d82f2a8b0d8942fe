/*
 * Wraps single Lua stack operations for callers that know lua_State only by name. Tests and
 * readers take an index and leave the height of the stack as it was. The push functions reserve
 * one slot before they fill it, whereas returnNumber relies on the room that Lua gives a called
 * function.
 */
#include "engine/lua/stack.h"

#include <tolua++.h>

namespace tavimor::lua {
namespace {

// An index above the top is refused here; the 0 tells tolua++ that no default is allowed.
bool passes(auto test, lua_State* state, int index) {
    tolua_Error ignored;
    return index <= lua_gettop(state) && test(state, index, 0, &ignored);
}

void makeRoom(lua_State* state) { luaL_checkstack(state, 1, "too many results"); }

}  // namespace

int topIndex(lua_State* state) { return lua_gettop(state); }

bool isNumber(lua_State* state, int index) { return lua_isnumber(state, index) != 0; }
bool isText(lua_State* state, int index) { return passes(tolua_isstring, state, index); }
bool isBool(lua_State* state, int index) { return passes(tolua_isboolean, state, index); }

double toNumber(lua_State* state, int index) { return lua_tonumber(state, index); }

std::optional<double> numberAt(lua_State* state, int index) {
    // Lua reads what is no number as 0, so only a 0 needs the test.
    const double number = lua_tonumber(state, index);
    // The text "0" passes and gives 0, while nil also reads as 0 but gives nothing.
    if (number == 0 && !lua_isnumber(state, index)) return std::nullopt;
    return number;
}

std::optional<std::string_view> toText(lua_State* state, int index) {
    // A number in the slot is turned into a string in place, so later type checks see text.
    const char* text = tolua_tostring(state, index, nullptr);
    if (!text) return std::nullopt;
    return text;
}

bool toBool(lua_State* state, int index) { return tolua_toboolean(state, index, 0) != 0; }

int returnNumber(lua_State* state, double number) {
    lua_pushnumber(state, number);
    return 1;
}

void pushNil(lua_State* state) {
    makeRoom(state);
    lua_pushnil(state);
}

void pushNumber(lua_State* state, double number) {
    makeRoom(state);
    lua_pushnumber(state, number);
}

void pushText(lua_State* state, std::string_view text) {
    makeRoom(state);
    // An empty view may hold a null pointer, so a literal replaces it.
    lua_pushlstring(state, text.empty() ? "" : text.data(), text.size());
}

void pushBool(lua_State* state, bool flag) {
    makeRoom(state);
    lua_pushboolean(state, flag);
}

}  // namespace tavimor::lua
