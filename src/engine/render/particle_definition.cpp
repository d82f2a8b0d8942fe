/*
 * Turns a particle property list, or one of two built-in weather recipes, into the settings that
 * an emitter runs on. load fetches the list by name, hands it to read and logs a failure; read
 * checks the particle count and texture name before it fills in the rest. Pairs of mean and
 * variance are copied through a table of member pointers, colours through key names put together
 * from parts. Rain and snow share one base and leave the texture to the caller.
 */
#include "engine/render/particle_definition.h"

#include <GLES2/gl2.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/xml/property_list.h"

namespace tavimor::engine {
namespace {

using Definition = ParticleDefinition;

constexpr int kMostParticles = 10'000;
constexpr int kOrbitEmitterType = 1;

// Ties a member of the definition to the two keys that it is read from, so a further spread needs
// only another row in the table.
struct SpreadKeys {
    Definition::Spread Definition::*field;
    std::string_view mean;
    std::string_view variance;
};

constexpr SpreadKeys kSpreads[] = {
    {&Definition::life, "particleLifespan", "particleLifespanVariance"},
    {&Definition::angle, "angle", "angleVariance"},
    {&Definition::startSize, "startParticleSize", "startParticleSizeVariance"},
    {&Definition::endSize, "finishParticleSize", "finishParticleSizeVariance"},
    {&Definition::startSpin, "rotationStart", "rotationStartVariance"},
    {&Definition::endSpin, "rotationEnd", "rotationEndVariance"},
    {&Definition::speed, "speed", "speedVariance"},
    {&Definition::radialAcceleration, "radialAcceleration", "radialAccelVariance"},
    {&Definition::tangentialAcceleration, "tangentialAcceleration", "tangentialAccelVariance"},
    {&Definition::startRadius, "maxRadius", "maxRadiusVariance"},
    {&Definition::endRadius, "minRadius", "minRadiusVariance"},
    {&Definition::orbitSpeed, "rotatePerSecond", "rotatePerSecondVariance"},
};

// Builds keys such as startColorRed and startColorVarianceRed. The order red, green, blue, alpha
// is the index order that the particles use.
Definition::ColorSpread readColor(const PropertyValue& file, const std::string& key) {
    const auto channel = [&](const char* name) {
        return Definition::Spread{file[key + name].asFloat(), file[key + "Variance" + name].asFloat()};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

Blend readBlend(const PropertyValue& file) {
    const int source = file["blendFuncSource"].asInt(GL_ONE);
    // Our colours have their alpha multiplied in already.
    return {static_cast<uint32_t>(source == GL_SRC_ALPHA ? GL_ONE : source),
            static_cast<uint32_t>(file["blendFuncDestination"].asInt(GL_ONE_MINUS_SRC_ALPHA))};
}

// A spread reaches to both sides of its mean, so half the width covers the line: 320 gives -160 to
// 160 around the emitter. An angle of -90 points straight down.
Definition precipitation(float width, int particles) {
    Definition weather;
    weather.maxParticles = particles;
    weather.x.variance = width / 2;
    weather.angle = {-90, 4};
    weather.startColor = weather.endColor = {{{1}, {1}, {1}, {1}}};
    weather.endColor[3] = {0.3f};
    return weather;
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::load(std::string_view name) {
    std::optional<Definition> definition = read(PropertyValue::load(std::string(name)), name);
    if (!definition) LogWarning("Cannot load the particle effect {}", name);
    return definition;
}

std::optional<ParticleDefinition> ParticleDefinition::read(const PropertyValue& file, std::string_view name) {
    const std::string& texture = file["textureFileName"].asString();
    Definition definition;
    definition.maxParticles = file["maxParticles"].asInt();
    // The emitter reserves memory for this many particles up front, so the count must be positive
    // and bounded.
    if (definition.maxParticles <= 0 || definition.maxParticles > kMostParticles || texture.empty())
        return std::nullopt;
    definition.textureFile = ParentFolder(name) + texture;
    definition.blend = readBlend(file);
    definition.duration = file["duration"].asFloat(kForever);
    // Every type but 1 gives gravity motion.
    definition.motion = file["emitterType"].asInt() == kOrbitEmitterType ? Motion::Orbit : Motion::Gravity;
    definition.gravity = {file["gravityx"].asFloat(), file["gravityy"].asFloat()};
    // The source position itself is where the effect stood in its editor; the node's position replaces it.
    definition.x.variance = file["sourcePositionVariancex"].asFloat();
    definition.y.variance = file["sourcePositionVariancey"].asFloat();
    definition.startColor = readColor(file, "startColor");
    definition.endColor = readColor(file, "finishColor");
    for (const SpreadKeys& keys : kSpreads) {
        // The dot binds tighter than .*, so this assigns to the member that keys.field points to.
        // A finish size of -1 in the file equals kSameAsStart and keeps that meaning.
        definition.*keys.field = {file[keys.mean].asFloat(), file[keys.variance].asFloat()};
    }
    return definition;
}

ParticleDefinition ParticleDefinition::rain(float width) {
    // 600 particles that live 2 seconds make 300 new ones a second.
    Definition rain = precipitation(width, 600);
    rain.life = {2};
    rain.speed = {200, 40};
    rain.gravity = {8, -40};
    rain.startSize = {5, 1};
    rain.startColor[0] = rain.endColor[0] = {0.75f};
    rain.startColor[1] = rain.endColor[1] = {0.85f};
    return rain;
}

ParticleDefinition ParticleDefinition::snow(float width) {
    // Lives run from 9 to 15 seconds; 300 particles over a mean of 12 make 25 new ones a second.
    Definition snow = precipitation(width, 300);
    snow.life = {12, 3};
    snow.speed = {20, 8};
    snow.gravity = {0, -1.5f};
    snow.tangentialAcceleration = {0, 1.5f};
    snow.startSize = {8, 4};
    return snow;
}

}  // namespace tavimor::engine
