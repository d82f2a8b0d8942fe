#include "support/between_tests.h"

#include <lua.hpp>

#include "engine/actions/action_manager.h"
#include "engine/audio/sound_engine.h"
#include "engine/backend/mixer.h"
#include "engine/input/menu_item.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/lua/lua_engine.h"
#include "engine/lua/objects.h"
#include "engine/lua/script_class.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "engine/system/stored_settings.h"
#include "engine/text/input_method.h"
#include "support/engine/stage.h"
#include "support/renew.h"

namespace tavimor::test {
namespace {

using namespace engine;

// The Lua state stays for the process. What scripts left in it goes: the globals and the modules that were not there
// before the first test, but for the classes that the library made, whose functions it takes out to bind them again.
constexpr const char* kForgetScripts = R"(
    local globals, modules = ...
    for name, value in pairs(_G) do
        if not globals[name] and not (type(value) == 'table' and debug.getregistry()[name] == value) then
            _G[name] = nil
        end
    end
    for name in pairs(package.loaded) do
        if not modules[name] then package.loaded[name] = nil end
    end)";

// Tables of the names that the state holds before any test, as keys.
int SnapshotNames() {
    lua_State* state = LuaEngine::shared().state();
    luaL_dostring(state, R"(
        local globals, modules = {}, {}
        for name in pairs(_G) do globals[name] = true end
        for name in pairs(package.loaded) do modules[name] = true end
        return {globals, modules})");
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

void ForgetScripts(int before) {
    lua_State* state = LuaEngine::shared().state();
    luaL_loadstring(state, kForgetScripts);
    lua_rawgeti(state, LUA_REGISTRYINDEX, before);
    lua_rawgeti(state, -1, 1);
    lua_rawgeti(state, -2, 2);
    lua_remove(state, -3);
    lua_call(state, 2, 0);
}

const int kNamesBefore = SnapshotNames();

const bool kRenewsTheEngine = UndoAfterEachTest(Layer::Engine, [] {
    Director::shared().runScene(nullptr);
    RenewDirector();
    drainAutoreleasePool();
    // The texture sets hand the frame cache their test when they are made, and the game's fixtures make them anew in
    // place before this runs, so the test that the cache holds stays good.
    SpriteFrameCache::NearestTest nearest = SpriteFrameCache::shared().nearestTest();
    Renew(SpriteFrameCache::shared());
    SpriteFrameCache::shared().setNearestTest(std::move(nearest));
    Renew(TextureCache::shared());
    Renew(MessageBoxes::shared());
    StoredSettings::forgetShared();
    Renew(Files::shared());
    Renew(SoundEngine::shared());
    Renew(InputMethod::shared());
    MenuItem::setScriptFunctionGlobalOnSelect({});
    ForgetScripts(kNamesBefore);
    ScriptClass::unpublishAll();
    lua::forgetObjectClasses();
    LuaEngine::shared().collectMemory();
});

}  // namespace

void RenewDirector() { Renew(Director::shared()); }

}  // namespace tavimor::test
