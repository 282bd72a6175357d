#pragma once
// A fresh engine for the game's shell and bridge tests: its own data directory
// with the settings store open, the debug log and store writes collected from
// the trace, and a simulated frame clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene/layer.h"
#include "engine/core/services/store.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh process state, engine and data directory (for loops over whole runs).
    void restart();

    // Frames of 1/60 s on the main thread.
    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs a plain scene of the design size and lets one frame pass.
    ze::Scene* runPlainScene();

    // Texts traced on a channel ("log", "store", ...) since the start or the last clear.
    [[nodiscard]] std::vector<std::string> traced(std::string_view channel) const;
    void clearTrace();

    // The store as a later run would read it from disk.
    [[nodiscard]] ze::KeyValueStore storeOnDisk() const;
    std::filesystem::path dataDir;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> trace_;
};
