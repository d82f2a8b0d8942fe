/*
 * Gives an engine object one Lua userdata, made on its first push and found again through the
 * object's script companion. The userdata holds a pointer to the object, the box, which the
 * companion empties when it is destroyed, so that a script's leftover value reads as null. The
 * metatable is chosen once, at that first push, so a class has to be registered before its objects
 * reach Lua.
 */
#include "engine/lua/objects.h"

#include <tolua++.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/lua/lua_engine.h"
#include "engine/lua/stack.h"

namespace tavimor::lua {
namespace {

using engine::Object;

constexpr const char* kRootClass = "Object";

struct ObjectKind {
    const char* name;
    bool (*isInstance)(const Object*);
};

std::vector<ObjectKind>& objectKinds() {
    static auto& kinds = *new std::vector<ObjectKind>;
    return kinds;
}

// Every name that was registered stays, as parameters of bound functions hold it.
const char* lastingName(std::string_view name) {
    // A deque leaves its strings where they are as it grows; in a vector, short names would move
    // and the pointers handed out would dangle.
    static auto& names = *new std::deque<std::string>;
    const auto found = std::find(names.begin(), names.end(), name);
    return (found == names.end() ? names.emplace_back(name) : *found).c_str();
}

const char* mostDerivedClass(const Object& object) {
    const auto& kinds = objectKinds();
    // Searched from the back, as derived classes follow their bases: with Object, Node and Sprite
    // registered, a sprite matches Sprite first.
    const auto kind = std::find_if(kinds.rbegin(), kinds.rend(), [&](auto& each) { return each.isInstance(&object); });
    return kind == kinds.rend() ? kRootClass : kind->name;
}

// Anchors an object's userdata in the registry, and empties it when the object dies.
struct ScriptValue final : Object::Companion {
    ScriptValue(lua_State* state, Object& object)
        : box(static_cast<Object**>(lua_newuserdata(state, sizeof(Object*)))) {
        *box = &object;
        luaL_getmetatable(state, mostDerivedClass(object));
        lua_setmetatable(state, -2);
        // Marks the userdata as having no table of its own fields yet; otherwise it would keep the
        // environment it was created with.
        lua_pushvalue(state, TOLUA_NOPEER);
        lua_setfenv(state, -2);
        anchor = luaL_ref(state, LUA_REGISTRYINDEX);
    }

    ~ScriptValue() override {
        *box = nullptr;
        lua_State* state = engine::LuaEngine::shared().state();
        // Giving the anchor back needs a stack slot. If there is none, the registry entry stays,
        // but its box is already empty.
        if (lua_checkstack(state, 1)) luaL_unref(state, LUA_REGISTRYINDEX, anchor);
    }

    Object** box;
    int anchor = LUA_NOREF;
    unsigned references = 0;  // taken by scripts
};

// Null for an object that Lua has never seen.
ScriptValue* valueOf(Object& object) { return static_cast<ScriptValue*>(object.scriptCompanion().get()); }

// The type test shuts out light userdata, whose address unbox() would otherwise read as a box.
bool isOfClass(lua_State* state, int index, const char* className) {
    tolua_Error ignored;
    return lua_type(state, index) == LUA_TUSERDATA && tolua_isusertype(state, index, className, 0, &ignored);
}

Object* unbox(lua_State* state, int index) { return *static_cast<Object**>(lua_touserdata(state, index)); }

int checkedCast(lua_State* state) {
    const bool fits = isOfClass(state, 1, luaL_checkstring(state, 2));
    pushObject(state, fits ? toObject(state, 1) : nullptr);
    return 1;
}

}  // namespace

const char* registerObjectClass(std::string_view name, bool (*isInstance)(const Object*)) {
    const char* lasting = lastingName(name);
    auto& kinds = objectKinds();
    // Comparing pointers is enough, as equal names share one lasting string. A repeated name keeps
    // its first test and place.
    if (std::none_of(kinds.begin(), kinds.end(), [&](const ObjectKind& kind) { return kind.name == lasting; }))
        kinds.push_back({lasting, isInstance});
    return lasting;
}

void forgetObjectClasses() { objectKinds().clear(); }

bool isObject(lua_State* state, int index, const char* className) {
    if (index > lua_gettop(state)) return false;
    if (lua_isnil(state, index) || isOfClass(state, index, className)) return true;
    // A dead object passes for whichever class is asked.
    return isOfClass(state, index, kRootClass) && !unbox(state, index);
}

Object* toObject(lua_State* state, int index) {
    return isOfClass(state, index, kRootClass) ? unbox(state, index) : nullptr;
}

void pushObject(lua_State* state, Object* object) {
    if (!object) return pushNil(state);
    // Two slots cover the constructor's userdata and metatable, and later the result.
    luaL_checkstack(state, 2, "too many results");
    if (!valueOf(*object)) object->scriptCompanion() = std::make_unique<ScriptValue>(state, *object);
    lua_rawgeti(state, LUA_REGISTRYINDEX, valueOf(*object)->anchor);
}

// The object must have been pushed before, as the count lives in its companion.
void retainForScript(Object& object) {
    ++valueOf(object)->references;
    object.retain();
}

void releaseForScript(Object& object) {
    if (valueOf(object)->references == 0) return;
    // Counted first, as release() may destroy the object and the count with it.
    --valueOf(object)->references;
    object.release();
}

void secureToluaLibrary() {
    lua_State* state = engine::LuaEngine::shared().state();
    lua_getglobal(state, "tolua");
    lua_pushcfunction(state, checkedCast);
    lua_setfield(state, -2, "cast");
    for (const char* name : {"takeownership", "releaseownership"}) {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
    lua_pop(state, 1);
}

}  // namespace tavimor::lua
