#pragma once
// The grown-ups' gate in front of a web page: a child's tap must not send the
// child out of the game. It asks, in words a small child cannot read yet, for a
// sum of two digits ("Grown-ups: tap seven plus five") to be typed on a keypad of
// the ten digits: a child tapping at random gets through about once in a hundred.
// Each right digit shows in its slot and the last one opens the page; a wrong digit,
// or a tap beside the keys, closes the gate. It sits low on the screen, clear of the
// face.
#include <array>
#include <functional>
#include <string>

#include "engine/core/scene/node.h"
#include "engine/core/scene/sprite.h"

namespace desktop {

class UrlGate : public ze::Node {
public:
    static constexpr int kTag = 9103;
    static constexpr int kKeys = 10;
    static constexpr int kDigits = 2;  // every answer has two
    using Opener = std::function<void(const std::string& address)>;
    static UrlGate* create(std::string address, Opener open);
    bool init(std::string address, Opener open);
    using ze::Node::init;

    [[nodiscard]] const std::string& address() const { return address_; }
    [[nodiscard]] ze::Sprite* question() const { return question_; }
    // The sum asked for, the key of each digit, and how many digits are typed so far.
    [[nodiscard]] int answer() const { return answer_; }
    [[nodiscard]] ze::Sprite* key(int digit) const { return keys_[size_t(digit)]; }
    [[nodiscard]] int typed() const { return typed_; }
    [[nodiscard]] std::string describeKind() const override { return "host gate"; }

private:
    bool addQuestion();
    bool addSlots();
    bool addKeys();
    void listen();
    void tapped(ze::Vec2 worldPoint);
    void typeDigit(int digit);
    void close();

    std::string address_;
    Opener open_;
    ze::Sprite* question_ = nullptr;
    int answer_ = 0;
    int typed_ = 0;
    std::array<ze::Sprite*, kDigits> slots_{};
    std::array<ze::Sprite*, kKeys> keys_{};
};

}  // namespace desktop
