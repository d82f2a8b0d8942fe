#include "engine/lua/lua_engine.h"

#include <tolua++.h>

#include <lua.hpp>

#include "base/check.h"
#include "base/log.h"
#include "engine/lua/stack.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"

namespace tavimor::engine {
namespace {

int loadModule(lua_State* state) {
    const char* module = luaL_checkstring(state, 1);
    const std::string file = std::string(module) + ".lua";
    const std::optional<Bytes> source = Files::shared().read(file);
    if (!source) {
        LogWarning("can not get file data of {}", file);
        return 0;
    }
    if (luaL_loadbuffer(state, AsText(*source).data(), source->size(), file.c_str()) != 0) {
        luaL_error(state, "error loading module %s from file %s :\n\t%s", module, file.c_str(),
                   lua_tostring(state, -1));
    }
    return 1;
}

// Right after package.preload, so that the game's modules come before any installed on the machine.
void addModuleLoader(lua_State* state) {
    TAVIMOR_CHECK(luaL_loadstring(state, "table.insert(package.loaders, 2, ...)") == 0);
    lua_pushcfunction(state, loadModule);
    lua_call(state, 1, 0);
}

// Pops the error value.
void showError(lua_State* state) {
    const std::string error(lua::toText(state, -1).value_or("(error object is not a string)"));
    lua_pop(state, 1);
    showMessageBox(error, "Lua Error");
}

}  // namespace

LuaEngine& LuaEngine::shared() {
    static auto* engine = new LuaEngine;
    return *engine;
}

LuaEngine::LuaEngine() : state_(luaL_newstate()) {
    TAVIMOR_CHECK(state_ != nullptr);
    luaL_openlibs(state_);
    tolua_open(state_);
    addModuleLoader(state_);
}

bool LuaEngine::doString(const std::string& text) { return doBuffer(text, text); }

bool LuaEngine::doBuffer(std::string_view chunk, const std::string& chunkName) {
    const bool ran =
        luaL_loadbuffer(state_, chunk.data(), chunk.size(), chunkName.c_str()) == 0 && lua_pcall(state_, 0, 0, 0) == 0;
    if (!ran) showError(state_);
    return ran;
}

// A script's __gc metamethod may raise, which outside a protected call would end the process.
void LuaEngine::collectMemory() {
    const auto collect = [](lua_State* state) { return lua_gc(state, LUA_GCCOLLECT, 0); };
    if (lua_cpcall(state_, collect, nullptr) != 0) showError(state_);
}

}  // namespace tavimor::engine
