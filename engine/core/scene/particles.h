#pragma once
// Particle emitters from XML property-list definitions (.plist). A missing or
// malformed definition is reported in one line and gives a visible default emitter.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/render/draw_list.h"
#include "engine/core/scene/node.h"

namespace ze {

class Texture;

struct ParticleDefinition {
    int maxParticles = 100;
    float duration = -1;  // seconds of emission; -1 endless
    float lifespan = 1, lifespanVariance = 0;
    float speed = 50, speedVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, 0 = right, 90 = up
    Vec2 gravity;
    Vec2 sourcePositionVariance;
    float startSize = 16, startSizeVariance = 0, finishSize = 16, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    float radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0, tangentialAccelVariance = 0;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float finishColor[4] = {1, 1, 1, 0}, finishColorVariance[4] = {0, 0, 0, 0};
    BlendMode blend = BlendMode::Normal;
    std::string textureFileName;
    // Particles emitted per second; maxParticles / lifespan unless the file says otherwise.
    std::optional<float> emissionRate;

    [[nodiscard]] float rate() const;
};

// Parses a definition; nothing (and a reason) when the XML or its keys are broken.
[[nodiscard]] std::optional<ParticleDefinition> parseParticlePlist(const std::string& xml, std::string* error);

class ParticleSystem : public Node {
public:
    // Starts emitting at once.
    [[nodiscard]] static ParticleSystem* create(const std::string& plistFile);
    [[nodiscard]] static ParticleSystem* createWithDefinition(const ParticleDefinition& def);
    [[nodiscard]] bool init(const std::string& plistFile);
    [[nodiscard]] bool initWithDefinition(const ParticleDefinition& def);

    // No new particles; live ones finish their lives.
    void stopSystem();
    // A fresh burst: clears live particles and starts emitting again from time 0.
    void resetSystem();
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] size_t particleCount() const { return count_; }
    [[nodiscard]] const ParticleDefinition& definition() const { return def_; }
    [[nodiscard]] const std::string& file() const { return file_; }
    // Each particle moves on one frame in `frames` (by the time since its last move),
    // the particles taking turns: for slow, soft particles whose motion no one could
    // tell from moving every frame, it makes fewer of them change on any one frame.
    void setMoveEvery(int frames) { moveEvery_ = std::max(frames, 1); }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& out, const Affine& world, uint8_t displayedOpacity) override;
    [[nodiscard]] std::string describeKind() const override { return "particles"; }
    [[nodiscard]] std::string describeFile() const override { return file_; }

private:
    struct Particle {
        Vec2 pos, startPos, dir;
        float radialAccel, tangentialAccel;
        float size, deltaSize, rotation, deltaRotation;
        float color[4], deltaColor[4];
        float timeToLive;
        float unmoved = 0;  // seconds since it last moved
        uint32_t turn = 0;  // which of the moveEvery_ frames it moves on
    };
    void advance(Particle& p, float dt) const;
    void emitOne();
    ParticleDefinition def_;
    std::string file_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;  // fixed capacity: maxParticles
    size_t count_ = 0;
    bool active_ = false;
    float elapsed_ = 0, emitCounter_ = 0;
    int moveEvery_ = 1;
    uint32_t frame_ = 0, born_ = 0;
};

}  // namespace ze
