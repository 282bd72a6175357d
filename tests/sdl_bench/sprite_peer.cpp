// The side-by-side sprite workloads drawn through our engine: N moving 32 x 32
// sprites of one texture in a 768 x 1024 frame, moved exactly as the two peer
// programs move theirs (same seed, same steps, same bounces), each frame a tick,
// the frame built and drawn to completion. WORKLOAD: "square" (the peers' own, a
// square of one colour), "disc" or "turning" (bench/disc_sprite.h, as the patched
// peers draw it).
// usage: sprite_peer N FRAMES [WORKLOAD]  -> prints "ours n=N median_ms=M renderer=NAME"
#include <algorithm>
#include <optional>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/disc_sprite.h"

#include "engine/core/app/director.h"
#include "engine/core/app/engine.h"
#include "engine/core/app/frame_stats.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/sprite.h"
#include "engine/sdl/heap.h"
#include "engine/sdl/offscreen.h"

namespace {

constexpr float kWidth = 768, kHeight = 1024, kSide = 32;

enum class Workload { Square, Disc, Turning };

std::shared_ptr<ze::Texture> bunnyTexture(Workload w) {
    ze::Image img;
    img.width = img.height = int(kSide);
    img.pixels.resize(size_t(kSide * kSide) * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = 255, p[1] = 200, p[2] = 220, p[3] = w == Workload::Square ? 200 : disc_sprite::alpha(x, y);
        }
    return std::make_shared<ze::Texture>("bunny", std::move(img));
}

struct Bunny {
    float x, y, vx, vy;  // top-left corner, frame pixels from the top, as the peers keep them
    ze::Sprite* sprite;
};

// The peers' frame coordinates (origin top-left) in design space (origin bottom-left):
// the sprite's centre, where it is anchored and turns.
ze::Vec2 designPoint(const Bunny& b) { return {b.x + kSide / 2, kHeight - b.y - kSide / 2}; }

std::optional<Workload> workloadNamed(const char* name) {
    for (auto [text, w] : {std::pair{"square", Workload::Square}, {"disc", Workload::Disc}, {"turning", Workload::Turning}})
        if (std::strcmp(name, text) == 0) return w;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000, frames = argc > 2 ? std::atoi(argv[2]) : 120;
    const std::optional<Workload> workload = workloadNamed(argc > 3 ? argv[3] : "square");
    if (n <= 0 || frames < 4 || !workload) {
        std::fprintf(stderr, "usage: sprite_peer N FRAMES [square|disc|turning] (N > 0, FRAMES >= 4)\n");
        return 2;
    }
    const float offGrid = *workload == Workload::Square ? 0 : disc_sprite::kOffGrid;
    ze::sdl::keepFreedHeap();  // as the game's main does
    ze::Engine::reset();
    auto renderer = ze::makeOffscreenRenderer({kWidth, kHeight});
    if (!renderer) return 1;
    ze::Director& director = ze::Engine::get().director();
    ze::Scene* scene = ze::Scene::create();
    ze::Layer* layer = ze::Layer::create();
    scene->addChild(layer);
    director.runWithScene(scene);

    const auto texture = bunnyTexture(*workload);
    std::vector<Bunny> bunnies(static_cast<size_t>(n));
    std::srand(1);
    for (Bunny& b : bunnies) {
        b.x = float(std::rand() % 736) + offGrid;
        b.y = float(std::rand() % 992) + offGrid;
        b.vx = float(std::rand() % 200 - 100) / 60.f;
        b.vy = float(std::rand() % 200 - 100) / 60.f;
        b.sprite = new ze::Sprite();
        b.sprite->setTexture(texture);
        b.sprite->setAnchorPoint({0.5f, 0.5f});
        b.sprite->setPosition(designPoint(b));
        b.sprite->autorelease();
        layer->addChild(b.sprite);
    }

    ze::Frame frame;
    std::vector<double> ms;
    ms.reserve(size_t(frames));
    for (int f = 0; f < frames; ++f) {
        const ze::Stopwatch watch;
        for (size_t i = 0; i < bunnies.size(); ++i) {
            Bunny& b = bunnies[i];
            b.x += b.vx;
            b.y += b.vy;
            if (b.x < 0 || b.x > 736) b.vx = -b.vx;
            if (b.y < 0 || b.y > 992) b.vy = -b.vy;
            b.sprite->setPosition(designPoint(b));
            if (*workload == Workload::Turning) b.sprite->setRotation(disc_sprite::turn(int(i), f));
        }
        director.tick(1.0 / 60);
        director.drawFrame(renderer.get(), frame);
        renderer->present();
        ms.push_back(watch.elapsed() * 1000);
    }
    // The peers' statistic: the median of the frames after the first quarter.
    std::sort(ms.begin() + frames / 4, ms.end());
    std::printf("ours n=%d median_ms=%.3f renderer=%s\n", n, ms[size_t(frames / 4 + (frames - frames / 4) / 2)],
                renderer->name());
    renderer.reset();
    ze::Engine::reset();
    return 0;
}
