#include "engine/lua/lua_engine.h"

#include <fmt/core.h>
#include <tolua++.h>

#include <lua.hpp>

#include "base/check.h"
#include "base/log.h"
#include "engine/lua/stack.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"

namespace tavimor::engine {
namespace {

// "SOURCE:LINE:" of the innermost Lua code on the stack, which is the code that made the call when a C function is
// running; empty when no Lua code is there.
std::string innermostLuaPosition(lua_State* state) {
    lua_Debug frame;
    for (int level = 0; lua_getstack(state, level, &frame) != 0; ++level) {
        lua_getinfo(state, "Sl", &frame);
        if (frame.currentline > 0) return fmt::format("{}:{}:", frame.short_src, frame.currentline);
    }
    return {};
}

// The last loader, so a module that the package lacks ends the search here, before Lua would look on the device.
int loadModule(lua_State* state) {
    const char* module = luaL_checkstring(state, 1);
    const std::string file = std::string(module) + ".lua";
    // A name from the root would be read from the device's own disk.
    const std::optional<Bytes> source = file.starts_with('/') ? std::nullopt : Files::shared().read(file);
    if (!source) {
        LogWarning("can not get file data of {}", file);
        std::string error = innermostLuaPosition(state);
        error += fmt::format("{}module '{}' is not in the package, and only modules in the package load",
                             error.empty() ? "" : " ", module);
        lua_pushlstring(state, error.data(), error.size());
        return lua_error(state);
    }
    const std::string_view text = AsText(*source);
    if (luaL_loadbuffer(state, text.data(), text.size(), file.c_str()) != 0) {
        luaL_error(state, "error loading module %s from file %s :\n\t%s", module, file.c_str(),
                   lua_tostring(state, -1));
    }
    return 1;
}

// Only the game's own modules load: those of package.preload, and then those of the package. Lua's search of the
// device's disk through package.path and package.cpath is left out, so that no code from outside the package runs.
void keepModulesInsideThePackage(lua_State* state) {
    TAVIMOR_CHECK(luaL_loadstring(state, "package.loaders = {package.loaders[1], ...}") == 0);
    lua_pushcfunction(state, loadModule);
    lua_call(state, 1, 0);
}

// Whether the text begins with SOURCE:LINE:, as Lua's own errors and those that scripts raise do. SOURCE is
// [string "..."] for a chunk from memory, whose first line may hold colons and brackets of its own, or else a name
// that holds no colon.
bool beginsWithPosition(std::string_view text) {
    constexpr std::string_view kChunkStart = "[string \"";
    constexpr std::string_view kChunkEnd = "\"]:";
    const auto followedByLine = [text](size_t colon) {
        size_t end = colon + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        return end > colon + 1 && end < text.size() && text[end] == ':';
    };
    if (!text.starts_with(kChunkStart)) {
        const size_t colon = text.find(':');
        return colon != 0 && colon != std::string_view::npos && followedByLine(colon);
    }
    const size_t firstLineEnd = text.find('\n');
    for (size_t end = text.find(kChunkEnd); end < firstLineEnd; end = text.find(kChunkEnd, end + 1))
        if (followedByLine(end + kChunkEnd.size() - 1)) return true;
    return false;
}

// The message handler of a chunk: it runs where the error was raised, before the stack unwinds, and notes where the
// innermost Lua function stands, which is the Lua code that made the call when a C function raised the error. It
// leaves the error as it is.
int notePosition(lua_State* state) {
    auto& place = *static_cast<LuaEngine::ErrorPlace*>(lua_touserdata(state, lua_upvalueindex(1)));
    std::string& position = place.position;
    position.clear();
    // Level 0 is this handler, and level 1 what raised the error.
    lua_Debug raiser;
    place.inChunkItself = lua_getstack(state, 1, &raiser) != 0 && lua_getinfo(state, "S", &raiser) != 0 &&
                          std::string_view(raiser.what) == "main";
    if (const std::optional<std::string_view> text = lua::toText(state, 1); text && beginsWithPosition(*text)) return 1;
    position = innermostLuaPosition(state);
    return 1;
}

// Pops the error value.
void showError(lua_State* state, std::string position = {}) {
    const std::string error(lua::toText(state, -1).value_or("(error object is not a string)"));
    lua_pop(state, 1);
    showMessageBox(error, "Lua Error", std::move(position));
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
    keepModulesInsideThePackage(state_);
    lua_pushlightuserdata(state_, &errorPlace_);
    lua_pushcclosure(state_, notePosition, 1);
    errorHandler_ = luaL_ref(state_, LUA_REGISTRYINDEX);
}

bool LuaEngine::doString(const std::string& text, const std::string& caller) { return doBuffer(text, text, caller); }

bool LuaEngine::doBuffer(std::string_view chunk, const std::string& chunkName, const std::string& caller) {
    // The handler does not run for a chunk that does not compile, and no earlier chunk's position may stay for it.
    errorPlace_ = {};
    lua_rawgeti(state_, LUA_REGISTRYINDEX, errorHandler_);
    const int handler = lua_gettop(state_);
    const bool ran = luaL_loadbuffer(state_, chunk.data(), chunk.size(), chunkName.c_str()) == 0 &&
                     lua_pcall(state_, 0, 0, handler) == 0;
    if (!ran) showError(state_, errorPlace_.inChunkItself && !caller.empty() ? caller : errorPlace_.position);
    lua_remove(state_, handler);
    return ran;
}

// A script's __gc metamethod may raise, which outside a protected call would end the process.
void LuaEngine::collectMemory() {
    const auto collect = [](lua_State* state) { return lua_gc(state, LUA_GCCOLLECT, 0); };
    if (lua_cpcall(state_, collect, nullptr) != 0) showError(state_);
}

}  // namespace tavimor::engine
