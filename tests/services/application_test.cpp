/*
 * Checks that the current application follows the lifetime of the object, and that opening an
 * address is traced with or without an opener set on the engine. The engine is reset at both ends,
 * so the test starts and finishes on a fresh one.
 */
#include <gtest/gtest.h>

#include "capture.h"
#include "engine/core/app/application.h"
#include "engine/core/app/engine.h"

namespace {

class QuietApp final : public ze::Application {
public:
    bool onLaunch() override { return true; }
    void onBackground() override {}
    void onForeground() override {}
};

TEST(Application, RegistersItselfAndOpensAddressesThroughTheHost) {
    ze::Engine::reset();
    EXPECT_EQ(ze::Application::instance(), nullptr);
    {
        QuietApp app;
        EXPECT_EQ(ze::Application::instance(), &app);
        zetest::TraceRecorder trace;
        // Without an opener the request is still traced and nothing breaks.
        app.openURL("https://example.org/a");
        std::vector<std::string> opened;
        // The lambda holds `opened` by reference, so no address may be opened after this block
        // ends.
        ze::Engine::get().setUrlOpener([&](const std::string& url) { opened.push_back(url); });
        app.openURL("https://example.org/search?q=x y");
        EXPECT_EQ(trace.lines, (std::vector<std::string>{"url https://example.org/a",
                                                         "url https://example.org/search?q=x y"}));
        EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/search?q=x y"}));
    }
    EXPECT_EQ(ze::Application::instance(), nullptr);
    ze::Engine::reset();
}

}  // namespace
