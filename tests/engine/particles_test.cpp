/*
 * Loads particle effects from property lists written to a temporary folder, advances the director
 * by quarter seconds and judges the particles by the pixels they leave on a small canvas. Run
 * draws after its last step, so the pixel checks see the state at that moment.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/render/particle_system.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/engine/canvas.h"
#include "support/files.h"

namespace tavimor::engine {
namespace {

constexpr Color3 kRed{255, 0, 0};

class ParticlesTest : public testing::Test {
protected:
    ParticlesTest() { Director::shared().runScene(scene); }

    // Four red squares a second, each living for a second.
    ParticleSystem* Load(std::map<std::string, double> numbers) {
        // Inserting leaves keys that are already there alone, so a test's own numbers win over
        // these defaults.
        numbers.insert({{"maxParticles", 4},
                        {"particleLifespan", 1},
                        {"startParticleSize", 4},
                        {"finishParticleSize", -1},
                        {"startColorRed", 1},
                        {"startColorAlpha", 1},
                        {"finishColorRed", 1},
                        {"finishColorAlpha", 1}});
        std::string keys = "<key>textureFileName</key><string>dot.png</string>";
        for (const auto& [key, number] : numbers) keys += fmt::format("<key>{}</key><real>{}</real>", key, number);
        ParticleSystem* system = ParticleSystem::createFromFile(
            folder.Write("effect.plist", "<?xml version=\"1.0\"?><plist><dict>" + keys + "</dict></plist>"));
        if (system) system->setPosition({50, 50});
        scene->addChild(system);
        return system;
    }

    void Run(int quarterSeconds) {
        for (int step = 0; step < quarterSeconds; ++step) Director::shared().step(0.25f);
        canvas.DrawRunningScene();
    }

    test::TempDir folder;
    // Written into folder, which therefore has to be declared first.
    std::string dot = folder.Write("dot.png", test::PngOf({"W"}));
    test::Canvas canvas{100, 100};
    Ref<Scene> scene = makeRef<Scene>();
};

TEST_F(ParticlesTest, FlyFromWhereTheyWereBornAndOutliveTheEmission) {
    ParticleSystem* system = Load({{"speed", 40}, {"angle", 90}});
    Run(2);
    // A speed of 40 is 10 a step, and a square already moves in the step that emits it. After two
    // steps the older one stands at 70 and the newer at 60.
    EXPECT_EQ(canvas.At(50, 60), kRed);
    EXPECT_EQ(canvas.At(50, 70), kRed);

    system->stopSystem();
    system->setPosition({0, 0});
    Run(1);
    EXPECT_EQ(canvas.At(50, 80), kRed);
    // Both squares rose another 10, unmoved by the emitter's jump to (0, 0), and no third was
    // born. Each covers 4 by 4 pixels.
    EXPECT_EQ(canvas.Count(kRed), 2 * 16);
    Run(2);
    // The newer square has now lived four steps, exactly its one second, and is gone as well.
    EXPECT_EQ(system->getParticleCount(), 0);

    system->resetSystem();
    Run(1);
    EXPECT_EQ(canvas.At(0, 10), kRed);
}

TEST_F(ParticlesTest, OrbitAndStopAfterTheirDuration) {
    const ParticleSystem* system =
        Load({{"emitterType", 1}, {"maxRadius", 40}, {"rotatePerSecond", 360}, {"duration", 0.1}});
    Run(2);
    EXPECT_FALSE(system->isActive());
    // After half a second the square has made half a turn and come halfway in from radius 40, so
    // it is 20 from the centre.
    EXPECT_EQ(canvas.At(70, 50), kRed);
    EXPECT_EQ(Load({{"maxParticles", 1e9}}), nullptr);
}

TEST_F(ParticlesTest, WeatherFalls) {
    for (ParticleSystem* weather : {ParticleSystem::createRain(), ParticleSystem::createSnow()}) {
        weather->setTexture(TextureCache::shared().addImage(dot));
        weather->setPosition({50, 80});
        scene->addChild(weather);
    }
    Run(4);
    EXPECT_LT(canvas.Count(kBlack, {{0, 0}, {100, 80}}), 100 * 80);
    // The strip from 80 to 90 is left unchecked, since a square born at the emitter's height
    // reaches above it.
    EXPECT_EQ(canvas.Count(kBlack, {{0, 90}, {100, 10}}), 100 * 10);
}

}  // namespace
}  // namespace tavimor::engine
