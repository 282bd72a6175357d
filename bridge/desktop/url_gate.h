#pragma once
// The grown-ups' gate in front of a web page: a child's tap must not send the
// child out of the game. The page opens only after the gate has been pressed and
// held for two seconds; a tap anywhere else closes the gate.
#include <functional>
#include <string>

#include "engine/core/scene/node.h"
#include "engine/core/scene/sprite.h"

namespace desktop {

class UrlGate : public ze::Node {
public:
    static constexpr int kTag = 9103;
    static constexpr float kHoldSeconds = 2.0f;
    using Opener = std::function<void(const std::string& address)>;
    static UrlGate* create(std::string address, Opener open);
    bool init(std::string address, Opener open);
    using ze::Node::init;

    [[nodiscard]] ze::Sprite* gate() const { return gate_; }
    [[nodiscard]] const std::string& address() const { return address_; }
    [[nodiscard]] std::string describeKind() const override { return "host gate"; }

private:
    void began(ze::Vec2 worldPoint);
    void ended();
    void opened();

    std::string address_;
    Opener open_;
    ze::Sprite* gate_ = nullptr;
    bool holding_ = false;
    bool startedOutside_ = false;
};

}  // namespace desktop
