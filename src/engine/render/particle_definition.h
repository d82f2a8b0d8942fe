#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/xml/property_list.h"

namespace tavimor::engine {

// What an emitter does. Times are seconds, lengths points, angles degrees.
struct ParticleDefinition {
    // Each particle draws its own value from mean - variance to mean + variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    // Red, green, blue and alpha, from 0 to 1.
    using ColorSpread = std::array<Spread, 4>;

    enum class Motion { Gravity, Orbit };

    static constexpr float kForever = -1;
    // As an end size or end radius.
    static constexpr float kSameAsStart = -1;

    // From the usual property list. Nothing, with a log line, when the file is unusable.
    static std::optional<ParticleDefinition> load(std::string_view file);
    // The same of a list that was read already; nothing, unlogged, when it is unusable.
    static std::optional<ParticleDefinition> read(const PropertyValue& file, std::string_view name);
    // Falling along a line of the given width.
    static ParticleDefinition rain(float width);
    static ParticleDefinition snow(float width);

    std::string textureFile;
    Blend blend;
    int maxParticles = 0;
    float duration = kForever;
    Spread life, x, y, angle;
    Spread startSize, endSize{kSameAsStart}, startSpin, endSpin;
    ColorSpread startColor, endColor;

    Motion motion = Motion::Gravity;
    Point gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;
    Spread startRadius, endRadius, orbitSpeed;
};

}  // namespace tavimor::engine
