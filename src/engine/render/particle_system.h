#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/render/particle_definition.h"
#include "engine/scene/node.h"

namespace tavimor::engine {

// Emits and moves particles while it is on the stage. A particle stays where it was emitted
// when the emitter moves on.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleDefinition definition);

    // Autoreleased and emitting. Null when the file or its image cannot be loaded.
    static ParticleSystem* createFromFile(std::string_view file);
    // As wide as the window; they show once given a texture.
    static ParticleSystem* createRain();
    static ParticleSystem* createSnow();

    void setTexture(Texture* texture) { texture_ = texture; }
    Texture* getTexture() const { return texture_.get(); }

    // Ends the emission; living particles run their course.
    void stopSystem() { active_ = false; }
    // Starts afresh, without particles.
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    // A value that goes evenly from start to end over a particle's life.
    struct Ramp {
        float start;
        float end;

        float at(float progress) const { return interpolate(start, end, progress); }
    };

    struct Particle {
        float age = 0;
        float life;
        Point birthplace;  // the emitter's origin in the world at that time
        Point position;
        Ramp size, spin;
        std::array<Ramp, 4> color;
        Point velocity;
        float radialAcceleration, tangentialAcceleration;
        Ramp radius;
        float angle, orbitSpeed;  // radians
    };

    float pick(ParticleDefinition::Spread spread);
    Ramp pickLength(ParticleDefinition::Spread start, ParticleDefinition::Spread end);
    Particle makeParticle(Point birthplace);
    void emit(float dt);
    void fly(Particle& particle, float dt) const;
    static void orbit(Particle& particle);

    ParticleDefinition definition_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float elapsed_ = 0;
    float owed_ = 0;  // particles due but not yet emitted
    bool active_ = true;
};

}  // namespace tavimor::engine
