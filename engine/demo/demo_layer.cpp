/*
 * Builds a one-layer demonstration scene that exercises sprites, actions, particles, timers,
 * touches and keys, logging events as they happen. scene() puts a DemoLayer into a new Scene, and
 * init() fills that layer, then hooks up input and timers. Two sprites are kept as members because
 * later callbacks use them: touches move follower_, and the repeating timer changes the opacity of
 * sun_. Positions suit an area of 768 by 1024, and z orders run from -10 for the sky to 10 for the
 * follower.
 */
#include "engine/demo/demo_layer.h"

#include <string_view>

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "engine/demo/demo_art.h"

namespace ze {
namespace {

// Gravity pulls against the launch: a spark sent straight up at 90 slows by 60 a second, so after
// 1.4 s it still climbs at 90 - 84 = 6.
ParticleDefinition sparkles() {
    ParticleDefinition def;
    def.maxParticles = 120;
    def.lifespan = 1.4f;
    def.lifespanVariance = 0.4f;
    def.speed = 90;
    def.speedVariance = 30;
    def.angle = 90;
    def.angleVariance = 40;
    def.gravity = {0, -60};
    def.sourcePositionVariance = {30, 6};
    def.startSize = 18;
    def.startSizeVariance = 8;
    def.finishSize = 4;
    def.rotationEnd = 180;
    def.startColor[0] = 1, def.startColor[1] = 0.85f, def.startColor[2] = 0.3f, def.startColor[3] = 1;
    def.startColorVariance[0] = 0.2f, def.startColorVariance[1] = 0.4f, def.startColorVariance[2] = 0.6f;
    // The final alpha of 0 lets a spark fade away instead of vanishing at full strength.
    def.finishColor[0] = 1, def.finishColor[1] = 0.4f, def.finishColor[2] = 0.8f, def.finishColor[3] = 0;
    return def;
}

}  // namespace

Scene* DemoLayer::scene() {
    Scene* scene = Scene::create();
    DemoLayer* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

DemoLayer* DemoLayer::create() { return createAutoreleased<DemoLayer>(); }

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    // Must run before the timers are set, since it creates sun_, which the repeating timer uses
    // without a null check.
    addScenery();
    addBalloon();
    addSparkles();

    // Created before listenToTouches(), because onTouch() uses follower_ unchecked.
    follower_ = Sprite::createWithTexture(demo_art::heart());
    follower_->setPosition(384, 520);
    addChild(follower_, 10);
    listenToTouches();
    setKeyboardEnabled(true);

    scheduleOnce([] { debugLog("demo: one-shot timer fired"); }, 1.0f, "hello");
    // Odd firings dim the sun to 200 and even ones restore 255, so a full cycle takes 3 s.
    schedule([this] {
        ++repeats_;
        sun_->setOpacity(repeats_ % 2 ? 200 : 255);
        debugLog("demo: repeat %d", repeats_);
    }, 1.5f, "repeat");
    return true;
}

void DemoLayer::addScenery() {
    Sprite* sky = Sprite::createWithTexture(demo_art::sky());
    sky->setPosition(384, 512);
    // The factors are 48 across and 8 up, which make a 16 by 128 picture cover 768 by 1024.
    sky->setScale(768.0f / 16, 1024.0f / 128);
    addChild(sky, -10);

    sun_ = Sprite::createWithTexture(demo_art::sun());
    sun_->setPosition(620, 880);
    // The zero-length turn back to 0 gives the next round a full 360 degrees to cover; without it
    // the sun would already stand at its target.
    sun_->runAction(act::repeatForever(act::seq(act::rotateTo(6, 360), act::rotateTo(0, 0))));
    addChild(sun_, -5);

    Sprite* cloud = Sprite::createWithTexture(demo_art::cloud());
    cloud->setPosition(180, 800);
    // The two moves cancel out, so the cloud does not drift away over many rounds.
    cloud->runAction(act::repeatForever(act::seq(act::moveBy(4, {120, 0}), act::moveBy(4, {-120, 0}))));
    addChild(cloud, -4);

    Sprite* hill = Sprite::createWithTexture(demo_art::hill());
    // Anchored at its bottom middle, the hill stands on y = 0 and scaling grows it upwards only.
    hill->setAnchorPoint({0.5f, 0});
    hill->setPosition(384, 0);
    hill->setScale(4.0f, 3.2f);
    addChild(hill, -3);

    for (int i = 0; i < 4; ++i) {
        Sprite* flower = Sprite::createWithTexture(demo_art::flower(i));
        // Gives x = 130, 300, 470, 640 with y alternating between 120 and 160.
        flower->setPosition(130.0f + 170 * i, 120.0f + 40 * (i % 2));
        flower->runAction(act::repeatForever(act::seq(act::scaleTo(0.6f, 1.15f), act::scaleTo(0.6f, 1.0f))));
        addChild(flower, -2);
    }
}

void DemoLayer::addBalloon() {
    Sprite* balloon = Sprite::createWithTexture(demo_art::balloon());
    balloon->setPosition(160, 300);
    // Steps run one after another: the log line comes after 1.5 + 0.5 + 0.5 = 2.5 s, and the fade
    // ends at 3.5 s.
    balloon->runAction(act::seq(act::moveTo(1.5f, {160, 620}), act::easeBackOut(act::scaleTo(0.5f, 1.3f)),
                                act::rotateTo(0.5f, 15), act::call([] { debugLog("demo: balloon sequence done"); }),
                                act::fadeTo(1.0f, 160)));
    addChild(balloon, 1);
}

void DemoLayer::addSparkles() {
    ParticleSystem* emitter = ParticleSystem::createWithDefinition(sparkles());
    if (!emitter) return;
    emitter->setPosition(384, 320);
    addChild(emitter, 5);
}

void DemoLayer::listenToTouches() {
    TouchesHandlers handlers;
    // The handlers hold a bare this, so they are valid only while the layer lives.
    handlers.began = [this](const std::vector<Touch*>& t) { onTouch("began", t); };
    handlers.moved = [this](const std::vector<Touch*>& t) { onTouch("moved", t); };
    handlers.ended = [this](const std::vector<Touch*>& t) { onTouch("ended", t); };
    Engine::get().director().eventDispatcher().addTouchAllAtOnce(this, std::move(handlers));
}

void DemoLayer::onTouch(const char* phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    // With several touches in one event, the follower goes to the last in the list.
    const Vec2 p = touches.back()->location();
    debugLog("touch %s x=%g y=%g", phase, p.x, p.y);
    follower_->setPosition(p);
    // Compared as text, since comparing two char pointers would compare addresses.
    if (std::string_view(phase) == "ended") follower_->runAction(act::seq(act::scaleTo(0.1f, 1.3f), act::scaleTo(0.15f, 1.0f)));
}

void DemoLayer::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) debugLog("demo: back key");
}

}  // namespace ze
