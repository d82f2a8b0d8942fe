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

enum class Weather : int32_t { Rain = 2, Snow = 3 };

constexpr std::string_view kWeatherImage = "lizi_dl.png";
constexpr engine::Point kWeatherPosition{300, 500};
constexpr float kWeatherScale = 2;
constexpr int kWeatherTag = 9527;

ParticleSystem* CreateWeatherParticle(Weather weather) {
    if (weather != Weather::Rain && weather != Weather::Snow) return nullptr;
    ParticleSystem* particles = weather == Weather::Rain ? ParticleSystem::createRain() : ParticleSystem::createSnow();
    particles->setTexture(engine::TextureCache::shared().addImage(kWeatherImage));
    particles->setPosition(kWeatherPosition);
    particles->setScale(kWeatherScale);
    particles->setTag(kWeatherTag);
    return particles;
}

void SetEventClipTrig(bool beganClip, bool movedClip) {
    engine::Director::shared().touches().setEventClipTrig(beganClip, movedClip);
}

void SetEventClipRect(int x, int y, int width, int height) {
    const auto points = [](int value) { return static_cast<float>(value); };
    engine::Director::shared().touches().setEventClip({{points(x), points(y)}, {points(width), points(height)}});
}

}  // namespace

void RegisterStageFunctions(ScriptClass& global) {
    global.def("CreateUIHome", "-> home", [] { return engine::create<CUIHome>(); });
    global.def<CreateWeatherParticle>("CreateWeatherParticle", "kind -> particles");
    global.def<SetEventClipTrig>("SetEventClipTrig", "beganClip, movedClip");
    global.def<SetEventClipRect>("SetEventClipRect", "x, y, width, height");
    global.def<engine::MenuItem::setScriptFunctionGlobalOnSelect>("SetScriptFunctionGlobalSelect", "script");
}

}  // namespace tavimor
