#pragma once
// The engine's services in one place. The runtime builds it once and installs
// backends; game code reaches everything through Engine::get().
#include <memory>

#include "engine/core/app/director.h"
#include "engine/core/render/texture.h"
#include "engine/core/services/audio.h"
#include "engine/core/services/files.h"
#include "engine/core/services/host.h"
#include "engine/core/services/store.h"

namespace ze {

class Engine {
public:
    static Engine& get();
    // Tears everything down and builds fresh services (tests use it between cases).
    static void reset();

    Director& director() { return director_; }
    FileLocator& files() { return files_; }
    TextureCache& textures() { return textures_; }
    KeyValueStore& store() { return store_; }
    Audio& audio() { return audio_; }

    void setMethodLookup(std::unique_ptr<MethodLookup> lookup) { methods_ = std::move(lookup); }
    // nullptr when no host is installed: every host call is then skipped.
    MethodLookup* methodLookup() { return methods_.get(); }

    using UrlOpener = std::function<void(const std::string&)>;
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    [[nodiscard]] const UrlOpener& urlOpener() const { return urlOpener_; }

private:
    Engine();
    FileLocator files_;
    TextureCache textures_{files_};
    KeyValueStore store_;
    Audio audio_{files_};
    Director director_;
    std::unique_ptr<MethodLookup> methods_;
    UrlOpener urlOpener_;
};

}  // namespace ze
