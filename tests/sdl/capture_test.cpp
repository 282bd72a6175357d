// A screen capture through the director writes the frame the renderer drew.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/app/director.h"
#include "engine/core/render/image.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

// The directory carries the process id, so test processes running at once do not share it. It is
// removed before a test as well as after, so a picture left by an aborted run cannot pass for a
// new one.
class CaptureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("sdl-capture-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        ze::Engine::get().files().setWritableDirectory(dir_.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(CaptureTest, PngHoldsTheDrawnFrameAtOutputSize) {
    for (const ze::Size out : {ze::Size{768, 1024}, ze::Size{600, 1200}}) {
        SCOPED_TRACE(::testing::Message() << "output " << out.width << "x" << out.height);
        // Each output size starts from a reset engine, so the directory given in SetUp is set
        // again here.
        ze::Engine::reset();
        ze::Engine::get().files().setWritableDirectory(dir_.string());
        useView(out);
        auto renderer = makeRenderer(Backend::Gpu, out);
        ASSERT_NE(renderer, nullptr);
        ze::Director& director = ze::Engine::get().director();
        ze::Layer* layer = nullptr;
        director.runWithScene(sceneWithBackground({0, 0, 255, 255}, &layer));
        // 96 x 128 design units in the lower-left corner.
        layer->addChild(spriteOf(solidTexture("corner", 96, 128, {255, 0, 0, 255}), {48, 64}));

        int calls = 0;
        std::optional<std::pair<bool, std::string>> result;
        // The request comes before the frame is built and drawn, and frameDrawn then hands the
        // director the renderer holding that frame. The callback captures locals by reference, so
        // it has to run before this pass of the loop ends.
        director.captureScreen("Saved_Image.png", [&](bool ok, const std::string& path) {
            ++calls;
            result = {ok, path};
        });
        director.tick(1.0 / 60);
        ze::Frame frame;
        director.buildFrame(frame);
        renderer->draw(frame);
        director.frameDrawn(renderer.get());
        director.tick(1.0 / 60);  // the completion runs on the next frame

        ASSERT_EQ(calls, 1);
        EXPECT_TRUE(result->first);
        EXPECT_EQ(result->second, (dir_ / "Saved_Image.png").string());
        std::string error;
        const auto png = ze::loadPng(result->second, &error);
        ASSERT_TRUE(png) << error;
        EXPECT_EQ(png->width, int(out.width));
        EXPECT_EQ(png->height, int(out.height));
        // Design y runs upwards and image rows run downwards, hence 1024 - 64. The sprite's centre
        // is pixel (48, 960) at 768 x 1024 and (37, 1125) at 600 x 1200, where 37.5 is cut to 37.
        const int cornerX = int(out.width * 48 / 768), cornerY = int(out.height * (1024 - 64) / 1024);
        EXPECT_TRUE(pixelNear(*png, cornerX, cornerY, {255, 0, 0, 255}, 1));
        EXPECT_TRUE(pixelNear(*png, int(out.width) / 2, int(out.height) / 2, {0, 0, 255, 255}, 1));
    }
}

}  // namespace
}  // namespace sdltest
