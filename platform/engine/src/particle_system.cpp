// ParticleSystem: definitions from property lists, presets and the count-and-time emission model.
#include "engine/particle_system.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace eng {

namespace {

// Fractions of a particle or a second this close to a whole count as reached (float frame times).
constexpr double kSlack = 1e-9;

float number(const PlistDict& dict, std::string_view key, float fallback) {
    auto it = dict.find(key);
    return it == dict.end() ? fallback : it->second.asFloat();
}

// Each channel falls back by itself: a file that gives only startColorRed as 0.5 keeps the
// fallback's green, blue and alpha.
Color4F colour(const PlistDict& dict, const std::string& prefix, const Color4F& fallback) {
    return {number(dict, prefix + "Red", fallback.r), number(dict, prefix + "Green", fallback.g),
            number(dict, prefix + "Blue", fallback.b), number(dict, prefix + "Alpha", fallback.a)};
}

// Parsed definitions by file name: a burst makes many systems from one file. Only files that parsed are kept,
// and all are dropped once the file lookups are forgotten.
struct DefinitionCache {
    // Together with std::equal_to<> this lets find() take a string_view, so a cache hit builds no
    // std::string. The standard guarantees that a string and a view of the same text hash alike.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    unsigned long long generation = 0;
    // The dictionaries are shared and const: a caller still reading one keeps it alive when the
    // map is cleared under it.
    std::unordered_map<std::string, std::shared_ptr<const PlistDict>, NameHash, std::equal_to<>> byName;
};

DefinitionCache& definitions() {
    static DefinitionCache* cache = new DefinitionCache();  // never destroyed: systems may outlive statics
    return *cache;
}

// Returns null when the file cannot be read or parsed. The generation is compared before the
// lookup, so an entry parsed from earlier content is never handed out.
std::shared_ptr<const PlistDict> loadDefinition(std::string_view file) {
    DefinitionCache& cache = definitions();
    const unsigned long long generation = FileUtils::instance().getContentGeneration();
    if (cache.generation != generation) {
        cache.byName.clear();
        cache.generation = generation;
    }
    if (const auto it = cache.byName.find(file); it != cache.byName.end()) return it->second;
    std::optional<PlistDict> dict = loadPlistFile(file);
    // A failure leaves no entry, so the next request for the same name tries the file again.
    if (!dict) return nullptr;
    auto parsed = std::make_shared<const PlistDict>(std::move(*dict));
    cache.byName.emplace(std::string(file), parsed);
    return parsed;
}

// The slash is kept so a file name can be appended directly: "fx/fire.plist" gives "fx/", while
// "fire.plist" gives an empty string.
std::string directoryOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view plistFile) {
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int totalParticles) {
    return createAutoreleased<ParticleSystem>(totalParticles);
}

bool ParticleSystem::init(std::string_view plistFile) {
    const std::shared_ptr<const PlistDict> dict = loadDefinition(plistFile);
    if (!dict) {
        // A string_view need not end in a zero byte, so the length is passed along with the
        // pointer.
        log("### ParticleSystem: cannot read \"%.*s\" ###", int(plistFile.size()), plistFile.data());
        return false;
    }
    if (!initWithDictionary(*dict, directoryOf(plistFile))) {
        log("### ParticleSystem: \"%.*s\" defines no particles ###", int(plistFile.size()), plistFile.data());
        return false;
    }
    return true;
}

bool ParticleSystem::init(int totalParticles) {
    if (totalParticles <= 0) {
        log("### ParticleSystem: total particles must be positive, got %d ###", totalParticles);
        return false;
    }
    totalParticles_ = totalParticles;
    life_ = 1.f;
    // With a life of one second, a rate equal to the total fills the system in about a second and
    // then replaces particles as they expire.
    emissionRate_ = float(totalParticles);
    return true;
}

// Returns false before touching a member when maxParticles is missing or below 1; the cast cuts
// 0.9 down to 0. Other missing keys take the defaults given here.
bool ParticleSystem::initWithDictionary(const PlistDict& dict, std::string_view directory) {
    const int total = int(number(dict, "maxParticles", 0.f));
    if (total <= 0) return false;
    totalParticles_ = total;
    duration_ = number(dict, "duration", kDurationInfinity);
    // Read before the emission rate, whose default depends on it: 100 particles living 2 seconds
    // give 50 a second. A life of zero gives a default rate of zero, which avoids the division and
    // emits nothing.
    life_ = number(dict, "particleLifespan", 0.f);
    lifeVar_ = number(dict, "particleLifespanVariance", 0.f);
    // Files from the particle designer give no rate: the engine derives one that keeps the total alive.
    emissionRate_ = number(dict, "emissionRate", life_ > 0.f ? float(total) / life_ : 0.f);
    startSize_ = number(dict, "startParticleSize", 0.f);
    startSizeVar_ = number(dict, "startParticleSizeVariance", 0.f);
    endSize_ = number(dict, "finishParticleSize", kStartSizeEqualToEndSize);
    endSizeVar_ = number(dict, "finishParticleSizeVariance", 0.f);
    startColor_ = colour(dict, "startColor", {1.f, 1.f, 1.f, 1.f});
    startColorVar_ = colour(dict, "startColorVariance", {0.f, 0.f, 0.f, 0.f});
    endColor_ = colour(dict, "finishColor", {1.f, 1.f, 1.f, 1.f});
    endColorVar_ = colour(dict, "finishColorVariance", {0.f, 0.f, 0.f, 0.f});
    blend_ = {uint32_t(number(dict, "blendFuncSource", float(GL_ONE))),
              uint32_t(number(dict, "blendFuncDestination", float(GL_ONE_MINUS_SRC_ALPHA)))};
    // A missing key and any number other than 1 or 2 end up as Free.
    switch (int(number(dict, "positionType", 0.f))) {
        case 1: positionType_ = PositionType::Relative; break;
        case 2: positionType_ = PositionType::Grouped; break;
        default: positionType_ = PositionType::Free; break;
    }

    auto textureName = dict.find("textureFileName");
    if (textureName != dict.end() && !textureName->second.asString().empty()) {
        const std::string name = textureName->second.asString();
        // Beside the definition first, then as a content name of its own.
        const std::string beside = std::string(directory) + name;
        FileUtils& files = FileUtils::instance();
        // When neither place has the file, the plain name is chosen, and the check below then
        // fails for it.
        const std::string path = !directory.empty() && files.isFileExist(beside) ? beside : name;
        if (files.isFileExist(path)) {
            texture_.reset(TextureCache::instance().addImage(path));
        } else if (dict.find("textureImageData") == dict.end()) {
            // Embedded picture data is not decoded headless; only a texture missing altogether is reported.
            log("### ParticleSystem: texture \"%s\" not found ###", name.c_str());
        }
    }
    // A missing texture does not fail the call; the counting in update() works without one.
    return true;
}

// Zero is accepted here, though init() refuses it, and simply blocks emission. The emission rate
// is left as it was.
void ParticleSystem::setTotalParticles(int total) {
    if (total < 0) {
        log("### ParticleSystem: total particles must not be negative, got %d ###", total);
        return;
    }
    totalParticles_ = total;
    // Only shrinks, cutting from the end, where update() appends the newest particles. Growing
    // this way would add entries with no time left.
    if (particles_.size() > size_t(total)) particles_.resize(size_t(total));
}

// Ends emission only. Particles already alive keep counting down in update() until they expire.
void ParticleSystem::stopSystem() {
    active_ = false;
    credit_ = 0.0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    // Without this a system with a finite duration would stop again in its next update.
    elapsed_ = 0.0;
    credit_ = 0.0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Each entry of particles_ is the number of seconds that particle has left. The order is ageing,
// emission, then the duration clock, so slots freed in this step can be refilled in it and new
// particles start with their full life.
void ParticleSystem::update(float dt) {
    // A negative frame time counts as zero, so particles never gain life and the clock never runs
    // back.
    const double step = std::max(0.0, double(dt));
    for (double& left : particles_) left -= step;
    std::erase_if(particles_, [](double left) { return left <= kSlack; });

    if (active_) {
        const size_t total = size_t(totalParticles_);
        // A full system earns no credit, so long full stretches do not build up a burst for later.
        if (emissionRate_ > 0.f && particles_.size() < total) {
            // Credit carries fractions between frames: at 350 a second, a step of 0.01 earns 3.5,
            // which emits three particles and leaves 0.5 for the next frame.
            credit_ += step * double(emissionRate_);
            while (particles_.size() < total && credit_ >= 1.0 - kSlack) {
                particles_.push_back(double(life_));
                credit_ -= 1.0;
            }
        }
        elapsed_ += step;
        // Checked after emission, so a duration of zero still emits for one update. A negative
        // duration never ends by itself.
        if (duration_ >= 0.f && elapsed_ >= double(duration_) - kSlack) stopSystem();
    }

    // Kept last because leaving the parent may release the final reference to this system. A
    // stopped system waits here until its last particle has expired.
    if (!active_ && particles_.empty() && autoRemove_ && getParent() != nullptr) removeFromParentAndCleanup(true);
}

// Systems already set up are unaffected, as they copied their values out; the next load parses its
// file again.
void ParticleSystem::purgeDefinitionCache() { definitions().byName.clear(); }

ParticleSystemQuad* ParticleSystemQuad::create(std::string_view plistFile) {
    return createAutoreleased<ParticleSystemQuad>(plistFile);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int totalParticles) {
    return createAutoreleased<ParticleSystemQuad>(totalParticles);
}

ParticleSun* ParticleSun::create() { return createWithTotalParticles(350); }

ParticleSun* ParticleSun::createWithTotalParticles(int totalParticles) {
    return createAutoreleased<ParticleSun>(totalParticles);
}

bool ParticleSun::init(int totalParticles) {
    if (!ParticleSystemQuad::init(totalParticles)) return false;
    setDuration(kDurationInfinity);
    setLife(1.f);
    setLifeVar(0.5f);
    // Must follow setLife(), since the rate is derived from it: 350 particles over a life of 1
    // second give 350 a second.
    setEmissionRate(float(totalParticles) / getLife());
    setStartSize(30.f);
    setStartSizeVar(10.f);
    setEndSize(kStartSizeEqualToEndSize);
    setStartColor({0.76f, 0.25f, 0.12f, 1.f});
    setStartColorVar({0.f, 0.f, 0.f, 0.f});
    // Black adds nothing under additive blending, so particles fade out by colour while alpha
    // stays at 1.
    setEndColor({0.f, 0.f, 0.f, 1.f});
    setEndColorVar({0.f, 0.f, 0.f, 0.f});
    setBlendFunc(BlendFunc::additive());
    setPositionType(PositionType::Free);
    return true;
}

}  // namespace eng
