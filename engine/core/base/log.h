#pragma once
// Debug log (printf-style), platform log with a tag, and the trace: one line
// per observable event (log, audio, host, scene, url, store, asset) that the
// runtime prints with the time. Without a sink, trace lines go nowhere.
#include <functional>
#include <string>
#include <string_view>

namespace ze {

// The game's debug log. Each call is one line.
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The platform log: priority word ("debug", "info", "error") and a tag.
void platformLog(const char* priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Engine notices for the person running the game ("no audio device: sound is off").
void notice(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An asset that could not be found or read: the trace line asset missing "NAME",
// or a notice when nothing is tracing. Callers decide how often to report a name.
void reportMissingAsset(std::string_view file);

namespace trace {
using Sink = std::function<void(std::string_view channel, std::string_view text)>;
void setSink(Sink sink);
[[nodiscard]] bool enabled();
void emit(std::string_view channel, std::string_view text);
// Formatting rules of trace text: numbers as %g, booleans true/false, names quoted.
std::string num(double v);
std::string boolean(bool b);
std::string quoted(std::string_view name);
}  // namespace trace

// Whether debug lines (debugLog, and platformLog at priority "debug") are written when no
// trace sink takes them; notices and other platform lines always are. On by default;
// the program turns it off once, at start, for a window's quiet terminal. A trace sink
// sees every debug line either way.
void showDebugLines(bool show);

// Where notices, debug and platform log lines go when no trace sink takes them
// (default: standard error).
using LogWriter = std::function<void(std::string_view line)>;
void setLogWriter(LogWriter writer);

}  // namespace ze
