// A script is read as the settings are: a regular file within its bound, opened
// without waiting. Anything else (a device, a FIFO no one writes to, a file past
// 16 MiB) is one line and exit status 2, at once, and nothing plays.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/app/engine.h"
#include "engine/demo/demo_app.h"
#include "engine/headless/headless_runtime.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

class ScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        dir_ = fs::path(::testing::TempDir()) / ("script_file_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Engine::reset();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(ScriptFileTest, AnythingButARegularFileWithinTheBoundIsOneLineAndStatusTwo) {
    const std::string large = (dir_ / "large.zs").string();
    std::ofstream(large) << "wait 1\n";
    fs::resize_file(large, (16u << 20) + 1);  // a hole past the bound: no disk is used
    const std::string fifo = (dir_ / "fifo.zs").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should the FIFO be waited on, a writer comes after a while so the test ends (and fails).
    struct Writer {
        std::atomic<bool> done{false};
        std::thread thread;
        ~Writer() {
            done = true;
            thread.join();
        }
    } writer;
    writer.thread = std::thread([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!writer.done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const struct {
        std::string file;
        const char* says;
    } cases[] = {
        {large, "is larger than 16 MiB"},
        {"/dev/null", "is not a regular file"},
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Read, /dev/zero never ends and fills the memory: tried only when the others were refused.
        if (c.file == "/dev/zero" && HasFailure()) break;
        DemoApp app;
        RuntimeOptions o;
        o.headless = true;
        o.scriptFile = c.file;
        o.dataDir = (dir_ / "data").string();
        std::ostringstream out, err;
        EXPECT_EQ(runHeadless(app, o, {}, {}, out, err), 2) << err.str();
        EXPECT_EQ(out.str(), "");
        const std::string said = err.str();
        EXPECT_EQ(said.rfind(c.file + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // one line
        EXPECT_FALSE(Engine::get().director().runningScene());
    }
}

}  // namespace
}  // namespace ze
