/*
 * Turns XML property-list definitions into particle emitters, then runs and draws them. Loading
 * goes from text to a dictionary of typed values, then through DictReader into a
 * ParticleDefinition, whose defaults stand for absent keys. A file that cannot be used gives way
 * to a built-in sparkle, so a bad definition alone does not fail init. The emitter keeps a pool
 * sized once at initialisation, with its live particles in the first count_ slots. Each update
 * emits first, then ages, moves or removes particles, and draw makes one quad for each live one.
 */
#include "engine/core/scene/particles.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/app/engine.h"
#include "engine/core/base/bounded_file.h"
#include "engine/core/base/log.h"
#include "engine/core/base/random.h"
#include "engine/core/render/texture.h"
#include "engine/core/services/pack_check.h"

namespace ze {
namespace {

// Keeps a broken definition from asking for an absurd particle pool.
constexpr int kMaxParticlesLimit = 10000;
// A designer's definition is a few kilobytes; a larger file is refused from its size, unread.
constexpr uint64_t kMaxDefinitionBytes = 1u << 20;
constexpr float kPi = 3.14159265358979f;

// GL blend factors as particle designers store them.
constexpr int kGlOne = 1;
constexpr int kGlSrcAlpha = 770;

// A plist value: the number, or the text of a <string>.
struct PlistValue {
    // False for strings and for kinds that are not read, which is how a numeric lookup tells a
    // wrong type from a real 0.
    bool isNumber = false;
    double number = 0;
    std::string text;
};
using PlistDict = std::unordered_map<std::string, PlistValue>;

// Returns nothing only for a <real> or <integer> whose text is not one finite number. A boolean
// becomes 1 or 0, so it also satisfies a numeric key.
std::optional<PlistValue> readValue(const tinyxml2::XMLElement& element) {
    const std::string kind = element.Name();
    // GetText gives null for an empty element, and a std::string must not be built from null.
    const char* raw = element.GetText();
    const std::string text = raw ? raw : "";
    if (kind == "true" || kind == "false") return PlistValue{true, kind == "true" ? 1.0 : 0.0, {}};
    if (kind == "string") return PlistValue{false, 0, text};
    if (kind == "real" || kind == "integer") {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
        // The empty check is needed because strtod on "" stops at the terminator and returns 0,
        // which would pass as a number. Trailing text such as "12px" leaves end on the p and is
        // refused; "nan" and an overflowing "1e999" parse but are not finite.
        if (text.empty() || !end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
        return PlistValue{true, v, {}};
    }
    // Other plist kinds (<data>, <array>, <dict>) carry nothing an emitter reads.
    return PlistValue{false, 0, {}};
}

// Walks the children of the top <dict> as key and value pairs. The result holds its own copies of
// the strings, so it outlives the XML document, which is local here. The reason is written only on
// failure.
std::optional<PlistDict> readDict(const std::string& xml, std::string& reason) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        reason = std::string("not well-formed XML (") + doc.ErrorStr() + ")";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    // A document can parse and still have no root element, so the null test must come before
    // Name().
    if (!root || std::string(root->Name()) != "plist" || !dict) {
        reason = "no <plist><dict> at the top";
        return std::nullopt;
    }
    PlistDict out;
    for (const auto* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::string(e->Name()) != "key") {
            reason = std::string("<") + e->Name() + "> where a <key> belongs";
            return std::nullopt;
        }
        const char* key = e->GetText();
        const tinyxml2::XMLElement* valueElement = e->NextSiblingElement();
        if (!key || !valueElement) {
            reason = std::string("key ") + (key ? key : "(empty)") + " has no value";
            return std::nullopt;
        }
        auto value = readValue(*valueElement);
        if (!value) {
            reason = std::string("key ") + key + " has a value that is not a number";
            return std::nullopt;
        }
        // A key that occurs twice keeps its last value.
        out[key] = *value;
        // Steps onto the value, so that the loop's own advance lands on the next <key>. Without
        // this the value would be taken for a key and refused.
        e = valueElement;
    }
    return out;
}

// Reads the numeric keys into a definition; a key that is present but not a number is an error.
class DictReader {
public:
    // Both references are kept, so the dictionary and the reason string must outlive the reader.
    DictReader(const PlistDict& dict, std::string& reason) : dict_(dict), reason_(reason) {}

    // An absent key leaves the target as it was, which is how the defaults in ParticleDefinition
    // survive. A wrong type also leaves it, but marks the whole read as failed.
    void number(const char* key, float& target) {
        const auto it = dict_.find(key);
        if (it == dict_.end()) return;
        if (!it->second.isNumber) {
            fail(std::string("key ") + key + " is not a number");
            return;
        }
        target = static_cast<float>(it->second.number);
    }
    // Goes through number() to share its checks, starting from the current value so that an absent
    // key changes nothing. Fractions round to the nearest integer, halves away from zero: 30.5
    // becomes 31.
    void integer(const char* key, int& target) {
        float v = static_cast<float>(target);
        number(key, v);
        target = static_cast<int>(std::lround(v));
    }
    // Unlike number(), a wrong type is no error here: a numeric value is ignored and the target
    // stays.
    void text(const char* key, std::string& target) {
        const auto it = dict_.find(key);
        if (it != dict_.end() && !it->second.isNumber) target = it->second.text;
    }
    [[nodiscard]] bool has(const char* key) const { return dict_.count(key) != 0; }
    [[nodiscard]] bool ok() const { return ok_; }
    void fail(std::string why) {
        // Only the first failure is kept. Callers read on after an error and test ok() once at the
        // end, so later failures must not replace the reason.
        if (ok_) reason_ = std::move(why);
        ok_ = false;
    }

private:
    const PlistDict& dict_;
    std::string& reason_;
    bool ok_ = true;
};

// The name tables share one order, red, green, blue, alpha, which is also the index order of the
// colour arrays. draw relies on index 3 being alpha.
void readColors(DictReader& r, ParticleDefinition& def) {
    static const char* const kStart[] = {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha"};
    static const char* const kStartVar[] = {"startColorVarianceRed", "startColorVarianceGreen",
                                            "startColorVarianceBlue", "startColorVarianceAlpha"};
    static const char* const kFinish[] = {"finishColorRed", "finishColorGreen", "finishColorBlue",
                                          "finishColorAlpha"};
    static const char* const kFinishVar[] = {"finishColorVarianceRed", "finishColorVarianceGreen",
                                             "finishColorVarianceBlue", "finishColorVarianceAlpha"};
    for (int i = 0; i < 4; ++i) {
        r.number(kStart[i], def.startColor[i]);
        r.number(kStartVar[i], def.startColorVariance[i]);
        r.number(kFinish[i], def.finishColor[i]);
        r.number(kFinishVar[i], def.finishColorVariance[i]);
    }
}

void readMotion(DictReader& r, ParticleDefinition& def) {
    r.number("duration", def.duration);
    r.number("particleLifespan", def.lifespan);
    r.number("particleLifespanVariance", def.lifespanVariance);
    r.number("speed", def.speed);
    r.number("speedVariance", def.speedVariance);
    r.number("angle", def.angle);
    r.number("angleVariance", def.angleVariance);
    r.number("gravityx", def.gravity.x);
    r.number("gravityy", def.gravity.y);
    r.number("sourcePositionVariancex", def.sourcePositionVariance.x);
    r.number("sourcePositionVariancey", def.sourcePositionVariance.y);
    r.number("radialAcceleration", def.radialAcceleration);
    r.number("radialAccelVariance", def.radialAccelVariance);
    r.number("tangentialAcceleration", def.tangentialAcceleration);
    r.number("tangentialAccelVariance", def.tangentialAccelVariance);
}

void readLooks(DictReader& r, ParticleDefinition& def) {
    r.number("startParticleSize", def.startSize);
    r.number("startParticleSizeVariance", def.startSizeVariance);
    r.number("finishParticleSize", def.finishSize);
    r.number("finishParticleSizeVariance", def.finishSizeVariance);
    r.number("rotationStart", def.rotationStart);
    r.number("rotationStartVariance", def.rotationStartVariance);
    r.number("rotationEnd", def.rotationEnd);
    r.number("rotationEndVariance", def.rotationEndVariance);
    readColors(r, def);
    // These defaults apply when the file has no blend keys, and they give Normal.
    int source = kGlSrcAlpha, destination = 771;
    r.integer("blendFuncSource", source);
    r.integer("blendFuncDestination", destination);
    // Only two pairs count as additive: destination 1 with source 770 or with source 1. Every
    // other pair, such as 1 and 771, draws as Normal.
    def.blend = destination == kGlOne && (source == kGlSrcAlpha || source == kGlOne) ? BlendMode::Additive
                                                                                  : BlendMode::Normal;
    r.text("textureFileName", def.textureFileName);
}

// A number in [-1, 1] for the variances.
float randomMinus1To1() { return static_cast<float>(effectRandom32()) / 2147483647.5f - 1.0f; }

// Used on colour shares both when a particle is born and when it is drawn, so variance cannot push
// a channel out of range.
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A small, soft, endless sparkle: what a broken or missing definition shows.
ParticleDefinition defaultSparkle() {
    ParticleDefinition def;
    def.maxParticles = 30;
    def.duration = -1;
    def.lifespan = 0.8f;
    def.lifespanVariance = 0.3f;
    def.speed = 30;
    def.speedVariance = 15;
    def.angle = 90;
    // A variance of 180 either side of 90 covers the full circle, so sparkles leave in all
    // directions.
    def.angleVariance = 180;
    def.startSize = 12;
    def.startSizeVariance = 4;
    def.finishSize = 2;
    const float start[4] = {1, 0.95f, 0.7f, 1}, startVar[4] = {0, 0.05f, 0.3f, 0}, finish[4] = {1, 1, 1, 0};
    std::copy(start, start + 4, def.startColor);
    std::copy(startVar, startVar + 4, def.startColorVariance);
    std::copy(finish, finish + 4, def.finishColor);
    def.blend = BlendMode::Additive;
    return def;
}

// A round dot fading to its edge, for emitters without a texture of their own.
std::shared_ptr<Texture> softDot() {
    // A weak pointer shares one texture among the emitters alive now without keeping it for ever.
    // Once the last holder lets go, the next call builds it again.
    static std::weak_ptr<Texture> shared;
    if (auto alive = shared.lock()) return alive;
    constexpr int kSide = 32;
    Image image;
    image.width = image.height = kSide;
    // Four bytes a pixel: 32 * 32 * 4 = 4096.
    image.pixels.resize(size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps pixel centres to -1..1 across the image; the half pixel keeps the dot
            // symmetric. Pixel 0 gives -0.96875 and pixel 31 gives 0.96875.
            const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
            const float fall = clamp01(1 - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = image.at(x, y);
            p[0] = p[1] = p[2] = 255;
            // Squaring softens the falloff. At pixel (15, 15) the distance is about 0.044, fall is
            // 0.956 and alpha is 233; at a corner the distance is about 1.37, so fall clamps to 0
            // and the pixel is clear.
            p[3] = static_cast<uint8_t>(std::lround(fall * fall * 255));
        }
    }
    auto texture = std::make_shared<Texture>("<soft dot>", std::move(image));
    shared = texture;
    return texture;
}

// Rounds half away from zero, as std::lround does for these non-negative values,
// without its library call: four a particle, thousands a frame. A float's fraction
// is exact, so the comparison decides as lround would.
uint8_t toByte(float unit) {
    // The clamp keeps the result within a byte. A unit of 1 gives exactly 255 with no fraction, so
    // the rounding step cannot carry it to 256; 0.5 gives 127.5 and rounds to 128.
    const float v = clamp01(unit) * 255;
    const int whole = static_cast<int>(v);
    return static_cast<uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace

float ParticleDefinition::rate() const {
    // A negative rate counts as not given and falls back to the derived one, but an explicit 0 is
    // honoured and emits nothing.
    if (emissionRate && *emissionRate >= 0) return *emissionRate;
    // At this rate the pool just about fills: 30 particles living 0.8 seconds need 37.5 a second.
    // A lifespan of 0 or less would make the division meaningless, so the whole pool is spread
    // over one second.
    return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : static_cast<float>(maxParticles);
}

// The error pointer may be null, and it is written only on failure.
std::optional<ParticleDefinition> parseParticlePlist(const std::string& xml, std::string* error) {
    std::string reason;
    const auto dict = readDict(xml, reason);
    if (!dict) {
        if (error) *error = reason;
        return std::nullopt;
    }
    ParticleDefinition def;
    DictReader r(*dict, reason);
    r.integer("maxParticles", def.maxParticles);
    readMotion(r, def);
    readLooks(r, def);
    // The optional is set only when the key exists, so that rate() can tell "absent" from 0. If
    // the value is of the wrong type, the 0 stored here is discarded with the whole definition
    // below.
    if (r.has("emissionRate")) {
        float rate = 0;
        r.number("emissionRate", rate);
        def.emissionRate = rate;
    }
    // Checked before any pool is allocated. A file outside the range is refused, whereas
    // initWithDefinition clamps a definition handed to it directly.
    if (r.ok() && (def.maxParticles < 1 || def.maxParticles > kMaxParticlesLimit)) {
        r.fail("maxParticles " + std::to_string(def.maxParticles) + " is outside 1.." +
               std::to_string(kMaxParticlesLimit));
    }
    if (!r.ok()) {
        if (error) *error = reason;
        return std::nullopt;
    }
    return def;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& def) {
    auto* system = new ParticleSystem();
    // The caller gets either null or an initialised system that has already been passed to
    // autorelease.
    if (!system->initWithDefinition(def)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

// Each way of failing fills problem and leaves def empty; the sparkle then takes its place. The
// return value therefore reports only whether the node itself could be initialised.
bool ParticleSystem::init(const std::string& plistFile) {
    FileLocator& files = Engine::get().files();
    const auto asset = files.find(plistFile);
    std::optional<ParticleDefinition> def;
    std::string problem;  // why the default sparkle shows instead, if it does
    const std::string quotedName = "\"" + plistFile + "\"";
    if (!asset) {
        problem = quotedName + " not found in the asset directories";
    } else if (const PackFile file = readPackFile(*asset, kMaxDefinitionBytes); file.status != PackFile::Status::Read) {
        const bool damaged = file.status == PackFile::Status::Damaged;
        problem = file.status == PackFile::Status::TooLarge
                      ? quotedName + " is " + byteCount(file.size) + ", larger than the " +
                            byteCount(kMaxDefinitionBytes) + " a definition may be"
                      : quotedName + (damaged ? " is damaged (" + file.problem + ")" : " " + file.problem);
        if (damaged && trace::enabled()) pack::reportDamage(plistFile, asset->location(), file.problem);
    } else {
        // The file variable from the condition above is still in scope in this branch, and its
        // status is Read.
        std::string error;
        def = parseParticlePlist(file.bytes, &error);
        if (!def) problem = quotedName + " is malformed (" + error + ")";
    }
    // Screens make their emitters anew on every visit: a bad file is reported once.
    if (!problem.empty() && files.firstReportOf(plistFile)) {
        if (!asset && trace::enabled()) reportMissingAsset(plistFile);
        notice("particle definition %s; showing a default sparkle", problem.c_str());
    }
    const bool ok = initWithDefinition(def ? *def : defaultSparkle());
    // Kept even when the sparkle is showing, so describeFile still names the file that was asked
    // for.
    file_ = plistFile;
    return ok;
}

bool ParticleSystem::initWithDefinition(const ParticleDefinition& def) {
    if (!Node::init()) return false;
    def_ = def;
    // Must come before the pool is sized, and it also bounds the derived rate, which reads
    // def_.maxParticles.
    def_.maxParticles = std::clamp(def_.maxParticles, 1, kMaxParticlesLimit);
    // Allocates every slot up front. Emission then only fills slots, so the vector does not grow
    // while update holds a reference into it.
    particles_.assign(size_t(def_.maxParticles), Particle{});
    if (!def_.textureFileName.empty()) texture_ = Engine::get().textures().get(def_.textureFileName);
    // Covers both a definition without a texture name and a lookup that gave no texture.
    if (!texture_) texture_ = softDot();
    setContentSize(Size{0, 0});
    resetSystem();
    return true;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    // Drops the partial interval, so no leftover time counts towards a later particle.
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // The old slots need no clearing, because emitOne writes every field of a slot before it
    // becomes visible.
    count_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Emission and motion happen only in update, so an active system stands still until it enters
    // and is scheduled.
    scheduleUpdate();
}

// The caller must have checked that count_ is below the pool size; there is no test here. Each
// property is its base plus its variance times a random number in -1..1.
void ParticleSystem::emitOne() {
    Particle& p = particles_[count_++];
    const ParticleDefinition& d = def_;
    p.timeToLive = std::max(0.0f, d.lifespan + d.lifespanVariance * randomMinus1To1());
    // The rates of change below divide by this, so a lifetime of 0 must not reach them. timeToLive
    // itself stays 0, and such a particle is removed on its first turn.
    const float life = std::max(p.timeToLive, 1e-4f);
    p.startPos = Vec2{};
    p.pos = Vec2{d.sourcePositionVariance.x * randomMinus1To1(), d.sourcePositionVariance.y * randomMinus1To1()};
    for (int i = 0; i < 4; ++i) {
        // Both ends are clamped before the rate is taken, so the fade runs between two valid
        // colours.
        const float start = clamp01(d.startColor[i] + d.startColorVariance[i] * randomMinus1To1());
        const float finish = clamp01(d.finishColor[i] + d.finishColorVariance[i] * randomMinus1To1());
        p.color[i] = start;
        p.deltaColor[i] = (finish - start) / life;
    }
    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * randomMinus1To1());
    // A finish size of -1 means "keep the start size".
    const float finishSize =
        d.finishSize < 0 ? p.size : std::max(0.0f, d.finishSize + d.finishSizeVariance * randomMinus1To1());
    // Change per second: from 12 to 2 over 0.8 seconds is -12.5.
    p.deltaSize = (finishSize - p.size) / life;
    p.rotation = d.rotationStart + d.rotationStartVariance * randomMinus1To1();
    const float endRotation = d.rotationEnd + d.rotationEndVariance * randomMinus1To1();
    p.deltaRotation = (endRotation - p.rotation) / life;
    // Degrees to radians; 90 gives a cosine near 0 and a sine of 1, which is straight up.
    const float angle = (d.angle + d.angleVariance * randomMinus1To1()) * kPi / 180;
    const float speed = d.speed + d.speedVariance * randomMinus1To1();
    p.dir = Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = d.radialAcceleration + d.radialAccelVariance * randomMinus1To1();
    p.tangentialAccel = d.tangentialAcceleration + d.tangentialAccelVariance * randomMinus1To1();
    p.unmoved = 0;
    // Successive births take successive turns, so with moveEvery_ at 3 they get 0, 1, 2, 0 and the
    // work is spread evenly over the frames.
    p.turn = born_++ % uint32_t(moveEvery_);
}

void ParticleSystem::update(float dt) {
    if (dt <= 0) return;
    if (active_) {
        const float rate = def_.rate();
        if (rate > 0) {
            const float interval = 1 / rate;
            // Time is saved up until it covers a whole interval. At 37.5 a second the interval is
            // about 0.0267 seconds: a first frame of 0.0167 emits nothing, the second brings the
            // counter to 0.0333, emits one and leaves 0.0067.
            emitCounter_ += dt;
            while (count_ < particles_.size() && emitCounter_ >= interval) {
                emitOne();
                emitCounter_ -= interval;
            }
            // A full pool does not save up particles for a later burst.
            emitCounter_ = std::min(emitCounter_, interval);
        }
        elapsed_ += dt;
        // Tested after emission, so the frame that reaches the duration still emits; a duration of
        // 0 gives one such frame. Negative durations never stop. Live particles are left to
        // finish.
        if (def_.duration >= 0 && elapsed_ >= def_.duration) stopSystem();
    }
    const uint32_t turn = frame_++ % uint32_t(moveEvery_);
    size_t i = 0;
    while (i < count_) {
        Particle& p = particles_[i];
        // Added on skipped frames too, so a particle that waits for its turn loses no time: with
        // moveEvery_ at 3 and frames of 1/60 second it moves by 0.05 seconds at once.
        p.unmoved += dt;
        // The modulo is taken again because setMoveEvery may have lowered the count since birth. A
        // turn of 3 given out under 4 becomes 1 under 2; without this it would never come up.
        if (p.turn % uint32_t(moveEvery_) != turn) {
            ++i;
            continue;
        }
        // Uses the whole time since the last move, not dt, or particles moved less often would
        // live longer.
        p.timeToLive -= p.unmoved;
        if (p.timeToLive <= 0) {
            // Fills the hole with the last live particle, which keeps the live ones contiguous at
            // the cost of their order. The index stays put, because the particle moved here has
            // not been handled this frame.
            p = particles_[--count_];
            continue;
        }
        advance(p, p.unmoved);
        p.unmoved = 0;
        ++i;
    }
}

// Changes one particle by dt seconds. The caller has already taken the time off its life and
// resets unmoved afterwards.
void ParticleSystem::advance(Particle& p, float dt) const {
    Vec2 accel = def_.gravity;
    if (p.radialAccel != 0 || p.tangentialAccel != 0) {  // none of the game's emitters has either
        Vec2 radial;
        const float distance = p.pos.length();
        // At the emitter's centre there is no outward direction; skipping the division leaves only
        // gravity there.
        if (distance > 0) radial = p.pos * (1 / distance);
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        accel = radial * p.radialAccel + tangential * p.tangentialAccel + def_.gravity;
    }
    // Velocity changes before position, so the new speed already counts in this step: from rest,
    // an acceleration of -100 over 0.1 seconds gives a speed of -10 and a move of -1.
    p.dir = p.dir + accel * dt;
    p.pos = p.pos + p.dir * dt;
    for (int c = 0; c < 4; ++c) p.color[c] += p.deltaColor[c] * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::draw(DrawList& out, const Affine& world, uint8_t displayedOpacity) {
    const float opacity = displayedOpacity / 255.0f;
    DrawCommand cmd;
    // The texture, blend mode and z order are the same for all particles, so one command is set up
    // here and only its quad changes in the loop.
    cmd.texture = texture_.get();
    cmd.blend = def_.blend;
    cmd.globalZ = globalZOrder();
    for (size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        const float half = p.size / 2;
        // Clockwise rotation, as nodes rotate on screen.
        float c = 1, s = 0;
        if (p.rotation != 0) {
            const float rad = p.rotation * kPi / 180;
            c = std::cos(rad), s = std::sin(rad);
        }
        // Rotates an offset about the particle's centre, then applies the node's transform. At 90
        // degrees c is 0 and s is 1, so the offset (1, 0) becomes (0, -1): right turns to down,
        // which is clockwise. Positions are local to the node, so live particles follow when it
        // moves.
        const auto corner = [&](float x, float y) {
            return world.apply(Vec2{p.pos.x + x * c + y * s, p.pos.y - x * s + y * c});
        };
        const float a = clamp01(p.color[3]) * opacity;
        // The colour is multiplied by alpha here, so fading dims all four channels together: white
        // at an alpha of 0.5 gives 128 in each.
        const uint8_t r = toByte(p.color[0] * a), g = toByte(p.color[1] * a), b = toByte(p.color[2] * a),
                      alpha = toByte(a);
        Quad& q = cmd.quad;
        // Corners go lower left, lower right, upper left, upper right. The second texture
        // coordinate runs against y: 1 at the bottom and 0 at the top.
        q.v[0] = Vertex{corner(-half, -half), 0, 1, r, g, b, alpha};
        q.v[1] = Vertex{corner(half, -half), 1, 1, r, g, b, alpha};
        q.v[2] = Vertex{corner(-half, half), 0, 0, r, g, b, alpha};
        q.v[3] = Vertex{corner(half, half), 1, 0, r, g, b, alpha};
        out.add(cmd);
    }
}

}  // namespace ze
