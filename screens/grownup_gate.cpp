/*
 * Asks a sum and compares each typed digit with the answer at once. init builds the question,
 * slots and keys and only then listens, since the tap handler uses all of them unchecked. From
 * there a tap leads to typeDigit or close, and both end in leave before a callback runs. typed_
 * counts the right digits so far and is also the place of the next one.
 */
#include "screens/grownup_gate.h"

#include <cstdio>

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/random.h"

namespace screens {
namespace {

// The sums the pictures "host_gate_q1.png" ... ask for, in their order.
constexpr std::array<int, 4> kSums = {12, 14, 13, 15};

constexpr ze::Vec2 kQuestionAt{384, 440};
constexpr float kSlotsY = 320;
constexpr float kSlotStep = 110;
// The keypad: 1 to 5 in the upper row, 6 to 9 and 0 in the lower, like a phone's.
constexpr float kKeyStep = 120;
constexpr std::array<float, 2> kKeyRowsY = {200, 80};

int below(int n) { return int(ze::random32() % uint32_t(n)); }

std::string keyFile(int digit) {
    char file[32];
    std::snprintf(file, sizeof file, "host_gate_key_%d.png", digit);
    return file;
}

// Zero takes the tenth place, after 9. For 7 the index is 6, which is column 1 of the lower row: x
// = 384 - 120 = 264, y = 80.
ze::Vec2 keyPlace(int digit) {
    const int index = digit == 0 ? 9 : digit - 1;
    return {384 + float(index % 5 - 2) * kKeyStep, kKeyRowsY[size_t(index / 5)]};
}

// The digit the answer needs at this place, tens first.
int digitOf(int answer, int place) { return place == 0 ? answer / 10 : answer % 10; }

}  // namespace

GrownUpGate* GrownUpGate::create(Passed passed, Passed closed) {
    return ze::createAutoreleased<GrownUpGate>(std::move(passed), std::move(closed));
}

// `passed` must be callable, as it is run without a test; `closed` may be empty.
bool GrownUpGate::init(Passed passed, Passed closed) {
    passed_ = std::move(passed);
    closed_ = std::move(closed);
    addBackdrop();
    if (!addQuestion() || !addSlots() || !addKeys()) return false;
    listen();
    return true;
}

bool GrownUpGate::addQuestion() {
    const int which = below(int(kSums.size()));
    // The answer and the picture come from the same draw: index 1 means 14 and "host_gate_q2.png",
    // so the order of kSums must match the pictures.
    answer_ = kSums[size_t(which)];
    char file[32];
    std::snprintf(file, sizeof file, "host_gate_q%d.png", which + 1);
    question_ = ze::Sprite::create(file);
    if (!question_) return false;
    question_->setPosition(kQuestionAt);
    addChild(question_);
    return true;
}

bool GrownUpGate::addSlots() {
    for (int i = 0; i < kDigits; ++i) {
        ze::Sprite* slot = ze::Sprite::create("host_gate_slot.png");
        if (!slot) return false;
        // Centres the two slots around 384, at 329 and 439.
        slot->setPosition(384 + (float(i) - 0.5f) * kSlotStep, kSlotsY);
        addChild(slot);
        slots_[size_t(i)] = slot;
    }
    return true;
}

bool GrownUpGate::addKeys() {
    for (int digit = 0; digit < kKeys; ++digit) {
        ze::Sprite* key = ze::Sprite::create(keyFile(digit));
        if (!key) return false;
        key->setPosition(keyPlace(digit));
        key->setScale(0.6f);
        // The keys pop in following the keypad's order, 0.03 s apart, with 0 last after 0.27 s.
        const int order = digit == 0 ? 9 : digit - 1;
        key->runAction(ze::act::seq(ze::act::delay(0.03f * float(order)), ze::act::easeBackOut(ze::act::scaleTo(0.25f, 1.0f))));
        addChild(key);
        keys_[size_t(digit)] = key;
    }
    return true;
}

// Claims every touch: the game behind hears none while the gate stands.
void GrownUpGate::listen() {
    ze::TouchOneByOneHandlers handlers;
    // Accepting the touch here is what lets the ended handler get it.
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

void GrownUpGate::tapped(ze::Vec2 worldPoint) {
    const ze::Vec2 p = convertToNodeSpace(worldPoint);
    // Reading the question or looking at the typed digits is no answer.
    if (question_->boundingBox().containsPoint(p)) return;
    for (const ze::Sprite* slot : slots_) {
        if (slot->boundingBox().containsPoint(p)) return;
    }
    for (int digit = 0; digit < kKeys; ++digit) {
        if (keys_[size_t(digit)]->boundingBox().containsPoint(p)) {
            typeDigit(digit);
            return;
        }
    }
    // Whatever is left is a tap beside the keys, the gaps between them included.
    close();
}

void GrownUpGate::typeDigit(int digit) {
    // For 13, the first digit must be 1 and the second 3; a wrong one closes the gate without
    // waiting for the rest.
    if (digit != digitOf(answer_, typed_)) {
        close();
        return;
    }
    // If the picture cannot be made, the digit still counts.
    if (ze::Sprite* shown = ze::Sprite::create(keyFile(digit))) {
        shown->setPosition(slots_[size_t(typed_)]->position());
        shown->setScale(0.8f);
        addChild(shown);
    }
    if (++typed_ < kDigits) return;
    // Copied to a local because leaving the scene may release the gate, and passed_ with it; close
    // does the same with closed_.
    Passed passed = passed_;
    leave();
    passed();
}

void GrownUpGate::close() {
    Passed closed = closed_;
    leave();
    if (closed) closed();
}

void GrownUpGate::leave() { removeFromParent(); }

}  // namespace screens
