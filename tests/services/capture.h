#pragma once
// Test helpers: record trace lines and log lines, and a scratch directory.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/base/log.h"

namespace zetest {

// Records every trace line as "channel text" while alive.
class TraceRecorder {
public:
    TraceRecorder() {
        ze::trace::setSink([this](std::string_view channel, std::string_view text) {
            lines.push_back(std::string(channel) + " " + std::string(text));
        });
    }
    ~TraceRecorder() { ze::trace::setSink(nullptr); }
    [[nodiscard]] size_t count(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    std::vector<std::string> lines;
};

// Records what reaches the log writer while alive.
class LogRecorder {
public:
    LogRecorder() {
        ze::setLogWriter([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogRecorder() { ze::setLogWriter(nullptr); }
    std::vector<std::string> lines;
};

// A fresh directory, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zen-services-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    [[nodiscard]] std::string path() const { return path_; }
    [[nodiscard]] std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    [[nodiscard]] bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

private:
    std::string path_;
};

}  // namespace zetest
