#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// What a particle file describes (docs/formats.md). Sizes and speeds in points, angles in
// degrees, colours 0..1.
struct ParticleConfig {
    std::string picture;
    int maxParticles = 0;
    float duration = 0;  // seconds of emission; -1 for ever; 0: one burst of maxParticles at the start
    float emissionRate = 0;
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Point gravity, positionVariance;
    // When not zero, particles start on the ellipse of these radii around the emitter and the
    // angle is measured from the outward direction there (0: straight out).
    Point emitterRadius;
    float startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    float startColor[4] = {0, 0, 0, 0}, startColorVariance[4] = {0, 0, 0, 0};
    float endColor[4] = {0, 0, 0, 0}, endColorVariance[4] = {0, 0, 0, 0};
    bool additive = false;
    bool autoRemove = false;
};

// An emitter of textured particles. Particles live in the emitter's parent's space: moving the
// emitter moves where new particles start, while those already out stay where they are.
// Random draws come from the director's random source. With autoRemove the node leaves its
// parent once emission has ended and the last particle has died.
class ParticleSystem : public Node {
public:
    // From a particle file found through the file search; null (reported) when the file or its
    // picture is missing or the file lacks a required key.
    static Ptr<ParticleSystem> create(const std::string& plistName);
    static Ptr<ParticleSystem> createWithConfig(const ParticleConfig& config, const SpriteFrame& picture);
    bool init(const ParticleConfig& config, const SpriteFrame& picture);
    std::string kind() const override { return "ParticleSystem"; }
    std::string describe() const override { return name_; }

    // Reads a particle file's dictionary; false with `error` set when a required key is missing.
    static bool parseConfig(const Value& root, ParticleConfig& config, std::string& error);

    const ParticleConfig& config() const { return config_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    bool isActive() const { return active_; }
    void setTotalParticles(int n);
    int totalParticles() const { return config_.maxParticles; }
    void setDuration(float seconds) { config_.duration = seconds; }
    void setAutoRemoveOnFinish(bool v) { config_.autoRemove = v; }
    bool isAutoRemoveOnFinish() const { return config_.autoRemove; }
    // Stops emitting; the particles out keep flying until they die.
    void stopSystem();
    // Drops every particle and emits afresh.
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;
    void draw(Canvas& canvas, const Transform& world, const DrawState& state) override;

protected:
    void addPictures(PictureUses& into) const override
    {
        if (picture_.isValid()) into.add(picture_.texture, picture_.sourcePixels);
    }

private:
    struct Particle {
        Point position;  // in the parent's space
        Point velocity;
        float age = 0, life = 1;
        float startSize = 0, endSize = 0;
        float startSpin = 0, endSpin = 0;
        float startColor[4], endColor[4];
    };
    void emit();

    ParticleConfig config_;
    SpriteFrame picture_;
    std::string name_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    double toEmit_ = 0;  // particles owed by the emission rate
    bool active_ = true;
    bool burstDone_ = false;
};

}  // namespace engine
