// One frame of engine work — timers, actions, particles, transforms, the
// draw-order sort and the draw list, without rasterising — for a scene of
// 500 sprites, 200 running actions and 6 emitters of 300 live particles (size 1),
// and the same scene at twice and four times the size. Also the allocations of
// steady-state frames and loading 100 textures from PNG files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/random.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"

namespace {

using namespace ze;

constexpr double kFrame = 1.0 / 60;

std::shared_ptr<Texture> checker(const std::string& name, int size) {
    Image image;
    image.width = image.height = size;
    image.pixels.resize(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = image.at(x, y);
            const bool light = ((x / 8) + (y / 8)) % 2;
            p[0] = light ? 250 : 90, p[1] = light ? 180 : 60, p[2] = 200, p[3] = 255;
        }
    return std::make_shared<Texture>(name, std::move(image));
}

ParticleDefinition fullEmitter() {
    ParticleDefinition def;
    def.maxParticles = 300;
    def.lifespan = 2;
    def.emissionRate = 1000;  // far above what dies: the pool stays full
    def.speed = 40;
    def.angleVariance = 180;
    def.startSize = 8;
    def.finishSize = 2;
    def.rotationEnd = 90;
    return def;
}

// Builds the scene at `size` times the base counts and warms it up to steady state.
Scene* buildScene(int size) {
    Engine::reset();
    Director& director = Engine::get().director();
    director.setView(std::make_unique<View>("bench"));
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    const auto texture = checker("bench", 32);
    for (int i = 0; i < 500 * size; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(float(i * 37 % 768), float(i * 91 % 1024));
        s->setRotation(float(i % 360));
        s->setScale(0.5f + float(i % 5) * 0.25f);
        s->setGlobalZOrder(float(i % 3) - 1);  // three draw layers to sort
        if (i < 200 * size)
            s->runAction(act::repeatForever(act::seq(act::moveBy(1, {12, 0}), act::moveBy(1, {-12, 0}))));
        layer->addChild(s, i % 7);
    }
    for (int i = 0; i < 50 * size; ++i) layer->schedule([] {}, 0.1f, std::to_string(i).insert(0, 1, 't'));
    for (int i = 0; i < 6 * size; ++i) {
        ParticleSystem* emitter = ParticleSystem::createWithDefinition(fullEmitter());
        emitter->setPosition(float(100 + i * 97 % 600), float(200 + i * 61 % 600));
        layer->addChild(emitter, 10);
    }
    director.runWithScene(scene);
    Frame frame;
    for (int i = 0; i < 120; ++i) {
        director.tick(kFrame);
        director.buildFrame(frame);
    }
    return scene;
}

// Arguments: scene size, then 1 to draw random numbers from the seeded generator
// instead of the C library's arc4random (which particles call for every emission).
void BM_EngineFrame(benchmark::State& state) {
    const int size = int(state.range(0));
    buildScene(size);
    if (state.range(1)) seedRandom(1);
    Director& director = Engine::get().director();
    Frame frame;
    director.buildFrame(frame);  // sizes the frame's buffers once
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        director.tick(kFrame);
        director.buildFrame(frame);
        benchmark::DoNotOptimize(frame.layers[0].list.size());
    }
    const uint64_t allocations = bench::allocationCount() - before;
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["draw_commands"] = double(frame.layers[0].list.size());
    state.counters["sprites"] = 500.0 * size;
    state.SetComplexityN(500 * size);
    unseedRandom();
    Engine::reset();
}
BENCHMARK(BM_EngineFrame)
    ->ArgNames({"size", "seeded"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_EngineFrame)->ArgNames({"size", "seeded"})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// 100 PNG files of 128 x 128, written once, loaded afresh each iteration.
void BM_LoadTextures(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "zenthora_bench_png";
    fs::create_directories(dir);
    const auto source = checker("source", 128);
    for (int i = 0; i < 100; ++i) {
        Image image = source->pixels();
        image.at(i, i)[0] = uint8_t(i);  // no two files alike
        if (!savePng(image, (dir / ("tex_" + std::to_string(i) + ".png")).string())) {
            state.SkipWithError("could not write the PNG files to the temporary directory");
            return;
        }
    }
    Engine::reset();
    Engine::get().files().setAssetDirectories({dir.string()});
    for (auto _ : state) {
        Engine::get().textures().removeAllTextures();
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(Engine::get().textures().get("tex_" + std::to_string(i) + ".png"));
    }
    state.SetItemsProcessed(state.iterations() * 100);
    Engine::reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadTextures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
