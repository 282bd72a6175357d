#include "engine/sdl/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"
#include "engine/sdl/gl/gl_context.h"
#include "engine/sdl/gl/gl_program.h"

namespace ze::gl {
namespace {

static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, u) == 8 && offsetof(Vertex, r) == 16,
              "the vertex layout is what the shader's attributes read");

// 16-bit indices (all that OpenGL ES 2 guarantees) reach 65536 vertices: 16384 quads a draw call.
constexpr size_t kQuadsPerDraw = 16384;

// Mesa's rasterisers on the CPU. There filling pixels is what a frame costs, and
// drawing again only what changed pays; on a GPU the copy of the kept picture to
// the window is a full-screen pass of its own, about what drawing the frame costs.
bool softwareRasteriser(const Api& gl) {
    const auto* renderer = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    if (!renderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(renderer, name)) return true;
    return false;
}

uint8_t opacityOf(const Frame::Layer& layer) { return uint8_t(std::lround(std::clamp(layer.opacity, 0.f, 1.f) * 255)); }

// Corners are bottom-left, bottom-right, top-left, top-right: two triangles each.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> idx(kQuadsPerDraw * 6);
    for (size_t q = 0; q < kQuadsPerDraw; ++q) {
        const auto k = GLushort(q * 4);
        const GLushort six[6] = {k, GLushort(k + 1), GLushort(k + 2), GLushort(k + 2), GLushort(k + 1),
                                 GLushort(k + 3)};
        std::copy(six, six + 6, idx.begin() + std::ptrdiff_t(q * 6));
    }
    return idx;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(SDL_Window* window, Options options, std::string* why) {
    SDL_GLContext context = makeContext(window, options.context, why);
    if (!context) return nullptr;
    std::string missing;
    std::optional<Api> api = SDL_GL_MakeCurrent(window, context) == 0 ? loadApi(&missing) : std::nullopt;
    if (!api) {
        if (why) *why = missing.empty() ? std::string("GL context not current: ") + SDL_GetError()
                                        : "the GL driver lacks " + missing;
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    std::unique_ptr<GlRenderer> r(new GlRenderer(window, context, *api, std::move(options)));
    if (!r->setUp(why)) {
        r->options_.afterDestroy = nullptr;  // the caller keeps the window for another renderer
        return nullptr;
    }
    SDL_GL_SetSwapInterval(r->options_.vsync ? 1 : 0);
    r->primeOutput();
    return r;
}

// The output's memory, and the canvas's, is fresh. Cleared and flushed now, it is
// mapped in while the first frame's pictures upload and the driver compiles its
// shaders (the first frame waited some 8 ms for it). The first frame still sets
// every pixel, so nothing of this shows.
void GlRenderer::primeOutput() {
    const Api& gl = api_;
    SDL_GL_GetDrawableSize(window_, &outW_, &outH_);
    const bool canvas = primeTarget(canvas_);
    if (keeps_) {
        // A cross-fade's pictures too: its first frame then waits for no fresh memory.
        (void)primeTarget(fading_);
        (void)primeTarget(composite_);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearColor(0, 0, 0, 1);
    if (options_.presents || !canvas) gl.Clear(GL_COLOR_BUFFER_BIT);  // off-screen, frames go to the canvas
    gl.Flush();
}

// A software rasteriser's threads map a target's fresh memory in page by page as
// they first write it, contending for the page tables: about as much again as the
// drawing. A target made here is cleared at once, so that happens before the frame
// that first draws in it. False: the driver gave no target.
bool GlRenderer::primeTarget(Target& t) {
    if (t.fits(outW_, outH_)) return true;
    if (!makeTarget(t, outW_, outH_, nullptr)) return false;
    const Api& gl = api_;
    gl.BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    return true;
}

GlRenderer::GlRenderer(SDL_Window* window, SDL_GLContext context, Api api, Options options)
    : window_(window), context_(context), api_(api), options_(std::move(options)), name_("gl") {}

bool GlRenderer::setUp(std::string* why) {
    const Api& gl = api_;
    keeps_ = options_.redrawPartial || softwareRasteriser(gl);
    const std::optional<Program> program = makeProgram(gl, currentContextKind(gl), why);
    if (!program) return false;
    program_ = program->name, transform_ = program->transform;
    textures_ = std::make_unique<Textures>(api_, window_, context_);
    gl.ActiveTexture(GL_TEXTURE0);

    gl.GenBuffers(1, &indexBuffer_);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const std::vector<GLushort> idx = quadIndices();
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(GLushort)), idx.data(), GL_STATIC_DRAW);
    gl.GenBuffers(1, &vertexBuffer_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (GLuint a : {kPosition, kTexCoord, kColour}) gl.EnableVertexAttribArray(a);

    const uint32_t white = 0xffffffffu;
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (gl.GetError() != GL_NO_ERROR) {
        if (why) *why = "the GL driver refused the renderer's buffers";
        return false;
    }
    GLint largest = 0;
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    Engine::get().textures().limitTextureSize(largest, largest);
    return true;
}

GlRenderer::~GlRenderer() {
    if (!context_) {  // lost and not made again: nothing of it is left to free
        if (options_.afterDestroy) options_.afterDestroy();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    textures_.reset();  // uploaded textures still alive stop freeing their names from here on
    const Api& gl = api_;
    freeTarget(fading_);
    freeTarget(composite_);
    freeTarget(canvas_);
    for (Underlay& u : underlays_) freeTarget(u.target);
    if (white_) gl.DeleteTextures(1, &white_);
    if (vertexBuffer_) gl.DeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) gl.DeleteBuffers(1, &indexBuffer_);
    if (program_) gl.DeleteProgram(program_);
    SDL_GL_DeleteContext(context_);
    if (options_.afterDestroy) options_.afterDestroy();
}

Size GlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

void GlRenderer::draw(const Frame& frame) {
    const Api& gl = api_;
    const bool current = makeCurrent();
    SDL_GL_GetDrawableSize(window_, &outW_, &outH_);
    design_ = frame.designSize;
    placeViewport(frame.viewport);
    followSurroundings(frame, current);
    if (!current) return;  // its calls would land in another renderer's context, or nowhere
    gl.Uniform4f(transform_, 2 / design_.width, 2 / design_.height, -1, -1);
    const bool oneScene = frame.layerCount == 1 && frame.layers[0].opacity >= 1;
    const bool fade = isFade(frame);
    if (!fade) {
        fadeDamage_.forget();
        mix_.forget();
    }
    if (!keeps_ && options_.presents)
        drawWhole(frame);
    else if (oneScene && (makeTarget(canvas_, outW_, outH_, nullptr) || !options_.presents))
        drawChanges(frame);
    else if (fade && keeps_ && fadeTargets())
        drawFade(frame);
    else
        drawWhole(frame);
    gl.Disable(GL_SCISSOR_TEST);
    if (!options_.presents) finishFrame();
}

// Another renderer's context may have been made current since (tests hold two).
bool GlRenderer::makeCurrent() {
    if (!context_) return false;  // lost: nothing is drawn until it is made again
    if (SDL_GL_GetCurrentContext() == context_) return true;
    if (SDL_GL_MakeCurrent(window_, context_) == 0) return true;
    if (!saidNotCurrent_)
        notice("frames not drawn: the GL context cannot be made current (SDL says %s)", SDL_GetError());
    saidNotCurrent_ = true;
    return false;
}

// The one place a change of the output is seen, however it came (the window resized,
// full screen on or off, another viewport, the context lost): the damage history,
// the backgrounds drawn alone and the canvas's picture are all of the output they
// were drawn for, so none of them is used again and the frame is drawn whole. A
// target of another size is made anew when next drawn into.
void GlRenderer::followSurroundings(const Frame& frame, bool current) {
    Surroundings now;
    now.current = current;
    now.outW = outW_, now.outH = outH_, now.design = design_;
    std::copy(std::begin(view_), std::end(view_), now.view);
    std::copy(std::begin(frame.clear), std::end(frame.clear), now.clear);
    std::copy(std::begin(frame.margin), std::end(frame.margin), now.margin);
    if (!(now == surroundings_)) dropKeptPictures();
    surroundings_ = now;
}

bool GlRenderer::isFade(const Frame& frame) {
    return frame.layerCount == 2 && frame.layers[0].opacity >= 1 && frame.layers[1].opacity < 1;
}

void GlRenderer::dropKeptPictures() {
    damage_.forget();  // the canvas's picture, and what changed since it was drawn
    fadeDamage_.forget();
    mix_.forget();
    for (Underlay& u : underlays_) u.drawn = false;
    lastBackground_.reset();
    backgroundInBoxes_ = 0;
}

// Every pixel drawn anew, straight into the window (off-screen: the canvas).
void GlRenderer::drawWhole(const Frame& frame) {
    const Api& gl = api_;
    damage_.forget();  // the kept picture is not this one
    fadeDamage_.forget();
    lastBackground_.reset();
    // Where frames are kept, a window's whole frames are drawn in the canvas too and
    // copied out: the window's framebuffer may round blending differently.
    const bool viaCanvas = canvas_.fbo && (!options_.presents || keeps_);
    const GLuint out = viaCanvas ? canvas_.fbo : 0;
    shown_ = out;
    gl.BindFramebuffer(GL_FRAMEBUFFER, out);
    clearFrame(frame);
    gl.Viewport(view_[0], view_[1], view_[2], view_[3]);
    for (int i = 0; i < std::min(frame.layerCount, 2); ++i) {
        const Frame::Layer& layer = frame.layers[i];
        if (layer.opacity <= 0) continue;
        // A fading scene is drawn whole and then blended, so its own overlapping
        // sprites do not show through one another.
        if (layer.opacity >= 1 ||
            !makeTarget(fading_, outW_, outH_, "cross-fades are drawn without blending")) {
            drawLayer(layer.list);
            continue;
        }
        gl.BindFramebuffer(GL_FRAMEBUFFER, fading_.fbo);
        gl.Disable(GL_SCISSOR_TEST);
        gl.ClearColor(0, 0, 0, 0);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        drawLayer(layer.list);
        gl.BindFramebuffer(GL_FRAMEBUFFER, out);
        drawTarget(fading_, opacityOf(layer), true);
    }
    if (viaCanvas && options_.presents) {
        shown_ = 0;
        api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        drawTarget(canvas_, 255, false);
    }
}

// One scene over the picture kept from the frame before: only the boxes of pixels
// whose commands changed are drawn again. What a box shows is exactly what drawing
// the whole frame would put there.
void GlRenderer::drawChanges(const Frame& frame) {
    drawKept(frame);
    if (options_.presents) {
        api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        drawTarget(canvas_, 255, false);
    }
}

bool GlRenderer::drawKept(const Frame& frame) {
    const Api& gl = api_;
    const DrawList& list = frame.layers[0].list;
    const bool keeps = keeps_ && !options_.redrawWhole;
    const bool partial = keeps && damage_.compare(list, map_, *textures_);

    const Underlay* under = !keeps ? nullptr : partial ? underlayFor(frame) : matchingUnderlay(frame);
    gl.BindFramebuffer(GL_FRAMEBUFFER, canvas_.fbo);  // 0: off-screen, without a canvas
    shown_ = canvas_.fbo;
    if (!partial) {
        clearFrame(frame);
        gl.Viewport(view_[0], view_[1], view_[2], view_[3]);
        if (under) copyUnderlay(*under, &map_.bounds, 1);
        drawLayer(list, under ? 1 : 0);
    } else {
        gl.Viewport(view_[0], view_[1], view_[2], view_[3]);
        drawBoxes(frame, under);
    }
    return partial;
}

bool GlRenderer::fadeTargets() {
    return makeTarget(canvas_, outW_, outH_, nullptr) && makeTarget(fading_, outW_, outH_, nullptr) &&
           makeTarget(composite_, outW_, outH_, nullptr);
}

// The outgoing scene, its timers frozen, stays in the canvas as the last frame left
// it (drawn again where it changes, which is nowhere once its commands stay the
// same); the incoming one is drawn again where it changed over its own picture of
// the last frame. What was drawn again is read back into their mirrors and the
// frame mixed from those (mix/mix.h): the same two pictures as drawing both whole
// gives, mixed the same way. With ZE_REDRAW=whole both are drawn whole every frame:
// the reference, mixed alike.
void GlRenderer::drawFade(const Frame& frame) {
    const bool outgoingInBoxes = drawKept(frame);
    // Drawn even while it does not show (a fade's first frame): its one whole drawing
    // then falls in a frame that mixes nothing, not in the next one.
    const bool incomingInBoxes = drawIncoming(frame.layers[1].list);
    mix_.drawnAgain(api_, FadeMix::Side::Outgoing, canvas_.fbo, outW_, outH_, damage_.boxes(), !outgoingInBoxes);
    mix_.drawnAgain(api_, FadeMix::Side::Incoming, fading_.fbo, outW_, outH_, fadeDamage_.boxes(),
                    !incomingInBoxes);
    showFade(frame.layers[1]);
}

// While the incoming scene does not show, the outgoing one alone is the frame.
void GlRenderer::showFade(const Frame::Layer& incoming) {
    const uint8_t opacity = opacityOf(incoming);
    Target* shown = &canvas_;
    if (opacity > 0) {
        mix_.mixInto(api_, composite_.texture, opacity);
        shown = &composite_;
    }
    shown_ = shown->fbo;
    if (!options_.presents) return;
    shown_ = 0;
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    drawTarget(*shown, 255, false);
}

// Over transparency, as the whole drawing of a fading scene is.
bool GlRenderer::drawIncoming(const DrawList& list) {
    const Api& gl = api_;
    gl.BindFramebuffer(GL_FRAMEBUFFER, fading_.fbo);
    gl.Viewport(view_[0], view_[1], view_[2], view_[3]);
    gl.ClearColor(0, 0, 0, 0);
    if (options_.redrawWhole || !fadeDamage_.compare(list, map_, *textures_)) {
        gl.Disable(GL_SCISSOR_TEST);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        drawLayer(list);
        return false;
    }
    // Under a background that covers the frame a box needs no clearing: drawn without
    // blending, it sets every pixel there. (Clearing part of a picture is also a kind
    // of drawing a software rasteriser makes its code for on first use, some 4 ms.)
    const PixelBox view{view_[0], view_[1], view_[0] + view_[2], view_[1] + view_[3]};
    const bool covered = firstCovers(list);
    gl.Enable(GL_SCISSOR_TEST);
    for (const PixelBox& box : fadeDamage_.boxes()) {
        if (covered && box.intersected(view) == box) continue;
        gl.Scissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    vertices_.clear();
    batches_.clear();
    forgetBands(list);
    for (const PixelBox& box : fadeDamage_.boxes()) collect(list, &fadeDamage_, &box);
    submit();
    return true;
}

// The changed boxes are disjoint, so they may be cleared first (or the background
// copied into them) and then drawn in one upload, each batch cut to its box with the
// scissor.
void GlRenderer::drawBoxes(const Frame& frame, const Underlay* under) {
    const Api& gl = api_;
    const std::vector<PixelBox>& boxes = damage_.boxes();
    if (under) {
        copyUnderlay(*under, boxes.data(), boxes.size());
    } else if (!firstCoversFrame(frame)) {
        const float a = frame.clear[3];
        gl.ClearColor(frame.clear[0] * a, frame.clear[1] * a, frame.clear[2] * a, a);
        gl.Enable(GL_SCISSOR_TEST);
        for (const PixelBox& box : boxes) {
            gl.Scissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
            gl.Clear(GL_COLOR_BUFFER_BIT);
        }
    }
    vertices_.clear();
    batches_.clear();
    forgetBands(frame.layers[0].list);
    for (const PixelBox& box : boxes) collect(frame.layers[0].list, &damage_, &box, under ? 1 : 0);
    submit();
}

bool GlRenderer::Underlay::Of::operator==(const Of& o) const {
    return texture == o.texture && std::memcmp(&quad, &o.quad, sizeof quad) == 0 && map == o.map && outW == o.outW &&
           outH == o.outH;
}

std::optional<GlRenderer::Underlay::Of> GlRenderer::backgroundOf(const Frame& frame) {
    if (!api_.BlitFramebuffer || !canvas_.fbo || !firstCoversFrame(frame)) return std::nullopt;
    const DrawCommand& background = frame.layers[0].list.commands().front();
    return Underlay::Of{background.texture ? background.texture->id() : 0, background.quad, map_, outW_, outH_};
}

// A frame drawn whole draws its background itself: drawing an underlay then, the
// very first frame among them, would be more to do before it shows.
const GlRenderer::Underlay* GlRenderer::matchingUnderlay(const Frame& frame) {
    const std::optional<Underlay::Of> of = backgroundOf(frame);
    if (!of || of != lastBackground_) backgroundInBoxes_ = 0;
    lastBackground_ = of;
    if (!of) return nullptr;
    for (size_t k = 0; k < std::size(underlays_); ++k)
        if (underlays_[k].drawn && underlays_[k].of == *of) return &underlays_[lastUnderlay_ = k];
    return nullptr;
}

// Drawing an underlay costs about what drawing the background over the whole frame
// does. It is drawn once the background, drawn again in the changed boxes since it
// came, adds up to that: a background that stays pays it back many times over, and
// one on a nearly still screen (a splash) or one that changes every frame never
// costs it.
const GlRenderer::Underlay* GlRenderer::underlayFor(const Frame& frame) {
    if (const Underlay* u = matchingUnderlay(frame)) return u;
    if (!lastBackground_) return nullptr;
    for (const PixelBox& b : damage_.boxes()) backgroundInBoxes_ += b.area();
    if (backgroundInBoxes_ < map_.bounds.area()) return nullptr;
    backgroundInBoxes_ = 0;  // a driver refusing the texture is asked again a frame's worth later
    lastUnderlay_ = (lastUnderlay_ + 1) % std::size(underlays_);
    Underlay& u = underlays_[lastUnderlay_];
    drawUnderlay(u, frame.layers[0].list.commands().front(), *lastBackground_);
    return u.drawn ? &u : nullptr;
}

void GlRenderer::drawUnderlay(Underlay& u, const DrawCommand& background, const Underlay::Of& of) {
    const Api& gl = api_;
    u.drawn = false;
    if (!makeTarget(u.target, outW_, outH_, nullptr)) return;
    // The other's memory is made ready with this one, so a background swapping in
    // later (the eyes closing) costs its drawing only. Made anew at this size, it holds
    // no picture any more.
    for (Underlay& other : underlays_) {
        if (&other == &u || other.target.fits(outW_, outH_)) continue;
        other.drawn = false;
        (void)primeTarget(other.target);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, u.target.fbo);
    gl.Viewport(view_[0], view_[1], view_[2], view_[3]);
    vertices_.assign(std::begin(background.quad.v), std::end(background.quad.v));
    batches_.assign(1, {keyOf(background), 0, 1});
    submit();
    u.of = of;
    u.drawn = true;
}

// Blitting ignores the viewport but not the scissor.
void GlRenderer::copyUnderlay(const Underlay& u, const PixelBox* boxes, size_t count) {
    const Api& gl = api_;
    gl.Disable(GL_SCISSOR_TEST);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, u.target.fbo);
    for (size_t k = 0; k < count; ++k) {
        const PixelBox& b = boxes[k];
        gl.BlitFramebuffer(b.x0, b.y0, b.x1, b.y1, b.x0, b.y0, b.x1, b.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.fbo);
}

// The design is drawn into the frame's viewport (output pixels, origin top-left;
// empty: the whole output). GL counts rows from the bottom.
void GlRenderer::placeViewport(const Rect& vp) {
    if (vp.empty()) {
        view_[0] = 0, view_[1] = 0, view_[2] = outW_, view_[3] = outH_;
    } else {
        view_[0] = int(std::lround(vp.minX()));
        view_[2] = int(std::lround(vp.size.width));
        view_[3] = int(std::lround(vp.size.height));
        view_[1] = outH_ - int(std::lround(vp.minY())) - view_[3];
    }
    scale_ = {view_[2] / design_.width, view_[3] / design_.height};
    map_.scaleX = scale_.x, map_.scaleY = scale_.y, map_.offsetX = view_[0], map_.offsetY = view_[1];
    map_.bounds = {view_[0], view_[1], view_[0] + view_[2], view_[1] + view_[3]};
}

// The first quad is an opaque background replacing every pixel of the viewport.
bool GlRenderer::firstCoversFrame(const Frame& frame) {
    return frame.layerCount > 0 && frame.layers[0].opacity >= 1 && firstCovers(frame.layers[0].list);
}

bool GlRenderer::firstCovers(const DrawList& list) {
    const auto& first = list.commands();
    return !first.empty() && coversFrame(first.front(), design_, factsOf(first.front())) &&
           (!first.front().texture || textures_->bind(*first.front().texture, Filter::Linear));
}

// Margins around the viewport take the margin colour, the viewport the frame's
// clear colour, unless its first quad covers it.
void GlRenderer::clearFrame(const Frame& frame) {
    const Api& gl = api_;
    const bool covered = firstCoversFrame(frame);
    const bool margins = view_[0] > 0 || view_[1] > 0 || view_[2] < outW_ || view_[3] < outH_;
    const auto clearTo = [&gl](const float rgba[4]) {
        const float a = rgba[3];
        gl.ClearColor(rgba[0] * a, rgba[1] * a, rgba[2] * a, a);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    };
    gl.Disable(GL_SCISSOR_TEST);
    if (margins) clearTo(frame.margin);
    if (covered) return;
    if (margins) {
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(view_[0], view_[1], view_[2], view_[3]);
    }
    clearTo(frame.clear);
    gl.Disable(GL_SCISSOR_TEST);
}

// An off-screen context never swaps; reading one pixel back completes the frame,
// so the time spent in draw() is the real drawing time.
void GlRenderer::finishFrame() {
    api_.BindFramebuffer(GL_FRAMEBUFFER, shown_);
    uint32_t pixel = 0;
    api_.ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

GlRenderer::Key GlRenderer::keyOf(const DrawCommand& cmd) const {
    Key key;
    key.texture = cmd.texture;
    const ImageFacts* image = factsOf(cmd);
    key.blend =
        cmd.blend == BlendMode::Additive ? Blend::Additive : drawsOpaque(cmd, image) ? Blend::Opaque : Blend::Normal;
    key.filter = nearestSamplesAlike(cmd, scale_, image) ? Filter::Nearest : Filter::Linear;
    key.clipped = cmd.clipped;
    if (cmd.clipped) key.clip = cmd.clip;
    return key;
}

const ImageFacts* GlRenderer::factsOf(const DrawCommand& cmd) const {
    return cmd.texture ? &textures_->of(*cmd.texture) : nullptr;
}

void GlRenderer::drawLayer(const DrawList& list, size_t from) {
    vertices_.clear();
    batches_.clear();
    forgetBands(list);
    collect(list, nullptr, nullptr, from);
    submit();
}

// The quads go straight into one vertex array, in draw order, cut into batches
// where the state must change.
void GlRenderer::collect(const DrawList& list, const DamageTracker* boxes, const PixelBox* only, size_t from) {
    const auto& commands = list.commands();
    for (size_t i = from; i < commands.size(); ++i) {
        if (only && !boxes->boxOf(i).overlaps(*only)) continue;
        const DrawCommand& cmd = commands[i];
        if (drawsNothing(cmd)) continue;
        Key key = keyOf(cmd);
        if (only) key.boxed = true, key.box = *only;
        const size_t quad = vertices_.size() / 4;
        vertices_.insert(vertices_.end(), std::begin(cmd.quad.v), std::end(cmd.quad.v));
        if (const VisibleBands* bands = bandsOf(i, cmd)) {
            // The same quad once per band, each cut to its band (those in the box).
            for (size_t b = 0; b < bands->count; ++b) {
                if (only && !bands->box[b].overlaps(*only)) continue;
                Key cut = key;
                cut.trimmed = true;
                cut.trim = bands->box[b];
                batches_.push_back({cut, quad, 1});
            }
            continue;
        }
        // A batch is a run of consecutive quads: the quads of a command cut into bands,
        // drawn or not, stand between it and the batch before.
        const bool extends = !batches_.empty() && batches_.back().key == key &&
                             batches_.back().firstQuad + batches_.back().quads == quad;
        if (!extends) batches_.push_back({key, quad, 0});
        ++batches_.back().quads;
    }
}

// The bands command i of the list being drawn is cut into, nullptr: drawn whole.
// Found once a frame, however many changed boxes the command meets.
const VisibleBands* GlRenderer::bandsOf(size_t i, const DrawCommand& cmd) {
    if (!options_.trim) return nullptr;
    if (bandsFound_[i] == Bands::Unknown)
        bandsFound_[i] = visibleBands(cmd, factsOf(cmd), map_, bands_[i]) ? Bands::Cut : Bands::Whole;
    return bandsFound_[i] == Bands::Cut ? &bands_[i] : nullptr;
}

void GlRenderer::forgetBands(const DrawList& list) {
    bandsFound_.assign(list.size(), Bands::Unknown);
    if (bands_.size() < list.size()) bands_.resize(list.size());
}

void GlRenderer::submit() {
    if (vertices_.empty()) return;
    const Api& gl = api_;
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // A fresh store of the same size each time: the driver need not wait for the
    // frame that still reads the old one.
    if (bytes > bufferBytes_) bufferBytes_ = std::max(bytes, bufferBytes_ * 2);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(bufferBytes_), nullptr, GL_STREAM_DRAW);
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const Key* previous = nullptr;
    for (const Batch& b : batches_) {
        apply(b.key, previous);
        if (drawable_) drawQuads(b.firstQuad, b.quads);
        previous = &b.key;
    }
}

void GlRenderer::apply(const Key& key, const Key* previous) {
    const Api& gl = api_;
    if (!previous || previous->blend != key.blend) {
        if (key.blend == Blend::Opaque) {
            gl.Disable(GL_BLEND);
        } else {
            gl.Enable(GL_BLEND);
            const GLenum src = GL_ONE, dst = key.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
            gl.BlendFuncSeparate(src, dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    if (!previous || previous->texture != key.texture || previous->filter != key.filter) {
        textureBound_ = true;
        if (key.texture) {
            textureBound_ = textures_->bind(*key.texture, key.filter);
        } else {
            textures_->bindRaw(white_, key.filter, whiteFilter_);
        }
    }
    if (!previous || previous->clipped != key.clipped || !(previous->clip == key.clip) ||
        previous->trimmed != key.trimmed || !(previous->trim == key.trim) || previous->boxed != key.boxed ||
        !(previous->box == key.box)) {
        // The scissor is the command's clip and band, within the changed box being redrawn.
        std::optional<PixelBox> scissor;
        if (key.boxed) scissor = key.box;
        if (key.trimmed) scissor = scissor ? scissor->intersected(key.trim) : key.trim;
        int r[4];
        clipShows_ = !key.clipped || clipToPixels(key.clip, r);
        if (key.clipped && clipShows_) {
            const PixelBox clip{r[0], r[1], r[0] + r[2], r[1] + r[3]};
            scissor = scissor ? scissor->intersected(clip) : clip;
        }
        if (scissor && scissor->empty()) clipShows_ = false;
        if (scissor && clipShows_) {
            gl.Enable(GL_SCISSOR_TEST);
            gl.Scissor(scissor->x0, scissor->y0, scissor->x1 - scissor->x0, scissor->y1 - scissor->y0);
        } else {
            gl.Disable(GL_SCISSOR_TEST);
        }
    }
    drawable_ = textureBound_ && clipShows_;
}

// Scissor boxes count from the output's lower-left pixel, as design space does
// from the viewport's.
bool GlRenderer::clipToPixels(const Rect& c, int out[4]) const {
    const long x0 = std::lround(c.minX() * scale_.x), x1 = std::lround(c.maxX() * scale_.x);
    const long y0 = std::lround(c.minY() * scale_.y), y1 = std::lround(c.maxY() * scale_.y);
    if (x1 <= x0 || y1 <= y0) return false;
    out[0] = view_[0] + int(x0), out[1] = view_[1] + int(y0), out[2] = int(x1 - x0), out[3] = int(y1 - y0);
    return true;
}

void GlRenderer::drawQuads(size_t firstQuad, size_t quads) {
    const Api& gl = api_;
    for (size_t done = 0; done < quads; done += kQuadsPerDraw) {
        const size_t n = std::min(kQuadsPerDraw, quads - done);
        const auto* base = reinterpret_cast<const char*>((firstQuad + done) * 4 * sizeof(Vertex));
        gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, pos));
        gl.VertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
        gl.VertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + offsetof(Vertex, r));
        gl.DrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

// A texture the size of the output to draw into; `lacking`, when given, is said
// once if the driver cannot give one.
bool GlRenderer::makeTarget(Target& t, int w, int h, const char* lacking) {
    if (t.fits(w, h)) return true;
    if (w <= 0 || h <= 0) return false;
    const Api& gl = api_;
    if (!t.texture) gl.GenTextures(1, &t.texture);
    if (!t.fbo) gl.GenFramebuffers(1, &t.fbo);
    gl.BindTexture(GL_TEXTURE_2D, t.texture);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.filter = Filter::Nearest;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    const bool ok = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    t.w = ok ? w : 0;
    t.h = ok ? h : 0;
    if (!ok) {
        if (lacking) notice("%s: the GL driver gave no off-screen target", lacking);
        gl.DeleteFramebuffers(1, &t.fbo);
        t.fbo = 0;
    }
    return ok;
}

void GlRenderer::freeTarget(Target& t) {
    const Api& gl = api_;
    if (t.fbo) gl.DeleteFramebuffers(1, &t.fbo);
    if (t.texture) gl.DeleteTextures(1, &t.texture);
    t = {};
}

// The target's picture over the whole output (premultiplied): blended at the
// opacity, or replacing what is there.
void GlRenderer::drawTarget(Target& target, uint8_t opacity, bool blend) {
    const float w = design_.width, h = design_.height;
    vertices_.clear();
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {w, 0.f}, {0.f, h}, {w, h}}) {
        Vertex v;
        v.pos = {x, y};
        v.u = x / w, v.v = y / h;  // the target's first row is the frame's bottom row
        v.r = v.g = v.b = v.a = opacity;
        vertices_.push_back(v);
    }
    batches_.clear();
    const Api& gl = api_;
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(bufferBytes_ = std::max(bufferBytes_, 4 * sizeof(Vertex))), nullptr,
                  GL_STREAM_DRAW);
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, 4 * sizeof(Vertex), vertices_.data());
    gl.Disable(GL_SCISSOR_TEST);
    if (blend) {
        gl.Enable(GL_BLEND);
        gl.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        gl.Disable(GL_BLEND);
    }
    textures_->bindRaw(target.texture, Filter::Nearest, target.filter);
    gl.Viewport(0, 0, outW_, outH_);  // the target holds the whole output, margins and all
    drawQuads(0, 1);
    gl.Viewport(view_[0], view_[1], view_[2], view_[3]);
}

std::optional<Image> GlRenderer::readPixels() {
    const Api& gl = api_;
    if (!makeCurrent()) return std::nullopt;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return std::nullopt;
    gl.BindFramebuffer(GL_FRAMEBUFFER, shown_);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    while (gl.GetError() != GL_NO_ERROR) {
    }
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * h * 4);
    gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    if (gl.GetError() != GL_NO_ERROR) {
        notice("frame not read back: the GL driver refused to read the frame");
        return std::nullopt;
    }
    // GL reads bottom row first; images keep the top row first.
    const size_t row = size_t(w) * 4;
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = &img.pixels[size_t(y) * row];
        uint8_t* b = &img.pixels[size_t(h - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    img.premultiplied = true;
    img.unpremultiply();
    return img;
}

void GlRenderer::present() {
    if (options_.presents) SDL_GL_SwapWindow(window_);
}

}  // namespace ze::gl
