#pragma once
// Uploads engine textures to one SDL renderer on first use and keeps the
// SDL_Texture as the texture's renderer data, so it is freed together with the texture.
#include <SDL.h>

#include <memory>
#include <unordered_set>

namespace ze {
class Texture;
}

namespace ze::sdl {

// How a renderer blends: with custom blend modes textures keep premultiplied
// pixels; without them (the software renderer) they hold straight alpha.
enum class AlphaMode { Premultiplied, Straight };

class GpuTextures {
public:
    GpuTextures(SDL_Renderer* renderer, AlphaMode mode);
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The SDL texture of t on this renderer, uploaded now if needed; nullptr when the
    // renderer refuses it (reported once per texture).
    [[nodiscard]] SDL_Texture* get(const Texture& t);
    [[nodiscard]] size_t uploadedCount() const { return state_->live.size(); }
    // The renderer's device was reset: every texture uploaded so far is freed and
    // uploaded again from the engine's pixels when next drawn.
    void freeAll();

private:
    struct State {
        SDL_Renderer* renderer;
        AlphaMode mode;
        uint64_t id;            // the owner of its textures' renderer data
        std::unordered_set<SDL_Texture*> live;  // uploaded and still alive
        std::unordered_set<uint64_t> refused;  // texture ids the renderer would not take
    };
    struct Uploaded;
    [[nodiscard]] SDL_Texture* upload(const Texture& t);

    // Shared with every uploaded texture, which checks it is still alive before it
    // frees its SDL_Texture: destroying the renderer frees them all at once.
    std::shared_ptr<State> state_;
};

}  // namespace ze::sdl
