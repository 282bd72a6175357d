// The native-initialisation entry: one application object, one platform log line a call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/base/log.h"
#include "startup/game_app.h"
#include "startup/native_init.h"

namespace {

TEST(NativeInit, CreatesTheOneGameAppAndLogsUnderTheMainTag) {
    ASSERT_EQ(ze::Application::instance(), nullptr) << "another test left an application registered";
    std::vector<std::string> lines;
    ze::setLogWriter([&](std::string_view line) { lines.emplace_back(line); });

    ze::Application* first = nativeAppInit(nullptr);
    ze::Application* again = nativeAppInit(nullptr);  // an activity recreated in a living process

    ze::setLogWriter({});
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<GameApp*>(first), nullptr);
    EXPECT_EQ(ze::Application::instance(), first);
    EXPECT_EQ(again, first);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.starts_with("[debug] main: ")) << line;
    }
    delete first;  // the process would keep it; the other tests want none registered
    EXPECT_EQ(ze::Application::instance(), nullptr);
}

}  // namespace
