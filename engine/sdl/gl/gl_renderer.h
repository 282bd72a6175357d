#pragma once
// Draws engine frames with OpenGL (desktop 2.1 or ES 2.0 and later): one shader,
// one vertex buffer streamed each frame, a fixed index buffer of quads, batches
// while texture, blending, sampling and clip stay the same.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/gl/gl_api.h"
#include "engine/sdl/gl/gl_context.h"
#include "engine/sdl/gl/gl_textures.h"
#include "engine/sdl/gl/mix/mix.h"
#include "engine/sdl/gl/partial/partial.h"
#include "engine/sdl/window_renderer.h"

namespace ze::gl {

class GlRenderer final : public sdl::WindowRenderer {
public:
    struct Options {
        bool presents = false;  // present() swaps the window; off-screen renderers keep the frame
        bool vsync = false;
        std::function<void()> afterDestroy;  // runs once the context is gone
        // Large quads are cut to where their images show (the same pixels, fewer
        // filled); off draws every quad whole, to compare against.
        bool trim = true;
        // Every frame drawn whole, nothing kept from the frame before (ZE_REDRAW=whole):
        // the picture to compare the kept one against.
        bool redrawWhole = false;
        // Frames kept and drawn again only where they changed even on a GPU
        // (ZE_REDRAW=partial); by default only a software rasteriser does.
        bool redrawPartial = false;
        ContextRequest context = ContextRequest::Desktop;  // ZE_GL=es2: OpenGL ES 2
    };
    // Makes a context on window (created with SDL_WINDOW_OPENGL). nullptr, with the
    // reason in why, when the driver offers no usable GL.
    [[nodiscard]] static std::unique_ptr<GlRenderer> create(SDL_Window* window, Options options, std::string* why);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void draw(const Frame& frame) override;
    [[nodiscard]] std::optional<Image> readPixels() override;
    void present() override;
    [[nodiscard]] const char* name() const override { return name_.c_str(); }
    [[nodiscard]] Size outputSize() const override;

    // The GL context is gone (a paused Android app loses it): every name in it is
    // forgotten, never freed or used again, and frames are not drawn until
    // contextRestored() (gl_context_loss.cpp).
    void contextLost() override;
    // Takes the context the platform made anew on the window, else makes one, and
    // makes everything the renderer held in the old one again from what the engine
    // holds: the next frame is drawn whole and is the picture the lost context
    // would have drawn. False (one line says why) when no context can be had; frames stay
    // undrawn and a later call may try again.
    [[nodiscard]] bool contextRestored() override;

private:
    enum class Blend : uint8_t { Opaque, Normal, Additive };
    struct Key {
        const Texture* texture = nullptr;  // nullptr: flat colour (the white texel)
        Blend blend = Blend::Normal;
        Filter filter = Filter::Linear;
        bool clipped = false;
        Rect clip;
        bool trimmed = false;  // drawn only within `trim`, the rest of its quad transparent
        PixelBox trim;
        bool boxed = false;  // a changed box redrawn over the kept picture: drawn only within `box`
        PixelBox box;
        bool operator==(const Key&) const = default;
    };
    struct Batch {
        Key key;
        size_t firstQuad = 0, quads = 0;
    };
    // A picture of the whole output held in a texture.
    struct Target {
        GLuint fbo = 0, texture = 0;
        int w = 0, h = 0;
        Filter filter = Filter::Nearest;
        [[nodiscard]] bool fits(int width, int height) const { return fbo && w == width && h == height; }
    };
    // What a frame's pixels depend on besides its draw list, the output first: when
    // it changes, every picture kept from earlier frames is of no use.
    struct Surroundings {
        bool current = false;  // the context is ours and current: another, or none, keeps nothing of ours
        int outW = 0, outH = 0;
        int view[4] = {0, 0, 0, 0};
        float clear[4] = {0, 0, 0, 0}, margin[4] = {0, 0, 0, 0};
        Size design;
        bool operator==(const Surroundings&) const = default;
    };

    // The frame's background (its first quad, opaque over the whole frame) drawn
    // alone. Where pixels changed, copying it back is a copy of memory in a software
    // rasteriser, where drawing it again shades every pixel; what the copy puts there
    // is what drawing would.
    struct Underlay {
        struct Of {
            uint64_t texture = 0;  // 0: a flat colour
            Quad quad;
            PixelMapping map;
            int outW = 0, outH = 0;
            [[nodiscard]] bool operator==(const Of& o) const;
        };
        Target target;
        Of of;
        bool drawn = false;
    };

    GlRenderer(SDL_Window* window, SDL_GLContext context, Api api, Options options);
    [[nodiscard]] bool setUp(std::string* why);
    // Drops every GL name held (lost with the context) without freeing it.
    void forgetGpuObjects();
    void primeOutput();
    // False: the context cannot be made current (lost, or its window gone).
    [[nodiscard]] bool makeCurrent();
    // Where the renderer learns of a changed output (size, viewport, full screen, a
    // context lost): everything kept from earlier frames is dropped.
    void followSurroundings(const Frame& frame, bool current);
    void dropKeptPictures();
    [[nodiscard]] static bool isFade(const Frame& frame);
    void placeViewport(const Rect& viewport);
    void drawWhole(const Frame& frame);
    void drawChanges(const Frame& frame);
    // The frame's first layer into the canvas, only where it changed when it can:
    // true when it was drawn in damage_'s boxes, false when whole.
    bool drawKept(const Frame& frame);
    // Both scenes of a cross-fade kept in pictures of their own, then mixed.
    void drawFade(const Frame& frame);
    // Into fading_, in fadeDamage_'s boxes (true) or whole (false).
    bool drawIncoming(const DrawList& list);
    void showFade(const Frame::Layer& incoming);
    // The targets a cross-fade is kept in, and the one its frames are mixed into.
    [[nodiscard]] bool fadeTargets();
    void drawBoxes(const Frame& frame, const Underlay* under);
    // What an underlay of the frame's background would be; nullopt: it has none to
    // copy from (no background covering the frame, or no copying on this driver).
    [[nodiscard]] std::optional<Underlay::Of> backgroundOf(const Frame& frame);
    // An underlay already drawn for the frame's background, else nullptr.
    [[nodiscard]] const Underlay* matchingUnderlay(const Frame& frame);
    // The same, drawn now if the background has been drawn again in boxes enough;
    // nullptr: the background is drawn with the rest.
    [[nodiscard]] const Underlay* underlayFor(const Frame& frame);
    void drawUnderlay(Underlay& u, const DrawCommand& background, const Underlay::Of& of);
    void copyUnderlay(const Underlay& u, const PixelBox* boxes, size_t count);
    [[nodiscard]] bool firstCoversFrame(const Frame& frame);
    // The list's first command is an image or colour over the whole design, drawn
    // without blending.
    [[nodiscard]] bool firstCovers(const DrawList& list);
    void clearFrame(const Frame& frame);
    // The list's commands from index `from` on.
    void drawLayer(const DrawList& list, size_t from = 0);
    // Adds the quads and batches of the list's commands from `from` on; only those
    // that can touch `only`, when given (`boxes` compared the list last), cut to it.
    void collect(const DrawList& list, const DamageTracker* boxes = nullptr, const PixelBox* only = nullptr,
                 size_t from = 0);
    [[nodiscard]] const VisibleBands* bandsOf(size_t i, const DrawCommand& cmd);
    void forgetBands(const DrawList& list);
    void submit();
    void apply(const Key& key, const Key* previous);
    void drawQuads(size_t firstQuad, size_t quads);
    // The target's picture over the whole output, at an opacity, blended or replacing.
    void drawTarget(Target& target, uint8_t opacity, bool blend);
    [[nodiscard]] bool makeTarget(Target& target, int w, int h, const char* lacking);
    // A target the size of the output, its memory made ready (cleared) if it is new.
    [[nodiscard]] bool primeTarget(Target& target);
    void freeTarget(Target& target);
    [[nodiscard]] Key keyOf(const DrawCommand& cmd) const;
    // What is known of the command's image; nullptr for a flat quad.
    [[nodiscard]] const ImageFacts* factsOf(const DrawCommand& cmd) const;
    [[nodiscard]] bool clipToPixels(const Rect& design, int out[4]) const;
    void finishFrame();

    SDL_Window* window_;
    SDL_GLContext context_;
    Api api_;
    Options options_;
    std::string name_;
    std::unique_ptr<Textures> textures_;

    GLuint program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    Filter whiteFilter_ = Filter::Nearest;
    GLint transform_ = -1;
    size_t bufferBytes_ = 0;  // capacity of the GL vertex buffer

    Target fading_;  // a cross-fading scene, drawn alone before it is blended
    DamageTracker fadeDamage_;  // what changed in fading_'s picture
    Target composite_;  // a cross-fade's frame (the canvas keeps the outgoing scene)
    FadeMix mix_;
    // Frames are kept and drawn again only where they changed: on a software
    // rasteriser (or asked for), where that saves filling pixels.
    bool keeps_ = false;
    GLuint shown_ = 0;  // the framebuffer holding the last frame
    // Frames are drawn here. A window's are copied out: after a swap the window's back
    // buffer holds no known picture, so only a picture of our own can be kept. An
    // off-screen context keeps its own, but the driver may store it upside down to
    // a texture, and then copying an underlay into it is drawing, not a memory copy.
    Target canvas_;
    DamageTracker damage_;  // what changed since the picture kept
    // Two, for a background that swaps between two images (eyes open and closed),
    // the one used longest ago drawn anew for a third.
    Underlay underlays_[2];
    size_t lastUnderlay_ = 0;  // the one used last
    std::optional<Underlay::Of> lastBackground_;  // of the frame before
    // Pixels of it drawn in changed boxes since it came, without an underlay.
    int64_t backgroundInBoxes_ = 0;
    Surroundings surroundings_;
    bool saidNotCurrent_ = false;

    // Per frame, reused: their capacity stays once warmed up.
    Size design_{768, 1024};
    PixelScale scale_;
    PixelMapping map_;  // design space to output pixels, for the frame being drawn
    int outW_ = 0, outH_ = 0;
    int view_[4] = {0, 0, 0, 0};  // x, y (from the bottom), width, height in output pixels
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    // Per command of the list being drawn: whether it is cut into bands, and which.
    enum class Bands : uint8_t { Unknown, Whole, Cut };
    std::vector<Bands> bandsFound_;
    std::vector<VisibleBands> bands_;
    bool textureBound_ = true, clipShows_ = true, drawable_ = true;  // of the batch being drawn
};

}  // namespace ze::gl
