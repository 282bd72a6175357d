#pragma once
// Draws engine frames with OpenGL (desktop 2.1 or ES 2.0 and later): one shader,
// one vertex buffer streamed each frame, a fixed index buffer of quads, batches
// while texture, blending, sampling and clip stay the same.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/render/fill.h"
#include "engine/sdl/gl/gl_api.h"
#include "engine/sdl/gl/gl_textures.h"
#include "engine/sdl/window_renderer.h"

namespace ze::gl {

class GlRenderer final : public sdl::WindowRenderer {
public:
    struct Options {
        bool presents = false;  // present() swaps the window; off-screen renderers keep the frame
        bool vsync = false;
        std::function<void()> afterDestroy;  // runs once the context is gone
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

private:
    enum class Blend : uint8_t { Opaque, Normal, Additive };
    struct Key {
        const Texture* texture = nullptr;  // nullptr: flat colour (the white texel)
        Blend blend = Blend::Normal;
        Filter filter = Filter::Linear;
        bool clipped = false;
        Rect clip;
        bool operator==(const Key&) const = default;
    };
    struct Batch {
        Key key;
        size_t firstQuad = 0, quads = 0;
    };

    GlRenderer(SDL_Window* window, SDL_GLContext context, Api api, Options options);
    [[nodiscard]] bool setUp(std::string* why);
    void placeViewport(const Rect& viewport);
    void clearFrame(const Frame& frame);
    void drawLayer(const DrawList& list);
    void collect(const DrawList& list);
    void submit();
    void apply(const Key& key, const Key* previous);
    void drawQuads(size_t firstQuad, size_t quads);
    void composite(float opacity);
    [[nodiscard]] bool layerTarget(int w, int h);
    [[nodiscard]] Key keyOf(const DrawCommand& cmd) const;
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

    GLuint targetFbo_ = 0, targetTexture_ = 0;
    Filter targetFilter_ = Filter::Linear;
    int targetW_ = 0, targetH_ = 0;

    // Per frame, reused: their capacity stays once warmed up.
    Size design_{768, 1024};
    PixelScale scale_;
    int outW_ = 0, outH_ = 0;
    int view_[4] = {0, 0, 0, 0};  // x, y (from the bottom), width, height in output pixels
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    bool textureBound_ = true, clipShows_ = true, drawable_ = true;  // of the batch being drawn
};

}  // namespace ze::gl
