/*
 * Builds emitters from property lists or ready-made configs, then simulates and draws their
 * particles. A file is read into a ParticleConfig, its picture is looked up, and init() copies
 * both into the node. After onEnter() has scheduled it, update() ages and moves the living
 * particles, emits new ones through emit(), and may remove the node at the end; draw() turns the
 * survivors into one batch of triangles. The particle list, active_ and toEmit_ tie these steps
 * together: stopSystem() ends emission but leaves the list alone, while resetSystem() clears it
 * and starts over.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/store/PropertyList.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "ParticleSystem";
// An end size of this value keeps the start size.
constexpr float kKeepStartSize = -1;
constexpr float kForever = -1;

float number(const Value& root, const char* key)
{
    return root[key].asFloat();
}

// Reads up to `n` space-separated numbers; missing ones stay 0.
void numbers(const Value& root, const char* key, float* out, int n)
{
    std::istringstream in(root[key].asString());
    for (int i = 0; i < n; ++i) {
        out[i] = 0;
        // Once a read fails the stream stays failed, so everything after it becomes 0 too: "1 x 3"
        // read as three numbers gives 1, 0, 0.
        if (!(in >> out[i])) out[i] = 0;
    }
}

Point pointOf(const Value& root, const char* key)
{
    float v[2];
    numbers(root, key, v, 2);
    return {v[0], v[1]};
}

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

bool ParticleSystem::parseConfig(const Value& root, ParticleConfig& c, std::string& error)
{
    if (!root.isDictionary()) {
        error = "not a dictionary";
        return false;
    }
    // These keys are checked before anything is written, so a failed parse leaves the config as it
    // was and names the first key missing.
    for (const char* key : {"picture", "maxParticles", "lifespan"})
        if (!root.contains(key)) {
            error = std::string("missing key \"") + key + "\"";
            return false;
        }
    c.picture = root["picture"].asString();
    // The count is later cast to size_t for reserve and resize, where a negative number would
    // become a huge one.
    c.maxParticles = std::max(0, root["maxParticles"].asInt());
    c.lifespan = number(root, "lifespan");
    c.lifespanVariance = number(root, "lifespanVariance");
    c.duration = number(root, "duration");
    // Without a rate, one is chosen that replaces particles as fast as they die: 100 particles
    // living 2 seconds give 50 per second. The lifespan test avoids a division by zero.
    c.emissionRate = root.contains("emissionRate") ? number(root, "emissionRate")
                     : c.lifespan > 0              ? c.maxParticles / c.lifespan
                                                   : 0;
    c.angle = number(root, "angle");
    c.angleVariance = number(root, "angleVariance");
    c.speed = number(root, "speed");
    c.speedVariance = number(root, "speedVariance");
    c.gravity = pointOf(root, "gravity");
    c.positionVariance = pointOf(root, "positionVariance");
    c.emitterRadius = pointOf(root, "emitterRadius");
    c.startSize = number(root, "startSize");
    c.startSizeVariance = number(root, "startSizeVariance");
    c.endSize = root.contains("endSize") ? number(root, "endSize") : kKeepStartSize;
    c.endSizeVariance = number(root, "endSizeVariance");
    c.startSpin = number(root, "startSpin");
    c.startSpinVariance = number(root, "startSpinVariance");
    c.endSpin = number(root, "endSpin");
    c.endSpinVariance = number(root, "endSpinVariance");
    numbers(root, "startColor", c.startColor, 4);
    numbers(root, "startColorVariance", c.startColorVariance, 4);
    numbers(root, "endColor", c.endColor, 4);
    numbers(root, "endColorVariance", c.endColorVariance, 4);
    c.additive = root["additive"].asBool();
    c.autoRemove = root["autoRemove"].asBool();
    return true;
}

Ptr<ParticleSystem> ParticleSystem::create(const std::string& plistName)
{
    std::string path = Director::instance().files().fullPath(plistName);
    if (path.empty()) {
        reportMissing("particle", plistName);
        return nullptr;
    }
    PropertyListResult read = PropertyList::readFile(path);
    ParticleConfig config;
    std::string error = read.error;
    // Parsing runs only after a successful read, so `error` holds either the read error or the
    // parse error.
    if (!read.ok() || !parseConfig(read.value, config, error)) {
        logLine(kLogTag, plistName + ": " + error);
        reportMissing("particle", plistName);
        return nullptr;
    }
    const SpriteFrame* picture = SpriteFrameCache::shared().pictureFrame(config.picture);
    if (!picture) return nullptr;  // reported by the cache
    Ptr<ParticleSystem> system = createWithConfig(config, *picture);
    // init() named the system after its picture; from here describe() gives the particle file
    // instead.
    if (system) system->name_ = plistName;
    return system;
}

Ptr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config, const SpriteFrame& picture)
{
    return makeObject<ParticleSystem>(config, picture);
}

bool ParticleSystem::init(const ParticleConfig& config, const SpriteFrame& picture)
{
    config_ = config;
    picture_ = picture;
    name_ = config.picture;
    setAnchorPoint({0.5f, 0.5f});
    // Room for the full count up front keeps emit() from reallocating, unless setTotalParticles()
    // raises the limit later.
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
    return true;
}

void ParticleSystem::setTotalParticles(int n)
{
    config_.maxParticles = std::max(0, n);
    if (particleCount() > config_.maxParticles) {
        // New particles are appended and dead ones are removed without reordering, so cutting the
        // tail drops the youngest.
        particles_.resize(static_cast<size_t>(config_.maxParticles));
        noteChange();
    }
}

void ParticleSystem::stopSystem()
{
    active_ = false;
    toEmit_ = 0;
}

void ParticleSystem::resetSystem()
{
    // Only particles that vanish alter the picture here; update() notes the change when new ones
    // are due.
    if (!particles_.empty()) noteChange();
    particles_.clear();
    active_ = true;
    burstDone_ = false;
    elapsed_ = 0;
    toEmit_ = 0;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    // update() runs only for nodes that have scheduled it, so asking on entry lets the emitter
    // start by itself.
    scheduleUpdate();
}

void ParticleSystem::emit()
{
    // The order of the draws below matters: with a repeatable random source, adding, dropping or
    // moving one changes every value after it. Braced Point{} lists evaluate x before y, which a
    // function call would not guarantee. A ring start uses one extra draw, and a kept start size
    // uses one fewer.
    RandomSource& r = Director::instance().random();
    const ParticleConfig& c = config_;
    Particle p;
    p.life = c.lifespan + c.lifespanVariance * r.nextSigned();
    if (p.life <= 0) return;
    p.position = position() + Point{c.positionVariance.x * r.nextSigned(), c.positionVariance.y * r.nextSigned()};
    float angle = (c.angle + c.angleVariance * r.nextSigned()) * std::numbers::pi_v<float> / 180;
    if (c.emitterRadius.x != 0 || c.emitterRadius.y != 0) {
        // A ring: start somewhere on the ellipse and fly outwards from there.
        float around = r.nextUnit() * 2 * std::numbers::pi_v<float>;
        p.position = p.position + Point{c.emitterRadius.x * std::cos(around), c.emitterRadius.y * std::sin(around)};
        // With radii (20, 10) and `around` at a quarter turn, the particle starts 10 points above
        // the centre, and a configured angle of 0 sends it straight up.
        angle += around;
    }
    float speed = c.speed + c.speedVariance * r.nextSigned();
    p.velocity = Point{std::cos(angle), std::sin(angle)} * speed;
    p.startSize = std::max(0.0f, c.startSize + c.startSizeVariance * r.nextSigned());
    // The kept size is the one just drawn, variance included, so such a particle holds its own
    // size for life.
    p.endSize =
        c.endSize == kKeepStartSize ? p.startSize : std::max(0.0f, c.endSize + c.endSizeVariance * r.nextSigned());
    p.startSpin = c.startSpin + c.startSpinVariance * r.nextSigned();
    p.endSpin = c.endSpin + c.endSpinVariance * r.nextSigned();
    for (int i = 0; i < 4; ++i) {
        // Both ends are clamped, so each blend between them also stays within 0..1 and draw() can
        // convert the colour channels to bytes without overflow.
        p.startColor[i] = clamp01(c.startColor[i] + c.startColorVariance[i] * r.nextSigned());
        p.endColor[i] = clamp01(c.endColor[i] + c.endColorVariance[i] * r.nextSigned());
    }
    particles_.push_back(p);
}

// Ageing comes before emission, so a newborn is first drawn at its starting point with age 0. The
// change is noted before the dead are dropped, so the frame in which the last particle disappears
// is redrawn as well.
void ParticleSystem::update(float dt)
{
    // Particles on show move: the picture changes while any is alive or about to be born.
    if (!particles_.empty() || active_) noteChange();
    // Age and move the particles out, dropping the dead.
    for (Particle& p : particles_) {
        p.age += dt;
        // Gravity changes the velocity first, and the move then uses the new velocity; swapping
        // the two lines would alter every path slightly.
        p.velocity = p.velocity + config_.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles_.end());

    if (active_) {
        if (config_.duration == 0) {
            // A burst: every particle at once, then emission is over.
            if (!burstDone_)
                while (particleCount() < config_.maxParticles) emit();
            burstDone_ = true;
            active_ = false;
        } else {
            elapsed_ += dt;
            if (config_.emissionRate > 0 && particleCount() < config_.maxParticles) {
                // Fractions carry over between frames: at 30 per second and a dt of 1/60, each
                // frame adds 0.5, so one particle appears every second frame.
                toEmit_ += static_cast<double>(dt) * config_.emissionRate;
                while (toEmit_ >= 1 && particleCount() < config_.maxParticles) {
                    emit();
                    toEmit_ -= 1;
                }
                // A full system does not save up particles for later.
                if (particleCount() >= config_.maxParticles) toEmit_ = std::min(toEmit_, 1.0);
            }
            // Tested after emitting, so the frame that reaches the duration still gives out its
            // particles.
            if (config_.duration != kForever && elapsed_ >= config_.duration) stopSystem();
        }
    }

    // Kept last because leaving the parent may release the final reference to this node; no member
    // may be touched afterwards.
    if (!active_ && particles_.empty() && config_.autoRemove && parent()) removeFromParent(true);
}

void ParticleSystem::draw(Canvas& canvas, const Transform& world, const DrawState& state)
{
    if (particles_.empty() || !picture_.isValid()) return;
    // Particles are in the parent's space: undo this node's own transform.
    Transform parentWorld = world * nodeToParentTransform().inverse();
    Size tex = picture_.textureSizePixels;
    // Texture coordinates are fractions of the whole texture: a frame from pixel 32 to 64 in a
    // texture 128 wide spans 0.25 to 0.5.
    float u0 = tex.width > 0 ? picture_.sourcePixels.minX() / tex.width : 0;
    float u1 = tex.width > 0 ? picture_.sourcePixels.maxX() / tex.width : 1;
    float v0 = tex.height > 0 ? picture_.sourcePixels.minY() / tex.height : 0;  // top
    float v1 = tex.height > 0 ? picture_.sourcePixels.maxY() / tex.height : 1;  // bottom
    std::vector<Vertex> v;
    v.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        // Age as a fraction of life drives size, spin and colour alike: at age 1 of 4, a size
        // going from 10 to 30 is 15.
        float t = p.life > 0 ? std::min(1.0f, p.age / p.life) : 1;
        float size = p.startSize + (p.endSize - p.startSize) * t;
        if (size <= 0) continue;
        float spin = (p.startSpin + (p.endSpin - p.startSpin) * t) * std::numbers::pi_v<float> / 180;
        float col[4];
        for (int i = 0; i < 4; ++i) col[i] = p.startColor[i] + (p.endColor[i] - p.startColor[i]) * t;
        Color4 c{static_cast<uint8_t>(col[0] * state.tint.r + 0.5f), static_cast<uint8_t>(col[1] * state.tint.g + 0.5f),
                 static_cast<uint8_t>(col[2] * state.tint.b + 0.5f),
                 static_cast<uint8_t>(clamp01(col[3] * state.opacity) * 255 + 0.5f)};
        if (c.a == 0) continue;
        float h = size / 2, cs = std::cos(spin), sn = std::sin(spin);
        // Spin is clockwise, like node rotation.
        auto corner = [&](float x, float y) {
            // At a spin of 90 degrees the offset (0, h) becomes (h, 0): up turns to the right,
            // which is clockwise with y pointing up.
            return parentWorld.apply(p.position + Point{x * cs + y * sn, -x * sn + y * cs});
        };
        // v counts down from the top of the texture, so the lower corners take v1 and the upper
        // ones v0.
        Vertex ll{corner(-h, -h), c, {u0, v1}}, lr{corner(h, -h), c, {u1, v1}};
        Vertex ul{corner(-h, h), c, {u0, v0}}, ur{corner(h, h), c, {u1, v0}};
        v.insert(v.end(), {ll, lr, ur, ll, ur, ul});
    }
    // One call is enough because all particles share a texture and blend mode; the oldest come
    // first in the list.
    if (!v.empty()) canvas.drawTriangles(v, picture_.texture, config_.additive);
}

}  // namespace engine
