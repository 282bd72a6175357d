/*
 * Checks particle emitters from the definition file to the quads they draw. Definitions are either
 * parsed from small plist texts or built by `steady`, which leaves out randomness so that counts
 * can be worked out as rate times time. Most tests drive an emitter by hand through `run`; the
 * last one lets the director do it. The fixture resets the engine, points its assets at a scratch
 * directory and fixes the random seed before each test, and undoes the seed and the engine
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "capture.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/random.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/particles.h"

namespace {

// The body is inserted as it is, without escaping, so a test can also pass in broken XML.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

std::string key(const std::string& name, const std::string& valueXml) { return "<key>" + name + "</key>" + valueXml; }

class ParticlesTest : public ::testing::Test {
protected:
    ParticlesTest() {
        // The reset comes first because the asset directory is set on the engine that is used from
        // then on.
        ze::Engine::reset();
        ze::Engine::get().files().setAssetDirectories({dir.path()});
        ze::seedRandom(7);
    }
    ~ParticlesTest() override {
        ze::unseedRandom();
        ze::Engine::reset();
    }
    // An emitter with no randomness: every particle alike, `rate` a second.
    static ze::ParticleDefinition steady(int max, float lifespan, float rate, float duration = -1) {
        ze::ParticleDefinition def;
        def.maxParticles = max;
        def.lifespan = lifespan;
        def.emissionRate = rate;
        // The default of -1 stands for an emitter that goes on until it is stopped.
        def.duration = duration;
        def.speed = 0;
        return def;
    }
    static void run(ze::ParticleSystem& system, float seconds, float dt = 1.0f / 60) {
        // Time is summed in floats, so a run may take one step more than the division suggests.
        // Tests that count births leave room for that or let the pool limit the count.
        for (float t = 0; t < seconds; t += dt) system.update(dt);
    }
    zetest::ScratchDir dir;
};

TEST_F(ParticlesTest, ParsesTheDesignerKeys) {
    // Numbers come both as real and as integer elements. Keys the test checks no field for, such
    // as yCoordFlipped and configName, must not make the parse fail.
    const std::string xml = plist(
        key("maxParticles", "<real>120</real>") + key("duration", "<real>-1.000000</real>") +
        key("particleLifespan", "<real>0.5</real>") + key("particleLifespanVariance", "<real>0.25</real>") +
        key("speed", "<integer>80</integer>") + key("angle", "<real>270</real>") +
        key("angleVariance", "<real>30</real>") + key("gravityx", "<real>5</real>") +
        key("gravityy", "<real>-100</real>") + key("sourcePositionVariancex", "<real>12</real>") +
        key("startParticleSize", "<real>40</real>") + key("finishParticleSize", "<real>4</real>") +
        key("rotationEnd", "<real>360</real>") + key("tangentialAcceleration", "<real>-3</real>") +
        key("startColorRed", "<real>0.25</real>") + key("startColorVarianceAlpha", "<real>0.5</real>") +
        key("finishColorAlpha", "<real>0.125</real>") + key("blendFuncSource", "<integer>770</integer>") +
        key("blendFuncDestination", "<integer>1</integer>") + key("textureFileName", "<string>bubble.png</string>") +
        key("emitterType", "<real>0</real>") + key("textureImageData", "<string>H4sI</string>") +
        key("yCoordFlipped", "<integer>1</integer>") + key("configName", "<string>x</string>"));
    std::string error;
    const auto def = ze::parseParticlePlist(xml, &error);
    ASSERT_TRUE(def) << error;
    EXPECT_EQ(def->maxParticles, 120);
    EXPECT_EQ(def->duration, -1);
    EXPECT_EQ(def->lifespan, 0.5f);
    EXPECT_EQ(def->lifespanVariance, 0.25f);
    EXPECT_EQ(def->speed, 80);
    EXPECT_EQ(def->angle, 270);
    EXPECT_EQ(def->angleVariance, 30);
    EXPECT_EQ(def->gravity, (ze::Vec2{5, -100}));
    // Only the x key is in the text, so y stays 0.
    EXPECT_EQ(def->sourcePositionVariance, (ze::Vec2{12, 0}));
    EXPECT_EQ(def->startSize, 40);
    EXPECT_EQ(def->finishSize, 4);
    EXPECT_EQ(def->rotationEnd, 360);
    EXPECT_EQ(def->tangentialAcceleration, -3);
    EXPECT_EQ(def->startColor[0], 0.25f);
    EXPECT_EQ(def->startColorVariance[3], 0.5f);
    EXPECT_EQ(def->finishColor[3], 0.125f);
    EXPECT_EQ(def->blend, ze::BlendMode::Additive);
    EXPECT_EQ(def->textureFileName, "bubble.png");
    // No emissionRate key was given, so the rate is worked out: 120 particles / 0.5 seconds = 240
    // a second.
    EXPECT_FALSE(def->emissionRate);
    EXPECT_EQ(def->rate(), 240);  // maxParticles / lifespan
}

// In these four pairs the destination decides: 1 gives additive and 771 normal, with either
// source. An emission rate given in the file is used in place of the one worked out from pool and
// lifespan.
TEST_F(ParticlesTest, BlendFactorsAndEmissionRate) {
    const struct {
        int source, destination;
        ze::BlendMode blend;
    } cases[] = {{770, 1, ze::BlendMode::Additive}, {1, 1, ze::BlendMode::Additive},
                 {770, 771, ze::BlendMode::Normal}, {1, 771, ze::BlendMode::Normal}};
    for (const auto& c : cases) {
        const auto def = ze::parseParticlePlist(
            plist(key("blendFuncSource", "<integer>" + std::to_string(c.source) + "</integer>") +
                  key("blendFuncDestination", "<integer>" + std::to_string(c.destination) + "</integer>") +
                  key("emissionRate", "<real>33</real>")),
            nullptr);
        ASSERT_TRUE(def);
        EXPECT_EQ(def->blend, c.blend) << c.source << "/" << c.destination;
        EXPECT_EQ(def->rate(), 33);
    }
}

TEST_F(ParticlesTest, MalformedDefinitionsAreRefusedWithAReason) {
    // The cut at 60 characters falls just after the opening plist tag: 39 for the XML line with
    // its line break and 21 for the tag. Both ends of the pool size are covered too, 0 and
    // 100000000.
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"not XML", "this is not xml"},
        {"cut off", plist(key("speed", "<real>1</real>")).substr(0, 60)},
        {"no plist root", "<dict><key>speed</key><real>1</real></dict>"},
        {"plist without dict", "<plist><array/></plist>"},
        {"key without value", plist("<key>speed</key>")},
        {"value without key", plist("<real>1</real>")},
        {"number that is not one", plist(key("speed", "<real>fast</real>"))},
        {"text where a number belongs", plist(key("angle", "<string>up</string>"))},
        {"no particles", plist(key("maxParticles", "<integer>0</integer>"))},
        {"absurd pool", plist(key("maxParticles", "<integer>100000000</integer>"))},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ze::parseParticlePlist(c.xml, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST_F(ParticlesTest, BadOrMissingFileGivesOneLineAndAVisibleDefaultEmitter) {
    dir.write("broken.plist", plist(key("speed", "<real>fast</real>")));
    for (const char* file : {"broken.plist", "absent.plist"}) {
        SCOPED_TRACE(file);
        // Both recorders are made anew for each file, so the counts below belong to that file
        // alone.
        zetest::LogRecorder log;
        zetest::TraceRecorder trace;
        ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::create(file));
        ASSERT_TRUE(system);
        EXPECT_EQ(system->file(), file);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file), std::string::npos);
        const bool missing = std::string(file) == "absent.plist";
        // A file that exists but cannot be parsed is no missing asset, so only the absent one
        // shows up in the trace.
        EXPECT_EQ(trace.count("asset missing \"" + std::string(file) + "\""), missing ? 1u : 0u);
        EXPECT_TRUE(system->isActive());
        EXPECT_EQ(system->definition().duration, -1);
        run(*system.get(), 0.5f);
        EXPECT_GT(system->particleCount(), 0u);
        ze::DrawList list;
        system->draw(list, ze::Affine::identity(), 255);
        ASSERT_EQ(list.size(), system->particleCount());
        EXPECT_NE(list.commands()[0].texture, nullptr);
        // Screens make their emitters again on every visit: the file is not reported again.
        ze::RefPtr<ze::ParticleSystem> again(ze::ParticleSystem::create(file));
        ASSERT_TRUE(again);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(trace.lines.size(), missing ? 1u : 0u);
    }
}

// Run after the test above in one process, this passes only if absent.plist is reported afresh, so
// the memory of reported files must not outlast the fixture's reset.
TEST_F(ParticlesTest, MissingFileWithoutATraceIsStillOneLine) {
    zetest::LogRecorder log;
    ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::create("absent.plist"));
    ASSERT_TRUE(system);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("absent.plist"), std::string::npos);
}

TEST_F(ParticlesTest, StopLetsLiveParticlesFinish) {
    ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::createWithDefinition(steady(100, 1.0f, 50)));
    run(*system.get(), 0.5f);
    const size_t live = system->particleCount();
    // 50 a second for half a second gives 25; the tolerance covers the step rounding in `run`.
    EXPECT_NEAR(static_cast<double>(live), 25, 2);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // The oldest particle is now about 0.8 seconds old and lives for 1, so the count must not
    // change.
    run(*system.get(), 0.3f);
    EXPECT_EQ(system->particleCount(), live);  // nobody died yet, nobody was born
    // Even the youngest, born just before the stop, is now past its second: 0.3 + 0.75 = 1.05.
    run(*system.get(), 0.75f);
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticlesTest, TimedBurstStopsByItselfAndResetStartsANewOne) {
    // 0.1 seconds at 1000 a second would give 100 particles, but the pool holds 40. After 0.2
    // seconds the burst is over and nobody has reached the lifespan of 0.5.
    ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::createWithDefinition(steady(40, 0.5f, 1000, 0.1f)));
    run(*system.get(), 0.2f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 40u);
    run(*system.get(), 0.5f);
    EXPECT_EQ(system->particleCount(), 0u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // Three frames are enough to fill the pool again (about 50 births for 40 places), and the new
    // burst of 0.1 seconds is still running.
    run(*system.get(), 0.05f);
    EXPECT_EQ(system->particleCount(), 40u);
    // A reset in the middle of a burst clears what was alive.
    system->resetSystem();
    // No update lies between the reset and this check, so the reset itself has to empty the pool.
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticlesTest, ParticleCountNeverExceedsThePool) {
    // Even the shortest step of 0.001 seconds asks for 100 births, five times the pool. The steps
    // of 0.5 and 2 seconds are longer than a whole life of 0.3.
    ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::createWithDefinition(steady(20, 0.3f, 100000)));
    size_t most = 0;
    for (float dt : {0.001f, 0.5f, 2.0f, 0.016f, 0.25f}) {
        for (int i = 0; i < 30; ++i) {
            system->update(dt);
            most = std::max(most, system->particleCount());
        }
    }
    EXPECT_EQ(most, 20u);
    // A full pool does not hoard emissions: after a long stall the count is still the pool.
    system->stopSystem();
    run(*system.get(), 0.4f);
    // 0.4 seconds is longer than a life, so a particle seen here would have been born after the
    // stop.
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticlesTest, DrawsOnePremultipliedQuadPerParticleInTheEmittersSpace) {
    ze::Image white{1, 1, {255, 255, 255, 255}, false};
    ASSERT_TRUE(ze::savePng(white, dir.file("dot.png")));
    ze::ParticleDefinition def = steady(5, 10, 60);
    // Size and colour are the same at start and finish, so the age of the particle does not affect
    // the numbers below.
    def.startSize = def.finishSize = 10;
    const float colour[4] = {1, 0.5f, 0, 0.5f};
    std::copy(colour, colour + 4, def.startColor);
    std::copy(colour, colour + 4, def.finishColor);
    def.blend = ze::BlendMode::Additive;
    def.textureFileName = "dot.png";
    ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::createWithDefinition(def));
    EXPECT_TRUE(system->boundingBox().empty());
    // 0.02 seconds at 60 a second is 1.2 births, so exactly one particle appears.
    system->update(0.02f);
    ASSERT_EQ(system->particleCount(), 1u);

    ze::DrawList list;
    system->draw(list, ze::Affine::translation(100, 200), 128);
    ASSERT_EQ(list.size(), 1u);
    const ze::DrawCommand& cmd = list.commands()[0];
    EXPECT_EQ(cmd.blend, ze::BlendMode::Additive);
    // The pointers are compared, so the emitter has to draw with the very texture the engine's
    // cache hands out for that name.
    EXPECT_EQ(cmd.texture, ze::Engine::get().textures().get("dot.png").get());
    // The particle sits at the emitter's origin, moved to 100,200. Half its size of 10 on each
    // side gives the corners 95,195 and 105,205.
    EXPECT_EQ(cmd.quad.v[0].pos, (ze::Vec2{95, 195}));
    EXPECT_EQ(cmd.quad.v[3].pos, (ze::Vec2{105, 205}));
    // alpha 0.5 at half opacity is 64; colour is multiplied by it.
    const ze::Vertex& v = cmd.quad.v[0];
    EXPECT_EQ(v.a, 64);
    // Red is 1 * 64, green 0.5 * 64 = 32 and blue 0.
    EXPECT_EQ(v.r, 64);
    EXPECT_EQ(v.g, 32);
    EXPECT_EQ(v.b, 0);
}

// Slow particles may take turns to move: each frame only those whose turn it is move,
// by all the time since they last did, so none falls behind by more than a turn.
TEST_F(ParticlesTest, ParticlesTakingTurnsMoveAsFarAndLiveAsLong) {
    // The first frame alone is due about 16 births, so the pool of four fills at once, and the
    // duration of 0.01 seconds is over before the next frame.
    ze::ParticleDefinition def = steady(4, 1.0f, 1000, 0.01f);  // four at once, then no more
    def.speed = 60;  // straight up, 1 unit a frame
    ze::RefPtr<ze::ParticleSystem> everyFrame(ze::ParticleSystem::createWithDefinition(def));
    ze::RefPtr<ze::ParticleSystem> inTurns(ze::ParticleSystem::createWithDefinition(def));
    inTurns->setMoveEvery(2);
    // Takes the quads in drawing order; comparing them by index later relies on that order staying
    // the same while the four live.
    const auto quads = [](ze::ParticleSystem& system) {
        ze::DrawList list;
        system.draw(list, ze::Affine{}, 255);
        std::vector<ze::Quad> out;
        for (const ze::DrawCommand& c : list.commands()) out.push_back(c.quad);
        return out;
    };
    const float dt = 1.0f / 60;
    std::vector<ze::Quad> before;
    // The first frame in which each emitter drew nothing; -1 means it has not happened yet and
    // fails the checks at the end.
    int goneAt[2] = {-1, -1};
    for (int frame = 0; frame < 120; ++frame) {
        everyFrame->update(dt);
        inTurns->update(dt);
        const auto lead = quads(*everyFrame.get()), turns = quads(*inTurns.get());
        if (lead.empty() && goneAt[0] < 0) goneAt[0] = frame;
        if (turns.empty() && goneAt[1] < 0) goneAt[1] = frame;
        if (lead.size() != 4 || turns.size() != 4) continue;  // dying
        int moved = 0;
        for (size_t i = 0; i < turns.size(); ++i) {
            // One turn behind is one frame of movement, 60 / 60 = 1 unit; the extra 0.01 is for
            // float rounding.
            EXPECT_NEAR(turns[i].v[0].pos.y, lead[i].v[0].pos.y, 1.01f) << "frame " << frame << ": one turn behind at most";
            // Any changed byte of the quad counts as a move. The first frame has nothing to
            // compare with, so `before` is still empty then.
            if (!before.empty() && std::memcmp(&turns[i], &before[i], sizeof(ze::Quad)) != 0) ++moved;
        }
        if (!before.empty()) {
            // With a turn every 2 frames, 4 / 2 = 2 particles move in each frame.
            EXPECT_EQ(moved, 2) << "frame " << frame << ": half of them moved";
        }
        before = turns;
    }
    // A life of 1 second is 60 frames of 1/60; float sums may shift the end by one.
    EXPECT_NEAR(goneAt[0], 60, 1) << "gone after their second of life";
    EXPECT_NEAR(goneAt[1], goneAt[0], 1) << "taking turns, within a frame of it";
}

TEST_F(ParticlesTest, EmissionStartsWhenTheEmitterEntersTheStage) {
    ze::Director& director = ze::Engine::get().director();
    ze::Scene* scene = ze::Scene::create();
    director.runWithScene(scene);
    ze::RefPtr<ze::ParticleSystem> system(ze::ParticleSystem::createWithDefinition(steady(50, 5, 10)));
    // The emitter is not in the scene yet, so a full second of ticks must not reach it.
    for (int i = 0; i < 60; ++i) director.tick(1.0 / 60);
    EXPECT_EQ(system->particleCount(), 0u);
    scene->addChild(system.get());
    for (int i = 0; i < 60; ++i) director.tick(1.0 / 60);
    // Only the second after addChild counts: 10 births. A lifespan of 5 seconds and a pool of 50
    // keep deaths and the limit out of it.
    EXPECT_NEAR(static_cast<double>(system->particleCount()), 10, 1);
}

}  // namespace
