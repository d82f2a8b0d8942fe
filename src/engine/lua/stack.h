#pragma once

#include <optional>
#include <string_view>

struct lua_State;

// The few stack operations that the binder's templates are made of. They keep Lua's headers out of feature files.
namespace tavimor::lua {

int topIndex(lua_State* state);

// The tests of tolua++: an absent value fails them all, and nil passes as a text or a boolean.
bool isNumber(lua_State* state, int index);
bool isText(lua_State* state, int index);
bool isBool(lua_State* state, int index);

// 0 for what is no number.
double toNumber(lua_State* state, int index);
// Nothing for what fails isNumber.
std::optional<double> numberAt(lua_State* state, int index);
// Nothing for what is neither text nor number. The text ends at its first NUL and lives as long as the stack slot.
std::optional<std::string_view> toText(lua_State* state, int index);
bool toBool(lua_State* state, int index);

// Pushes a function's only result, for which Lua has left room, and gives 1.
int returnNumber(lua_State* state, double number);

// These grow the stack as needed.
void pushNil(lua_State* state);
void pushNumber(lua_State* state, double number);
void pushText(lua_State* state, std::string_view text);
void pushBool(lua_State* state, bool flag);

}  // namespace tavimor::lua
