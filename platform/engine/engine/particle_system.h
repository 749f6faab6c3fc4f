// Particle systems from property-list files or presets; headless, emission is simulated by count and time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/plist.h"
#include "engine/texture.h"

namespace eng {

// While active, particles are emitted at the emission rate (carrying fractions of a particle over to the
// next frame) until the total is reached; the system is active for its first `duration` seconds, or for
// ever when the duration is -1 (any negative value). Every particle lives exactly `life` seconds (the
// variance is kept as a property only): one emitted in a frame starts ageing with the next frame, so a
// particle emitted at time T dies on the frame that reaches T + life. An auto-remove system removes itself
// from its parent, with clean-up, on the frame on which it is inactive and holds no particle. The
// simulation runs in a per-frame update scheduled while the node is running.
class ParticleSystem : public Node {
public:
    enum class PositionType { Free, Relative, Grouped };
    static constexpr float kDurationInfinity = -1.f;
    // An end size of -1 keeps each particle at its start size.
    static constexpr float kStartSizeEqualToEndSize = -1.f;

    // Null (and logged) when the file is missing, malformed or has no particles.
    static ParticleSystem* create(std::string_view plistFile);
    // An empty configuration of n particles: endless, life 1 s, emission n per second, size 0, white.
    static ParticleSystem* createWithTotalParticles(int totalParticles);
    using Node::init;
    bool init(std::string_view plistFile);
    bool init(int totalParticles);
    // Definition files are parsed once and kept until the file lookups are forgotten
    // (FileUtils::setContentRoot, purgeCachedEntries); this drops them at once.
    static void purgeDefinitionCache();
    // Applies a particle definition; `directory` is where its texture file is looked for first.
    bool initWithDictionary(const PlistDict& dict, std::string_view directory);
    const char* typeName() const override { return "ParticleSystem"; }

    // --- Configuration ---
    void setTotalParticles(int total);
    int getTotalParticles() const { return totalParticles_; }
    // Particles per second.
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getEmissionRate() const { return emissionRate_; }
    // Seconds.
    void setLife(float life) { life_ = life; }
    float getLife() const { return life_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getLifeVar() const { return lifeVar_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    // Points.
    void setStartSize(float s) { startSize_ = s; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float s) { endSize_ = s; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setTexture(Texture2D* texture) { texture_.reset(texture); }
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // --- Simulation ---
    // Ends emission at once; the living particles run out their lives.
    void stopSystem();
    // Starts over: no particles, active, time 0.
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return int(particles_.size()); }
    // Remaining life of each living particle, in seconds (drawing reads their ages).
    const std::vector<double>& getParticleLives() const { return particles_; }
    // Seconds of emission so far.
    double getElapsed() const { return elapsed_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    ~ParticleSystem() override = default;

private:
    int totalParticles_ = 0;
    float emissionRate_ = 0.f;
    float life_ = 0.f;
    float lifeVar_ = 0.f;
    float duration_ = kDurationInfinity;
    float startSize_ = 0.f;
    float startSizeVar_ = 0.f;
    float endSize_ = kStartSizeEqualToEndSize;
    float endSizeVar_ = 0.f;
    Color4F startColor_;
    Color4F startColorVar_{0.f, 0.f, 0.f, 0.f};
    Color4F endColor_;
    Color4F endColorVar_{0.f, 0.f, 0.f, 0.f};
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();

    bool active_ = true;
    double elapsed_ = 0.0;
    double credit_ = 0.0;             // particles owed by the emission rate, fractions carried over
    std::vector<double> particles_;   // remaining life of each living particle, seconds
};

// The quad-drawn system the game creates; headless it is the same simulation.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(std::string_view plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int totalParticles);
    const char* typeName() const override { return "ParticleSystemQuad"; }

protected:
    ~ParticleSystemQuad() override = default;
};

// The sun preset: an endless, additive glow. Defaults: 350 particles, life 1 +- 0.5 s, emission total / life
// per second, start size 30 +- 10, end size equal to the start, start colour (0.76, 0.25, 0.12, 1) +- 0,
// end colour (0, 0, 0, 1), free positions.
class ParticleSun : public ParticleSystemQuad {
public:
    static ParticleSun* create();
    static ParticleSun* createWithTotalParticles(int totalParticles);
    bool init(int totalParticles);
    const char* typeName() const override { return "ParticleSun"; }

protected:
    ~ParticleSun() override = default;
};

}  // namespace eng
