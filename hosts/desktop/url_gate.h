#pragma once
// The grown-ups' gate in front of a web page (screens/grownup_gate.h): the page
// opens only once the sum is answered. The host's shade sets it apart from the
// game still running behind it.
#include <functional>
#include <string>

#include "screens/grownup_gate.h"

namespace desktop {

class UrlGate : public screens::GrownUpGate {
public:
    static constexpr int kTag = 9103;
    using Opener = std::function<void(const std::string& address)>;
    static UrlGate* create(std::string address, Opener open);
    bool init(std::string address, Opener open);
    using screens::GrownUpGate::init;

    [[nodiscard]] const std::string& address() const { return address_; }
    [[nodiscard]] std::string describeKind() const override { return "host gate"; }

protected:
    void addBackdrop() override;

private:
    std::string address_;
};

}  // namespace desktop
