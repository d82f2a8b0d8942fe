/*
 * Lets Lua create the page carousel and the weather effects, limit where touches count, and set a
 * script that runs on menu taps. The objects created are handed to the script, which must give
 * them a parent to keep them. The touch limits are state of the shared touch dispatcher and stay
 * in force until they are set again, so a screen that sets them also has to lift them.
 */
#include "engine/input/touch_dispatcher.h"
#include "engine/lua/object_class.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "ui/widgets/home.h"

// Scene objects that no layout describes, and the limits that a screen can put on touches.
namespace tavimor {
namespace {

using engine::ParticleSystem;

// The numbers are the kinds that scripts pass in, so they can't be renumbered without changing the
// scripts.
enum class Weather : int32_t { Rain = 2, Snow = 3 };

constexpr std::string_view kWeatherImage = "lizi_dl.png";
constexpr engine::Point kWeatherPosition{300, 500};
constexpr float kWeatherScale = 2;
constexpr int kWeatherTag = 9527;

ParticleSystem* CreateWeatherParticle(Weather weather) {
    // Any number from Lua can arrive as a Weather, as the enum doesn't limit its values. Without
    // this test a kind such as 7 would fall through to snow in the next line.
    if (weather != Weather::Rain && weather != Weather::Snow) return nullptr;
    ParticleSystem* particles = weather == Weather::Rain ? ParticleSystem::createRain() : ParticleSystem::createSnow();
    particles->setTexture(engine::TextureCache::shared().addImage(kWeatherImage));
    particles->setPosition(kWeatherPosition);
    particles->setScale(kWeatherScale);
    particles->setTag(kWeatherTag);
    return particles;
}

// Set the rectangle first: it is all 0 at start, so switching beganClip on before that shuts out
// nearly every new touch.
void SetEventClipTrig(bool beganClip, bool movedClip) {
    engine::Director::shared().touches().setEventClipTrig(beganClip, movedClip);
}

void SetEventClipRect(int x, int y, int width, int height) {
    const auto points = [](int value) { return static_cast<float>(value); };
    // The second pair is a size and not the opposite corner: 10, 20, 100, 50 reaches to x 110 and
    // y 70.
    engine::Director::shared().touches().setEventClip({{points(x), points(y)}, {points(width), points(height)}});
}

}  // namespace

void RegisterStageFunctions(ScriptClass& global) {
    global.def("CreateUIHome", "-> home", [] { return engine::create<CUIHome>(); })
        .describe(
            "A new paged carousel of item windows, three to a page, for the script to fill; freed at the frame's "
            "end unless the script gives it a parent.");
    global.def<CreateWeatherParticle>("CreateWeatherParticle", "kind -> particles")
        .describe(
            "A new rain (kind 2) or snow (kind 3) effect of lizi_dl.png at (300, 500), twice its size, with "
            "the tag 9527, for the script to add to a parent; nil for any other kind.");
    global.def<SetEventClipTrig>("SetEventClipTrig", "beganClip, movedClip")
        .describe(
            "With beganClip true, touches that begin outside the rectangle of SetEventClipRect reach no "
            "widget; with movedClip true, no finger's move reaches one. Lifting a finger always does.");
    global.def<SetEventClipRect>("SetEventClipRect", "x, y, width, height")
        .describe(
            "The rectangle, in points from the bottom left of the screen, edges included, within which "
            "touches may begin while SetEventClipTrig's beganClip is on; all 0 at start.");
    global.def<engine::MenuItem::setScriptFunctionGlobalOnSelect>("SetScriptFunctionGlobalSelect", "script")
        .describe(
            "A Lua text that runs whenever an enabled menu item is tapped, after the item's own script; \"\" "
            "for none.");
}

}  // namespace tavimor
