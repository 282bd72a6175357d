/*
 * Turns a frame's draw lists into SDL geometry calls. For each frame the code works out the scale
 * from design space to the viewport, clears the output, then draws up to two layers; a partly
 * transparent layer goes through an off-screen target first. Quads collect in shared vertex and
 * index buffers until the batch key changes, and flush() sends them with the blend mode and
 * texture of the batch just ended. The alpha mode is probed once in the constructor, and vertex
 * colours, clears, blending and read-back all follow it.
 */
#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"

namespace ze::sdl {
namespace {

// Source colour already carries its alpha, so it is added unscaled and only the destination is
// dimmed. Half-transparent red (128,0,0,128) over white gives red 128 + 127 = 255 and green 0 +
// 127 = 127.
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

// Colours add up without dimming what lies below, but alpha still combines as in the normal mode,
// so it stays within range: 0.5 onto 0.5 gives 0.75.
SDL_BlendMode premultipliedAdd() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

// Clamping comes first, since a value outside 0..1 would wrap in the cast. 0.5 gives 127.5, which
// rounds to 128.
uint8_t toByte(float f) { return uint8_t(std::lround(std::clamp(f, 0.f, 1.f) * 255)); }

std::string rendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return "sdl";
    return std::string("sdl-") + info.name;
}

}  // namespace

// Probes by setting the mode: SDL returns an error if the renderer cannot do the custom blend. The
// earlier draw blend mode is put back, so the probe leaves no trace.
bool supportsPremultiplied(SDL_Renderer* renderer) {
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    const bool ok = SDL_SetRenderDrawBlendMode(renderer, premultipliedOver()) == 0;
    SDL_SetRenderDrawBlendMode(renderer, previous);
    return ok;
}

// Members initialise in the order they are declared, and textures_ is built from mode_, so mode_
// must stay declared before it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool presents, std::function<void()> afterDestroy)
    : renderer_(renderer),
      presents_(presents),
      afterDestroy_(std::move(afterDestroy)),
      mode_(supportsPremultiplied(renderer) ? AlphaMode::Premultiplied : AlphaMode::Straight),
      name_(rendererName(renderer)),
      textures_(std::make_unique<GpuTextures>(renderer, mode_)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Engine::get().textures().limitTextureSize(info.max_texture_width, info.max_texture_height);
}

SdlRenderer::~SdlRenderer() {
    textures_.reset();  // before the SDL renderer, which frees every texture itself
    // This also frees target_ and white_, which belong to the SDL renderer, so they are not
    // destroyed separately. The callback comes last because the window or surface must outlive the
    // renderer.
    SDL_DestroyRenderer(renderer_);
    if (afterDestroy_) afterDestroy_();
}

// Clearing the pointers is what makes layerTarget() and flatTexture() create their textures again
// at the next use.
void SdlRenderer::contextLost() {
    textures_->freeAll();
    for (SDL_Texture** own : {&target_, &white_}) {
        if (*own) SDL_DestroyTexture(*own);
        *own = nullptr;
    }
    targetW_ = targetH_ = 0;
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlRenderer::draw(const Frame& frame) {
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // An empty viewport in the frame means the whole output.
    SDL_Rect vp{0, 0, w, h};
    if (!frame.viewport.empty()) {
        vp = {int(std::lround(frame.viewport.minX())), int(std::lround(frame.viewport.minY())),
              int(std::lround(frame.viewport.size.width)), int(std::lround(frame.viewport.size.height))};
    }
    // Pixels per design unit: a viewport 1280 wide over a design 640 wide gives 2. The design size
    // is a divisor, so neither side may be zero.
    sx_ = float(vp.w) / frame.designSize.width;
    sy_ = float(vp.h) / frame.designSize.height;
    viewport_ = vp;
    designH_ = frame.designSize.height;
    // Clearing works in output coordinates, so it has to come before SDL's viewport is set; the
    // reset at the end of the previous draw() keeps that true from frame to frame.
    clearFrame(frame, vp);
    SDL_RenderSetViewport(renderer_, &viewport_);

    for (int i = 0; i < std::min(frame.layerCount, 2); ++i) {
        const Frame::Layer& layer = frame.layers[i];
        if (layer.opacity <= 0) continue;
        if (layer.opacity >= 1) {
            drawLayer(layer.list);
            continue;
        }
        // A fading scene is drawn whole and then blended, so its own overlapping
        // sprites do not show through one another.
        SDL_Texture* target = layerTarget(w, h);
        // Without a target the layer is drawn at full opacity straight to the output.
        if (!target) {
            drawLayer(layer.list);
            continue;
        }
        SDL_SetRenderTarget(renderer_, target);  // resets the viewport to the whole target
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Starts fully transparent, so that places the layer leaves empty let the layers below
        // show through.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // With the same viewport as the output, the layer lands on the same pixels in the target,
        // and composite() can lay it over one to one.
        SDL_RenderSetViewport(renderer_, &viewport_);
        drawLayer(layer.list);
        SDL_SetRenderTarget(renderer_, nullptr);  // brings back the output's viewport
        // The target holds the whole output (margins transparent): it goes over all of it.
        SDL_RenderSetViewport(renderer_, nullptr);
        composite(target, layer.opacity);
        SDL_RenderSetViewport(renderer_, &viewport_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);  // read-backs and the next clear see the whole output
    if (!presents_) finishFrame();
}

// The margins around the viewport get the margin colour; the viewport the frame's own.
void SdlRenderer::clearFrame(const Frame& frame, const SDL_Rect& viewport) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const bool margins = viewport.x > 0 || viewport.y > 0 || viewport.w < w || viewport.h < h;
    fill(margins ? frame.margin : frame.clear, nullptr);
    if (margins) fill(frame.clear, &viewport);
}

// rgba is straight alpha and is multiplied here when needed: {1, 0, 0, 0.5} becomes 128,0,0,128 in
// premultiplied mode and 255,0,0,128 in straight mode.
void SdlRenderer::fill(const float rgba[4], const SDL_Rect* area) {
    const float a = rgba[3];
    const float k = mode_ == AlphaMode::Premultiplied ? a : 1.f;
    SDL_SetRenderDrawColor(renderer_, toByte(rgba[0] * k), toByte(rgba[1] * k), toByte(rgba[2] * k), toByte(a));
    if (area == nullptr) {
        SDL_RenderClear(renderer_);
        return;
    }
    // Overwrites instead of blending, so the margin colour does not shine through a translucent
    // clear colour.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, area);
}

// An off-screen renderer never presents, and without a present neither SDL nor
// the GL driver lets go of the frames queued so far (memory grows by a frame's
// worth every frame). Reading one pixel back completes the frame; it also makes
// the time spent in draw() the real drawing time.
void SdlRenderer::finishFrame() {
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void SdlRenderer::drawLayer(const DrawList& list) {
    bool batchOpen = false;
    // Runs of quads share a texture: the upload look-up is made once per run.
    const Texture* lastTexture = nullptr;
    SDL_Texture* lastSdlTexture = nullptr;
    for (const DrawCommand& cmd : list.commands()) {
        // Flat commands look up their texture each time. lastTexture starts as nullptr, so
        // comparing alone would take a leading flat quad for a repeat and miss the white texture
        // straight mode needs.
        if (!cmd.texture || cmd.texture != lastTexture) {
            lastTexture = cmd.texture;
            lastSdlTexture = cmd.texture ? textures_->get(*cmd.texture) : flatTexture();
        }
        SDL_Texture* tex = lastSdlTexture;
        // A textured command whose texture is unavailable is skipped; a null texture on a flat
        // command is valid.
        if (cmd.texture && !tex) continue;
        // An unclipped command gets an empty clip in its key, so leftover clip values cannot split
        // a batch.
        const BatchKey key{cmd.texture, cmd.blend, cmd.clipped, cmd.clipped ? cmd.clip : Rect{}};
        if (!batchOpen || !(key == key_)) {
            // Must come before the clip, key_ and batchTexture_ change, because the waiting quads
            // are drawn with the old ones. The first command of a layer always sets the clip,
            // since SDL may still hold one from earlier drawing.
            flush();
            if (!batchOpen || key.clipped != key_.clipped || !(key.clip == key_.clip)) applyClip(key);
            key_ = key;
            batchTexture_ = tex;
            batchOpen = true;
        }
        // Quads under a clip that covers no pixel are dropped here, which leaves flush() nothing
        // to draw.
        if (!clipHidesAll_) addQuad(cmd.quad);
    }
    flush();
}

void SdlRenderer::applyClip(const BatchKey& key) {
    SDL_Rect r{};
    clipHidesAll_ = key.clipped && !clipToPixels(key.clip, r);
    SDL_RenderSetClipRect(renderer_, key.clipped && !clipHidesAll_ ? &r : nullptr);
}

// Design y grows upwards and SDL's downwards, so top and bottom swap: with height 1024 and scale
// 0.5, a clip from y 0 to 100 becomes rows 462 to 512. Edges are rounded rather than sizes, so
// neighbouring clips share an edge without gap or overlap. A clip from x 10.1 to 10.4 at scale 1
// rounds to nothing and returns false.
bool SdlRenderer::clipToPixels(const Rect& c, SDL_Rect& out) const {
    const long x0 = std::lround(c.minX() * sx_), x1 = std::lround(c.maxX() * sx_);
    const long y0 = std::lround((designH_ - c.maxY()) * sy_), y1 = std::lround((designH_ - c.minY()) * sy_);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    return true;
}

SDL_Color SdlRenderer::vertexColour(const Vertex& v) const {
    if (mode_ == AlphaMode::Premultiplied) return {v.r, v.g, v.b, v.a};
    if (v.a == 0) return {0, 0, 0, 0};
    // Divides the alpha back out, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The cap covers colours larger than their alpha, and the test above keeps zero from
    // being the divisor.
    auto straight = [&](uint8_t c) { return uint8_t(std::min(255, (c * 255 + v.a / 2) / v.a)); };
    return {straight(v.r), straight(v.g), straight(v.b), v.a};
}

void SdlRenderer::addQuad(const Quad& q) {
    // Indices count from the start of the batch, so the second quad uses 4,5,6 and 6,5,7.
    const int base = int(vertices_.size());
    for (const Vertex& v : q.v) {
        vertices_.push_back(SDL_Vertex{{v.pos.x * sx_, (designH_ - v.pos.y) * sy_}, vertexColour(v), {v.u, v.v}});
    }
    // Corners are bottom-left, bottom-right, top-left, top-right.
    for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + i);
}

SDL_BlendMode SdlRenderer::sdlBlend(BlendMode b) const {
    if (mode_ == AlphaMode::Premultiplied) return b == BlendMode::Additive ? premultipliedAdd() : premultipliedOver();
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void SdlRenderer::flush() {
    if (indices_.empty()) return;
    const SDL_BlendMode blend = sdlBlend(key_.blend);
    // SDL_RenderGeometry takes the blend mode from the texture if there is one, and otherwise from
    // the renderer's draw state.
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

// In straight mode a white pixel multiplied by the vertex colour gives that colour. Premultiplied
// mode needs no texture, and nullptr makes SDL draw plain vertex colours.
SDL_Texture* SdlRenderer::flatTexture() {
    if (mode_ == AlphaMode::Premultiplied) return nullptr;
    if (!white_) {
        white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const uint32_t white = 0xffffffffu;
        if (white_) SDL_UpdateTexture(white_, nullptr, &white, 4);
    }
    return white_;
}

SDL_Texture* SdlRenderer::layerTarget(int w, int h) {
    // Kept while the output size is unchanged. After a failed creation target_ is null, so the
    // next fading layer tries again.
    if (target_ && targetW_ == w && targetH_ == h) return target_;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    targetW_ = w;
    targetH_ = h;
    if (!target_) {
        notice("cross-fades are drawn without blending: no off-screen target (SDL says %s)", SDL_GetError());
    } else {
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    }
    return target_;
}

void SdlRenderer::composite(SDL_Texture* target, float opacity) {
    const uint8_t o = toByte(opacity);
    // Opacity 0.5 gives 128: premultiplied pixels must have all four channels scaled by it,
    // straight ones only their alpha.
    const SDL_Color c = mode_ == AlphaMode::Premultiplied ? SDL_Color{o, o, o, o} : SDL_Color{255, 255, 255, o};
    const float w = float(targetW_), h = float(targetH_);
    const SDL_Vertex v[4] = {{{0, h}, c, {0, 1}}, {{w, h}, c, {1, 1}}, {{0, 0}, c, {0, 0}}, {{w, 0}, c, {1, 0}}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    // The output may still carry the clip of an earlier layer's last batch, which would cut this
    // one.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(target, sdlBlend(BlendMode::Normal));
    SDL_RenderGeometry(renderer_, target, v, 4, idx, 6);
}

std::optional<Image> SdlRenderer::readPixels() {
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    Image img;
    img.width = w;
    img.height = h;
    // Widened to size_t before multiplying, so a large output does not overflow int; 1280 x 720
    // needs 3686400 bytes.
    img.pixels.resize(size_t(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0) {
        notice("frame not read back: %s", SDL_GetError());
        return std::nullopt;
    }
    // Callers receive straight alpha in either mode; the flag tells unpremultiply() what the
    // pixels hold.
    img.premultiplied = mode_ == AlphaMode::Premultiplied;
    if (img.premultiplied) img.unpremultiply();
    return img;
}

void SdlRenderer::present() {
    if (presents_) SDL_RenderPresent(renderer_);
}

}  // namespace ze::sdl
