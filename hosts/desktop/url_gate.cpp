#include "hosts/desktop/url_gate.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/base/random.h"
#include "hosts/desktop/shade.h"

namespace desktop {
namespace {

// The sums the pictures "host_gate_q1.png" ... ask for, in their order, and the
// numbers drawn as buttons ("host_gate_11.png" ...).
constexpr std::array<int, 4> kSums = {12, 14, 13, 15};
constexpr int kLowest = 11, kHighest = 16;

constexpr ze::Vec2 kQuestionAt{384, 300};
constexpr float kButtonsY = 170;
constexpr float kButtonStep = 130;

int below(int n) { return int(ze::random32() % uint32_t(n)); }

}  // namespace

UrlGate* UrlGate::create(std::string address, Opener open) {
    return ze::createAutoreleased<UrlGate>(std::move(address), std::move(open));
}

bool UrlGate::init(std::string address, Opener open) {
    address_ = std::move(address);
    open_ = std::move(open);
    setTag(kTag);
    addChild(Shade::create());
    if (!addQuestion() || !addButtons()) return false;
    listen();
    ze::notice("grown-ups: answer the sum on the screen to open %s", address_.c_str());
    return true;
}

bool UrlGate::addQuestion() {
    const int which = below(int(kSums.size()));
    answer_ = kSums[size_t(which)];
    char file[32];
    std::snprintf(file, sizeof file, "host_gate_q%d.png", which + 1);
    question_ = ze::Sprite::create(file);
    if (!question_) return false;
    question_->setPosition(kQuestionAt);
    addChild(question_);
    return true;
}

// The answer and three other numbers, shuffled: where the answer sits changes each time.
bool UrlGate::addButtons() {
    std::vector<int> others;
    for (int n = kLowest; n <= kHighest; ++n) {
        if (n != answer_) others.push_back(n);
    }
    numbers_[0] = answer_;
    for (int i = 1; i < kButtons; ++i) {
        const int pick = below(int(others.size()));
        numbers_[size_t(i)] = others[size_t(pick)];
        others.erase(others.begin() + pick);
    }
    for (int i = kButtons - 1; i > 0; --i) std::swap(numbers_[size_t(i)], numbers_[size_t(below(i + 1))]);

    for (int i = 0; i < kButtons; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "host_gate_%d.png", numbers_[size_t(i)]);
        ze::Sprite* b = ze::Sprite::create(file);
        if (!b) return false;
        b->setPosition(384 + (float(i) - 1.5f) * kButtonStep, kButtonsY);
        b->setScale(0.6f);
        b->runAction(ze::act::seq(ze::act::delay(0.05f * float(i)), ze::act::easeBackOut(ze::act::scaleTo(0.25f, 1.0f))));
        addChild(b);
        buttons_[size_t(i)] = b;
    }
    return true;
}

// Claims every touch: the game behind hears none while the gate stands.
void UrlGate::listen() {
    ze::TouchOneByOneHandlers handlers;
    handlers.began = [](ze::Touch&) { return true; };
    handlers.ended = [this](ze::Touch& touch) { tapped(touch.location()); };
    handlers.cancelled = [](ze::Touch&) {};
    ze::EventDispatcher& events = ze::Engine::get().director().eventDispatcher();
    events.addTouchOneByOne(this, std::move(handlers), true);
    ze::KeyHandlers keys;
    keys.released = [this](ze::KeyCode key) {
        if (key == ze::KeyCode::Back) close();
    };
    events.addKeyboard(this, std::move(keys), true);
}

void UrlGate::tapped(ze::Vec2 worldPoint) {
    const ze::Vec2 p = convertToNodeSpace(worldPoint);
    if (question_->boundingBox().containsPoint(p)) return;  // reading the question
    for (int i = 0; i < kButtons; ++i) {
        if (buttons_[size_t(i)]->boundingBox().containsPoint(p) && numbers_[size_t(i)] == answer_) {
            Opener open = open_;
            const std::string address = address_;
            close();
            open(address);
            return;
        }
    }
    close();
}

void UrlGate::close() { removeFromParent(); }

}  // namespace desktop
