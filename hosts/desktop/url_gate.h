#pragma once
// The grown-ups' gate in front of a web page: a child's tap must not send the
// child out of the game. It asks, in words a small child cannot read yet, for a
// sum ("Grown-ups: tap seven plus five") and shows four number buttons in a fresh
// random order each time. The right number opens the page; a wrong one, or a tap
// beside the buttons, closes the gate. It sits low on the screen, clear of the face.
#include <array>
#include <functional>
#include <string>

#include "engine/core/scene/node.h"
#include "engine/core/scene/sprite.h"

namespace desktop {

class UrlGate : public ze::Node {
public:
    static constexpr int kTag = 9103;
    static constexpr int kButtons = 4;
    using Opener = std::function<void(const std::string& address)>;
    static UrlGate* create(std::string address, Opener open);
    bool init(std::string address, Opener open);
    using ze::Node::init;

    [[nodiscard]] const std::string& address() const { return address_; }
    [[nodiscard]] ze::Sprite* question() const { return question_; }
    // The sum asked for, and the number each button shows, left to right.
    [[nodiscard]] int answer() const { return answer_; }
    [[nodiscard]] const std::array<int, kButtons>& numbers() const { return numbers_; }
    [[nodiscard]] ze::Sprite* button(int i) const { return buttons_[size_t(i)]; }
    [[nodiscard]] std::string describeKind() const override { return "host gate"; }

private:
    bool addQuestion();
    bool addButtons();
    void listen();
    void tapped(ze::Vec2 worldPoint);
    void close();

    std::string address_;
    Opener open_;
    ze::Sprite* question_ = nullptr;
    int answer_ = 0;
    std::array<int, kButtons> numbers_{};
    std::array<ze::Sprite*, kButtons> buttons_{};
};

}  // namespace desktop
