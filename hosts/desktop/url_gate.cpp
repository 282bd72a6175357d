/*
 * Puts a web address behind the grown-ups' gate, handing the opener to the base class as its
 * passed callback.
 */
#include "hosts/desktop/url_gate.h"

#include "engine/core/base/log.h"
#include "hosts/desktop/shade.h"

namespace desktop {

UrlGate* UrlGate::create(std::string address, Opener open) {
    return ze::createAutoreleased<UrlGate>(std::move(address), std::move(open));
}

bool UrlGate::init(std::string address, Opener open) {
    address_ = std::move(address);
    setTag(kTag);
    // The callback owns a copy of the address, because it runs after the gate has left the scene
    // and may be gone.
    const bool made = GrownUpGate::init([open = std::move(open), address = address_] { open(address); });
    if (!made) return false;
    ze::notice("grown-ups: answer the sum on the screen to open %s", address_.c_str());
    return true;
}

void UrlGate::addBackdrop() { addChild(Shade::create()); }

}  // namespace desktop
