#include "engine/sdl/gpu_textures.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"

namespace ze::sdl {

struct GpuTextures::Uploaded final : RendererData {
    Uploaded(const std::shared_ptr<State>& state, SDL_Texture* t) : RendererData(state->id), owner(state), texture(t) {
        state->live.insert(t);
    }
    std::weak_ptr<State> owner;
    SDL_Texture* texture = nullptr;

    [[nodiscard]] bool stale() const override { return owner.expired(); }
    ~Uploaded() override {
        if (auto state = owner.lock()) {
            state->live.erase(texture);
            SDL_DestroyTexture(texture);
        }
    }
};

namespace {

uint64_t nextOwnerId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

GpuTextures::GpuTextures(SDL_Renderer* renderer, AlphaMode mode)
    : state_(std::make_shared<State>(State{renderer, mode, nextOwnerId(), {}, {}})) {}

// The SDL renderer frees its own textures; expiring state_ first keeps the
// texture backends that outlive us from freeing them a second time.
GpuTextures::~GpuTextures() = default;

void GpuTextures::freeAll() {
    for (SDL_Texture* texture : state_->live) SDL_DestroyTexture(texture);
    // Their renderer data, still held by the engine's textures, sees a state that has
    // gone, and a new owner id makes every texture upload again.
    state_ = std::make_shared<State>(State{state_->renderer, state_->mode, nextOwnerId(), {}, std::move(state_->refused)});
}

SDL_Texture* GpuTextures::get(const Texture& t) {
    if (const RendererData* data = t.rendererData(state_->id)) return static_cast<const Uploaded*>(data)->texture;
    if (state_->refused.count(t.id())) return nullptr;
    return upload(t);
}

namespace {

// Straight-alpha pixels for renderers without premultiplied blending. Fully
// transparent pixels take the colour of their visible neighbours, so filtering
// at an image's edge does not pull in black (a dark fringe).
std::vector<uint8_t> straightCopy(const Image& img) {
    std::vector<uint8_t> out = img.pixels;
    if (img.premultiplied) {
        for (size_t i = 0; i + 3 < out.size(); i += 4) {
            const unsigned a = out[i + 3];
            for (size_t c = 0; c < 3; ++c) out[i + c] = a ? uint8_t(std::min(255u, (out[i + c] * 255u + a / 2) / a)) : 0;
        }
    }
    const std::vector<uint8_t> src = out;
    const auto at = [&](int x, int y) { return &src[(size_t(y) * img.width + x) * 4]; };
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (at(x, y)[3] != 0) continue;
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height || at(nx, ny)[3] == 0) continue;
                for (int c = 0; c < 3; ++c) sum[c] += at(nx, ny)[c];
                ++n;
            }
            uint8_t* p = &out[(size_t(y) * img.width + x) * 4];
            for (int c = 0; c < 3; ++c) p[c] = n ? uint8_t(sum[c] / n) : 0;
        }
    }
    return out;
}

}  // namespace

SDL_Texture* GpuTextures::upload(const Texture& t) {
    const Image& img = t.pixels();
    SDL_Texture* tex = img.empty() ? nullptr
                                   : SDL_CreateTexture(state_->renderer, SDL_PIXELFORMAT_RGBA32,
                                                       SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    bool ok = tex != nullptr;
    if (ok) {
        if (state_->mode == AlphaMode::Straight) {
            const std::vector<uint8_t> straight = straightCopy(img);
            ok = SDL_UpdateTexture(tex, nullptr, straight.data(), img.width * 4) == 0;
        } else {
            ok = SDL_UpdateTexture(tex, nullptr, img.pixels.data(), img.width * 4) == 0;
        }
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    if (!ok) {
        notice("texture \"%s\" (%dx%d) not drawn: the renderer refused it (SDL says %s); smaller images may help",
               t.name().c_str(), img.width, img.height, SDL_GetError());
        if (tex) SDL_DestroyTexture(tex);
        state_->refused.insert(t.id());
        return nullptr;
    }
    t.keepRendererData(std::make_unique<Uploaded>(state_, tex));
    return tex;
}

}  // namespace ze::sdl
