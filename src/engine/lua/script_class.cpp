#include "engine/lua/script_class.h"

#include <fmt/core.h>
#include <tolua++.h>

#include "base/check.h"
#include "engine/lua/lua_engine.h"
#include "engine/lua/objects.h"

namespace tavimor::lua {
namespace {

constexpr int kBindingUpvalue = lua_upvalueindex(1);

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

// Lua's own errors are exceptions of another type and pass through.
int dispatch(lua_State* state) {
    const auto& binding = *static_cast<const Binding*>(lua_touserdata(state, kBindingUpvalue));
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
    // Kept, as the functions that scripts still hold point to them.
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

Binding& ScriptClass::publish(std::string_view name, Binding* binding, bool isStatic, const Signature& signature) {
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
    if (!isStatic) binding->prepareSelf = prepareSelf_;

    pushText(state, name);
    lua_pushlightuserdata(state, binding);
    lua_pushcclosure(state, dispatch, 1);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    return *binding;
}

}  // namespace tavimor::lua
