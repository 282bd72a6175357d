#pragma once
// Shared helpers of the SDL backend tests: a fresh engine per test, solid
// in-memory textures, the two off-screen renderers and pixel probes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/app/engine.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/sprite.h"
#include "engine/sdl/offscreen.h"

namespace sdltest {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Straight-alpha colour; the texture keeps it premultiplied.
inline std::shared_ptr<ze::Texture> solidTexture(const std::string& name, int w, int h, Rgba c) {
    ze::Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return std::make_shared<ze::Texture>(name, std::move(img));
}

inline ze::Sprite* spriteOf(std::shared_ptr<ze::Texture> texture, ze::Vec2 position) {
    ze::Sprite* sprite = ze::Sprite::createWithTexture(std::move(texture));
    sprite->setPosition(position);
    return sprite;
}

// A scene holding one layer with a full-screen background of colour bg.
inline ze::Scene* sceneWithBackground(Rgba bg, ze::Layer** layerOut = nullptr) {
    ze::Scene* scene = ze::Scene::create();
    ze::Layer* layer = ze::Layer::create();
    scene->addChild(layer);
    ze::Sprite* back = spriteOf(solidTexture("bg", 8, 8, bg), {384, 512});
    back->setScale(768.f / 8, 1024.f / 8);
    layer->addChild(back);
    if (layerOut) *layerOut = layer;
    return scene;
}

// Gpu: the default off-screen renderer (ours on GL); SdlGpu: SDL's renderer on GL,
// the fallback; Software: SDL's software renderer, the last fallback.
enum class Backend { Gpu, SdlGpu, Software };

inline std::unique_ptr<ze::Renderer> makeRenderer(Backend b, ze::Size pixels) {
    switch (b) {
    case Backend::Gpu: return ze::makeOffscreenRenderer(pixels);
    case Backend::SdlGpu: return ze::makeSdlOffscreenRenderer(pixels);
    case Backend::Software: return ze::makeSoftwareRenderer(pixels);
    }
    return nullptr;
}

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    const char* names[] = {"Gpu", "SdlGpu", "Software"};
    return names[int(info.param)];
}

inline ::testing::AssertionResult pixelNear(const ze::Image& img, int x, int y, Rgba want, int tolerance) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) {
        return ::testing::AssertionFailure() << "probe (" << x << "," << y << ") is outside the " << img.width
                                             << "x" << img.height << " frame";
    }
    const uint8_t* p = img.at(x, y);
    const int wanted[4] = {want.r, want.g, want.b, want.a};
    for (int c = 0; c < 4; ++c) {
        if (std::abs(p[c] - wanted[c]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << x << "," << y << ") is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
                   << "," << int(p[3]) << ", expected " << wanted[0] << "," << wanted[1] << "," << wanted[2]
                   << "," << wanted[3] << " +-" << tolerance;
        }
    }
    return ::testing::AssertionSuccess();
}

// A fresh engine whose view shows the 768 x 1024 design space on frame pixels.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ze::Engine::reset(); }
    void TearDown() override { ze::Engine::reset(); }

    static void useView(ze::Size frame) {
        auto view = std::make_unique<ze::View>("test", frame);
        view->setDesignResolution({768, 1024}, ze::View::Policy::StretchToFill);
        ze::Engine::get().director().setView(std::move(view));
    }

    // Builds the director's frame, draws it and reads it back.
    static ze::Image drawn(ze::Renderer& renderer) {
        ze::Frame frame;
        ze::Engine::get().director().buildFrame(frame);
        renderer.draw(frame);
        auto img = renderer.readPixels();
        EXPECT_TRUE(img.has_value()) << renderer.name() << " gave no pixels";
        return img ? std::move(*img) : ze::Image{};
    }
};

}  // namespace sdltest
