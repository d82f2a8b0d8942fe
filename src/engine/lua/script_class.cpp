#include "engine/lua/script_class.h"

#include <fmt/core.h>
#include <tolua++.h>

#include <array>
#include <unordered_map>
#include <utility>

#include "base/check.h"
#include "engine/lua/lua_engine.h"
#include "engine/lua/objects.h"

namespace tavimor::lua {
namespace {

std::vector<const Binding*>& publishedBindings() {
    static auto* bindings = new std::vector<const Binding*>;
    return *bindings;
}

// Parameter 1 is the class table, or a value of the method's class even where a base class implements the method.
// The class table is known by its address, which is cheaper to compare than a value in an upvalue. Only C code could
// pass a light userdata of the same address, and a static function does not look at parameter 1.
bool isSelf(lua_State* state, const Binding& binding) {
    return binding.isStatic ? lua_topointer(state, 1) == binding.classTable
                            : isObject(state, 1, binding.className.c_str());
}

// Lua's own errors are exceptions of another type and pass through. Kept out of line, as every entry of the pool
// jumps here.
[[gnu::noinline]] int dispatch(lua_State* state, const Binding& binding) {
    try {
        if (binding.testsSelf && !isSelf(state, binding)) throw ArgumentError{1, binding.className.c_str()};
        return binding.call(state);
    } catch (const ArgumentError& error) {
        pushText(state, fmt::format("ToLua Error '{}::{}' Param {} is not {}.", binding.holder, binding.reportedName,
                                    error.position, error.kind));
    } catch (const std::exception& error) {
        pushText(state, error.what());
    }
    return lua_error(state);
}

// Each bound function is a C function of its own, which finds its binding in this table: carried as the closure's
// upvalue, it would cost Lua a chain of loads on every call, a fifth of a bare call's time. More bound functions than
// the entries are a fault of the build.
constexpr size_t kEntries = 4096;
std::array<const Binding*, kEntries> entryBindings;

template <size_t Entry>
int dispatchEntry(lua_State* state) {
    return dispatch(state, *entryBindings[Entry]);
}

constexpr auto kEntryFunctions = []<size_t... Entry>(std::index_sequence<Entry...>) {
    return std::array<lua_CFunction, kEntries>{dispatchEntry<Entry>...};
}(std::make_index_sequence<kEntries>{});

// A function that is published again under its class and name, as a test does, takes its entry over, so that a
// function that a script kept calls what replaced it, as it would in a fresh process.
lua_CFunction entryFor(const Binding& binding) {
    static auto* entries = new std::unordered_map<std::string, size_t>;
    const auto [place, added] = entries->try_emplace(binding.className + "." + binding.name, entries->size());
    if (place->second >= kEntries)
        CheckFailed("more functions are bound than the pool has entries", __FILE__, __LINE__);
    entryBindings[place->second] = &binding;
    return kEntryFunctions[place->second];
}

}  // namespace

void Binding::prepare(lua_State* state) const {
    if (const engine::Ref<engine::Object> self = toObject(state, 1)) prepareSelf(*self);
}

ScriptClass::ScriptClass(std::string_view name, std::string_view holder, std::string_view base)
    : name_(name), base_(base), holder_(holder) {
    lua_State* state = engine::LuaEngine::shared().state();
    luaL_getmetatable(state, name_.c_str());
    const bool exists = !lua_isnil(state, -1);
    lua_pop(state, 1);
    if (exists) return;

    tolua_usertype(state, name_.c_str());
    tolua_beginmodule(state, nullptr);
    tolua_cclass(state, name_.c_str(), name_.c_str(), base_.c_str(), nullptr);
    tolua_endmodule(state);
}

const std::vector<const Binding*>& ScriptClass::bindings() { return publishedBindings(); }

void ScriptClass::unpublishAll() {
    // Kept, as the functions that scripts still hold call them until their names are published again.
    static auto* unpublished = new std::vector<const Binding*>;
    lua_State* state = engine::LuaEngine::shared().state();
    for (const Binding* binding : publishedBindings()) {
        luaL_getmetatable(state, binding->className.c_str());
        pushText(state, binding->name);
        lua_pushnil(state);
        lua_rawset(state, -3);
        lua_pop(state, 1);
        unpublished->push_back(binding);
    }
    publishedBindings().clear();
}

Binding& ScriptClass::publish(std::string_view name, Binding* binding, bool isStatic, const Signature& signature,
                              Here where) {
    lua_State* state = engine::LuaEngine::shared().state();
    luaL_getmetatable(state, name_.c_str());
    pushText(state, name);
    lua_rawget(state, -2);
    // A second binding would hide a misspelt name or a lost function.
    if (!lua_isnil(state, -1))
        CheckFailed(fmt::format("{}.{} is bound twice", name_, name).c_str(), __FILE__, __LINE__);
    lua_pop(state, 1);

    publishedBindings().push_back(binding);
    binding->classTable = lua_topointer(state, -1);
    binding->className = name_;
    binding->baseClassName = base_;
    binding->holder = holder_;
    binding->name = binding->reportedName = name;
    binding->signature = signature.text();
    binding->isStatic = isStatic;
    binding->file = where.file_name();
    if (!isStatic) binding->prepareSelf = prepareSelf_;

    pushText(state, name);
    lua_pushcfunction(state, entryFor(*binding));
    lua_rawset(state, -3);
    lua_pop(state, 1);
    return *binding;
}

}  // namespace tavimor::lua
