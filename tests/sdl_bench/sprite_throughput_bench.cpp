// Frames of many moving sprites of one texture, drawn off-screen at 768 x 1024:
// moving them, building the frame and drawing it to completion.
// Run with SDL_VIDEODRIVER=offscreen (the default of the off-screen renderer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/app/director.h"
#include "engine/core/app/engine.h"
#include "engine/core/app/frame_stats.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/sprite.h"
#include "engine/sdl/offscreen.h"

namespace {

// A soft-edged 64 x 64 disc: alpha blending at every edge, as game art has.
std::shared_ptr<ze::Texture> discTexture() {
    ze::Image img;
    img.width = img.height = 64;
    img.pixels.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            uint8_t* p = img.at(x, y);
            p[0] = 250, p[1] = 120, p[2] = 180;
            p[3] = uint8_t(std::clamp((32 - d) * 64, 0.f, 255.f));
        }
    }
    return std::make_shared<ze::Texture>("disc", std::move(img));
}

void moveSprites(std::vector<ze::Sprite*>& sprites, int frame) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        const float t = frame * 0.02f + float(i) * 0.37f;
        sprites[i]->setPosition(384 + 330 * std::sin(t * 1.3f), 512 + 470 * std::cos(t * 0.7f));
        sprites[i]->setRotation(float((frame + int(i)) % 360));
    }
}

using RendererMaker = std::unique_ptr<ze::Renderer> (*)(ze::Size);

void spriteFrames(benchmark::State& state, RendererMaker make) {
    ze::Engine::reset();
    auto renderer = make({768, 1024});
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    ze::Director& director = ze::Engine::get().director();
    ze::Scene* scene = ze::Scene::create();
    ze::Layer* layer = ze::Layer::create();
    scene->addChild(layer);
    director.runWithScene(scene);
    const auto texture = discTexture();
    std::vector<ze::Sprite*> sprites;
    for (int i = 0; i < state.range(0); ++i) {
        sprites.push_back(ze::Sprite::createWithTexture(texture));
        layer->addChild(sprites.back());
    }
    director.tick(1.0 / 60);

    ze::Frame frame;
    int n = 0;
    for (auto _ : state) {
        moveSprites(sprites, n++);
        director.buildFrame(frame);
        renderer->draw(frame);  // an off-screen draw returns once the frame is complete
    }
    state.counters["sprites"] = double(state.range(0));
    state.counters["sprites/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MiB"] = double(ze::FrameStats::peakMemoryKiB()) / 1024;
    state.SetLabel(renderer->name());
    renderer.reset();
    ze::Engine::reset();
}

// Ours on GL (the default), SDL's renderer on GL (the fallback), SDL's software renderer.
void BM_GpuSpriteFrame(benchmark::State& state) { spriteFrames(state, ze::makeOffscreenRenderer); }
void BM_SdlGpuSpriteFrame(benchmark::State& state) { spriteFrames(state, ze::makeSdlOffscreenRenderer); }
void BM_SoftwareSpriteFrame(benchmark::State& state) { spriteFrames(state, ze::makeSoftwareRenderer); }

// Counts around where a frame stops fitting in 16.7 ms on the machines we measured.
BENCHMARK(BM_GpuSpriteFrame)
    ->Arg(500)->Arg(1000)->Arg(1250)->Arg(1500)->Arg(1750)->Arg(2000)->Arg(4000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SdlGpuSpriteFrame)
    ->Arg(500)->Arg(1000)->Arg(1500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftwareSpriteFrame)->Arg(100)->Arg(150)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
