// The game headless for the soak: as `zenthora --headless`, except that the
// frames a capture needs are built and walked instead of rasterised. So no GL
// driver is loaded (its leaks cannot be told from ours, and its threads are
// slow to start), and what the soak hunts for (memory errors, leaks, undefined
// behaviour, hangs) lives in the game and the engine, which still build the
// frame and read every texture it names.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/app/runtime_options.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/texture.h"
#include "engine/headless/headless_runtime.h"
#include "hosts/script/script_callbacks.h"
#include "startup/game_app.h"
#include "startup/game_options.h"
#include "startup/native_init.h"

namespace {

// Reads each quad and the first and last texel of each texture it draws (what a
// renderer touches); a capture gets a white picture of the frame's size.
class WalkingRenderer final : public ze::Renderer {
public:
    explicit WalkingRenderer(ze::Size pixels) : width_(int(pixels.width)), height_(int(pixels.height)) {}
    void draw(const ze::Frame& frame) override {
        for (int l = 0; l < frame.layerCount; ++l) {
            for (const ze::DrawCommand& cmd : frame.layers[l].list.commands()) {
                sum_ += cmd.quad.v[0].a + cmd.quad.v[3].r;
                if (cmd.texture == nullptr) continue;
                const std::vector<uint8_t>& texels = cmd.texture->pixels().pixels;
                sum_ += uint64_t(cmd.texture->width()) + (texels.empty() ? 0 : texels.front() + texels.back());
            }
        }
    }
    std::optional<ze::Image> readPixels() override {
        ze::Image blank;
        blank.width = width_;
        blank.height = height_;
        blank.pixels.assign(size_t(width_) * size_t(height_) * 4, 255);
        return blank;
    }
    const char* name() const override { return "walk"; }

private:
    int width_, height_;
    uint64_t sum_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    GameOptions gameOpts;
    const std::vector<ze::AppFlag> appFlags = gameFlags(&gameOpts);
    auto opts = ze::parseRuntimeOptions(argc, argv, &error, appFlags);
    if (!opts || !opts->headless || opts->demo) {
        std::fprintf(stderr, "zen_soak_player: %s\n", opts ? "plays the game headless only: add --headless" : error.c_str());
        return 2;
    }
    if (opts->assetDirs.empty()) opts->assetDirs.push_back(ZEN_ASSET_DIR);
    GameApp::startWithSplash(gameOpts.splash);
    auto walk = [](ze::Size pixels) -> std::unique_ptr<ze::Renderer> { return std::make_unique<WalkingRenderer>(pixels); };
    return ze::runHeadless(*nativeAppInit(nullptr), *opts, walk,
                           {bridge_script::callbacks(), bridge_script::argumentChecks(), std::move(gameOpts.hostLacks)});
}
