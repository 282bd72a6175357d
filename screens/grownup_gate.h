#pragma once
// The grown-ups' gate: a child's tap must not take the child out of the game or
// undo what the child made. It asks, in words a small child cannot read yet, for a
// sum of two digits ("Grown-ups: tap seven plus five") to be typed on a keypad of
// the ten digits: a child tapping at random gets through about once in a hundred.
// Each right digit shows in its slot and the last one passes the gate; a wrong digit,
// a tap beside the keys or the back key closes it. It sits low on the screen, clear of
// the face, and takes every touch and key while it stands.
#include <array>
#include <functional>
#include <string>

#include "engine/core/scene/node.h"
#include "engine/core/scene/sprite.h"

namespace screens {

class GrownUpGate : public ze::Node {
public:
    static constexpr int kKeys = 10;
    static constexpr int kDigits = 2;  // every answer has two
    using Passed = std::function<void()>;
    // passed runs once the whole answer is typed, closed when the gate closes without
    // it; either after the gate has left the scene.
    static GrownUpGate* create(Passed passed, Passed closed = {});
    bool init(Passed passed, Passed closed = {});
    using ze::Node::init;

    [[nodiscard]] ze::Sprite* question() const { return question_; }
    // The sum asked for, the key of each digit, and how many digits are typed so far.
    [[nodiscard]] int answer() const { return answer_; }
    [[nodiscard]] ze::Sprite* key(int digit) const { return keys_[size_t(digit)]; }
    [[nodiscard]] int typed() const { return typed_; }
    [[nodiscard]] std::string describeKind() const override { return "gate"; }

protected:
    // What is drawn beneath the question and the keys; nothing by default.
    virtual void addBackdrop() {}

private:
    bool addQuestion();
    bool addSlots();
    bool addKeys();
    void listen();
    void tapped(ze::Vec2 worldPoint);
    void typeDigit(int digit);
    void close();
    void leave();

    Passed passed_;
    Passed closed_;
    ze::Sprite* question_ = nullptr;
    int answer_ = 0;
    int typed_ = 0;
    std::array<ze::Sprite*, kDigits> slots_{};
    std::array<ze::Sprite*, kKeys> keys_{};
};

}  // namespace screens
