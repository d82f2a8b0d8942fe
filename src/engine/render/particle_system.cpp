/*
 * Runs a particle effect from its definition: update emits while the system is active, then ages,
 * removes and moves the particles, and draw turns the survivors into textured quads. The random
 * choices are made once, at birth in makeParticle. The expired must go before the rest are moved,
 * since orbit and draw divide the age by the lifetime. Positions are relative to a birthplace that
 * is kept in world coordinates.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace tavimor::engine {
namespace {

// Gives particles of no lifetime a finite emission rate.
constexpr float kShortestLife = 0.001f;

Point direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

uint8_t toByte(float fraction) { return SaturateTo<uint8_t>(fraction * 255); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleDefinition definition)
    : definition_(std::move(definition)), random_(std::random_device()()) {
    // emit keeps the count within maxParticles, so the vector never outgrows this reservation.
    particles_.reserve(static_cast<size_t>(definition_.maxParticles));
}

ParticleSystem* ParticleSystem::createFromFile(std::string_view file) {
    auto definition = ParticleDefinition::load(file);
    // A failed definition or texture ends the call before a node is created.
    Texture* texture = definition ? TextureCache::shared().addImage(definition->textureFile) : nullptr;
    if (!texture) return nullptr;
    auto* system = create<ParticleSystem>(std::move(*definition));
    system->setTexture(texture);
    return system;
}

ParticleSystem* ParticleSystem::createRain() {
    return create<ParticleSystem>(ParticleDefinition::rain(Director::shared().getWinSize().width));
}

ParticleSystem* ParticleSystem::createSnow() {
    return create<ParticleSystem>(ParticleDefinition::snow(Director::shared().getWinSize().width));
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = owed_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

float ParticleSystem::pick(ParticleDefinition::Spread spread) {
    // Mean 12 and variance 3 give 9 to 15.
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

// The end's mean is compared with the marker before the cut at zero, which would turn -1 into 0. A
// marked end copies the value drawn for the start, so the length stays constant over the
// particle's life.
ParticleSystem::Ramp ParticleSystem::pickLength(ParticleDefinition::Spread start, ParticleDefinition::Spread end) {
    const float first = std::max(pick(start), 0.0f);
    return {first, end.mean == ParticleDefinition::kSameAsStart ? first : std::max(pick(end), 0.0f)};
}

ParticleSystem::Particle ParticleSystem::makeParticle(Point birthplace) {
    const ParticleDefinition& d = definition_;
    // Drawn once, since it serves both as the direction of flight and as the starting angle of the
    // orbit.
    const float angle = toRadians(pick(d.angle));
    const auto channel = [&](size_t index) {
        return Ramp{std::clamp(pick(d.startColor[index]), 0.0f, 1.0f), std::clamp(pick(d.endColor[index]), 0.0f, 1.0f)};
    };
    return {.life = pick(d.life),
            .birthplace = birthplace,
            .position = {pick(d.x), pick(d.y)},
            .size = pickLength(d.startSize, d.endSize),
            .spin = {pick(d.startSpin), pick(d.endSpin)},
            .color = {channel(0), channel(1), channel(2), channel(3)},
            .velocity = direction(angle) * pick(d.speed),
            .radialAcceleration = pick(d.radialAcceleration),
            .tangentialAcceleration = pick(d.tangentialAcceleration),
            .radius = pickLength(d.startRadius, d.endRadius),
            .angle = angle,
            .orbitSpeed = toRadians(pick(d.orbitSpeed))};
}

// At the rate that just keeps the system full.
void ParticleSystem::emit(float dt) {
    // With 600 particles of 2 seconds, 300 fall due each second, or 5 in a step of 1/60 second.
    // Fractions carry over to the next step.
    owed_ += dt * static_cast<float>(definition_.maxParticles) / std::max(definition_.life.mean, kShortestLife);
    const Point birthplace = convertToWorldSpace({});
    for (; owed_ >= 1 && getParticleCount() < definition_.maxParticles; --owed_) {
        particles_.push_back(makeParticle(birthplace));
    }
    // While the system is full the debt would pile up and later come out as a burst, so at most
    // one particle is carried over.
    owed_ = std::min(owed_, 1.0f);
    elapsed_ += dt;
    if (definition_.duration != ParticleDefinition::kForever && elapsed_ > definition_.duration) stopSystem();
}

void ParticleSystem::fly(Particle& particle, float dt) const {
    const float distance = particle.position.length();
    // A particle at the very centre has no outward direction; the zero vector avoids dividing by
    // zero.
    const Point outward = distance > 0 ? particle.position * (1 / distance) : Point{};
    const Point acceleration = definition_.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * dt;
    particle.position = particle.position + particle.velocity * dt;
}

// Computed afresh from the age, so no error builds up over the steps. The minus puts the particle
// opposite its angle: angle 0 and radius 10 give (-10, 0).
void ParticleSystem::orbit(Particle& particle) {
    const float angle = particle.angle + particle.orbitSpeed * particle.age;
    particle.position = direction(angle) * -particle.radius.at(particle.age / particle.life);
}

void ParticleSystem::update(float dt) {
    if (active_) emit(dt);
    for (Particle& particle : particles_) particle.age += dt;
    // The negated comparison also removes a particle whose lifetime is NaN.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
    for (Particle& particle : particles_) {
        definition_.motion == ParticleDefinition::Motion::Orbit ? orbit(particle) : fly(particle, dt);
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_) return;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = particle.size.at(progress);
        // Negated, so a positive spin turns clockwise.
        const Point turn = direction(toRadians(-particle.spin.at(progress)));
        const Affine toEmitter{turn.x, turn.y, -turn.y, turn.x, particle.position.x, particle.position.y};
        // Takes rotation and scale from the emitter as it is now but the translation from the
        // birthplace, which is what leaves particles behind when the emitter moves.
        const Affine asAtBirth{
            toWorld.a, toWorld.b, toWorld.c, toWorld.d, particle.birthplace.x, particle.birthplace.y};
        const auto channel = [&](size_t index) { return toByte(particle.color[index].at(progress)); };
        renderer.drawQuad(*texture_, asAtBirth * toEmitter,
                          {.area = {{-size / 2, -size / 2}, {size, size}},
                           .color = premultiplied({channel(0), channel(1), channel(2)}, channel(3)),
                           .blend = definition_.blend});
    }
}

}  // namespace tavimor::engine
