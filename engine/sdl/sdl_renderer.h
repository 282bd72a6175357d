#pragma once
// Draws engine frames with an SDL renderer: textured triangles (two per quad),
// batched while texture, blend mode and clip stay the same.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/gpu_textures.h"
#include "engine/sdl/window_renderer.h"

namespace ze::sdl {

class SdlRenderer final : public WindowRenderer {
public:
    // Takes ownership of renderer. afterDestroy runs once the SDL renderer is gone
    // (to free the window or surface it drew into). presents: whether present()
    // shows the frame (an off-screen renderer keeps the frame for read-back).
    SdlRenderer(SDL_Renderer* renderer, bool presents, std::function<void()> afterDestroy = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void draw(const Frame& frame) override;
    [[nodiscard]] std::optional<Image> readPixels() override;
    void present() override;
    [[nodiscard]] const char* name() const override { return name_.c_str(); }

    [[nodiscard]] AlphaMode alphaMode() const { return mode_; }
    [[nodiscard]] Size outputSize() const override;
    [[nodiscard]] SDL_Renderer* sdlRenderer() const { return renderer_; }
    // SDL's renderer keeps its own context: after a reset only our textures and the
    // layer target are made again (from the engine's pixels, when next drawn).
    void contextLost() override;
    [[nodiscard]] bool contextRestored() override { return true; }

private:
    struct BatchKey {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        bool clipped = false;
        Rect clip;
        bool operator==(const BatchKey&) const = default;
    };

    void drawLayer(const DrawList& list);
    void finishFrame();
    void composite(SDL_Texture* target, float opacity);
    void addQuad(const Quad& q);
    void flush();
    void applyClip(const BatchKey& key);
    [[nodiscard]] bool clipToPixels(const Rect& design, SDL_Rect& out) const;
    [[nodiscard]] SDL_Texture* layerTarget(int w, int h);
    [[nodiscard]] SDL_Texture* flatTexture();
    [[nodiscard]] SDL_BlendMode sdlBlend(BlendMode b) const;
    [[nodiscard]] SDL_Color vertexColour(const Vertex& v) const;

    SDL_Renderer* renderer_;
    bool presents_;
    std::function<void()> afterDestroy_;
    AlphaMode mode_;
    std::string name_;
    std::unique_ptr<GpuTextures> textures_;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* white_ = nullptr;  // flat quads in straight mode (the software renderer cannot add flat colour)
    int targetW_ = 0, targetH_ = 0;

    void clearFrame(const Frame& frame, const SDL_Rect& viewport);
    void fill(const float rgba[4], const SDL_Rect* area);

    // Design space to viewport pixels for the frame being drawn; SDL's viewport
    // places them in the output and keeps everything outside it undrawn.
    float sx_ = 1, sy_ = 1, designH_ = 1024;
    SDL_Rect viewport_{};
    BatchKey key_;
    bool clipHidesAll_ = false;  // the clip of the batch covers no whole pixel
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Whether the renderer can blend premultiplied pixels (custom blend modes).
[[nodiscard]] bool supportsPremultiplied(SDL_Renderer* renderer);

}  // namespace ze::sdl
