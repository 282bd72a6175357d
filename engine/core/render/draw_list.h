#pragma once
// What one frame draws: textured quads in design space, sorted by global
// z-order then tree order. Built by the core, drawn by a renderer backend.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math/geometry.h"

namespace ze {

class Texture;

enum class BlendMode : uint8_t {
    Normal,    // premultiplied "over"
    Additive,  // adds light: glows and sparkles
};

struct Vertex {
    Vec2 pos;  // design space, origin bottom-left
    float u = 0, v = 0;  // texture coordinates, v = 0 at the image's top row
    uint8_t r = 255, g = 255, b = 255, a = 255;  // premultiplied tint
};

struct Quad {
    Vertex v[4];  // bottom-left, bottom-right, top-left, top-right
};

// Not turned: its edges run along the axes.
[[nodiscard]] inline bool upright(const Quad& q) {
    return q.v[0].pos.y == q.v[1].pos.y && q.v[2].pos.y == q.v[3].pos.y && q.v[0].pos.x == q.v[2].pos.x &&
           q.v[1].pos.x == q.v[3].pos.x;
}

struct DrawCommand {
    const Texture* texture = nullptr;  // nullptr: a flat-coloured quad
    BlendMode blend = BlendMode::Normal;
    bool clipped = false;
    Rect clip;  // design space, when clipped
    float globalZ = 0;
    uint32_t order = 0;  // tree order, assigned by add()
    Quad quad;
};

class DrawList {
public:
    void clear();
    void add(const DrawCommand& cmd);  // stamps the tree order
    // Clip rectangles nest (intersected); commands added meanwhile carry the clip.
    void pushClip(const Rect& designRect);
    void popClip();
    // Sorts by global z-order, then tree order; allocation-free once warmed up.
    void sort();
    // Sorts only the commands from index `first` on, leaving the ones before in place:
    // what is added after a sorted scene (the overlay) stays above all of it.
    void sortFrom(size_t first);
    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return commands_; }
    [[nodiscard]] size_t size() const { return commands_.size(); }

private:
    [[nodiscard]] bool groupByLevel(size_t first);
    void sortKeys(size_t first);

    static constexpr size_t kMaxLevels = 8;
    struct Level {
        float globalZ;
        size_t count;
    };
    // What sorting compares, small enough to move cheaply; the commands move once after.
    struct SortKey {
        float globalZ;
        uint32_t order;
        uint32_t index;
    };
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clips_;
    uint32_t next_ = 0;
    // Reused by sortFrom: their capacity stays, so sorting allocates nothing once warmed up.
    std::vector<Level> levels_;
    std::vector<SortKey> keys_;
    std::vector<DrawCommand> sorted_;
};

// One frame: one layer normally, two during a cross-fade (the outgoing scene,
// then the incoming one blended over it with its opacity).
struct Frame {
    struct Layer {
        DrawList list;
        float opacity = 1;  // 0..1; below 1 the renderer composites through an off-screen target
    };
    Layer layers[2];
    int layerCount = 0;
    float clear[4] = {0, 0, 0, 1};
    Size designSize{768, 1024};
    // Where the design is drawn, in output pixels (origin top-left); empty: the whole
    // output. Around it the output is filled with the margin colour.
    Rect viewport;
    float margin[4] = {0.92f, 0.89f, 0.95f, 1};
};

}  // namespace ze
