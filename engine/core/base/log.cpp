/*
 * Turns printf-style calls into single lines and routes them to one of two replaceable outputs, a
 * trace sink or a line writer. Debug lines and missing assets go to the sink while one is set and
 * otherwise to the writer; notices and platform lines go straight to the writer, sink or not. Both
 * outputs live in function-local statics, so they are built on first use and logging works even
 * during static initialisation elsewhere.
 */
#include "engine/core/base/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace ze {
namespace {

// Host callbacks may log from their own threads before their work is moved to
// the main thread, so sink and writer are used under one lock. It is recursive
// because a sink or writer may itself log.
std::recursive_mutex& logMutex() {
    static std::recursive_mutex m;
    return m;
}

// Read outside the mutex by platformLog, hence atomic; relaxed order is enough because the flag
// publishes no other data.
std::atomic<bool>& debugLinesShown() {
    static std::atomic<bool> shown{true};
    return shown;
}

trace::Sink& sinkSlot() {
    static trace::Sink sink;
    return sink;
}

void writeToStderr(std::string_view line) {
    // The precision bounds the read, since a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

LogWriter& writerSlot() {
    static LogWriter writer = writeToStderr;
    return writer;
}

// Measures first, then writes. vsnprintf uses up the va_list it is given, so the measuring pass
// runs on a copy. For "%d" with 42, n is 2 and the second pass gets size 3, its terminator landing
// on the string's own. An empty result or a formatting error gives an empty string.
std::string formatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

// Every call is one line, also when the text carries line breaks of its own.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Trailing breaks are gone by now, so "a\nb\n" becomes "a b".
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

void writeLine(std::string_view line) {
    std::lock_guard lock(logMutex());
    const LogWriter& writer = writerSlot();
    if (writer) writer(line);
}

}  // namespace

void showDebugLines(bool show) { debugLinesShown().store(show, std::memory_order_relaxed); }

void debugLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = oneLine(formatV(format, args));
    va_end(args);
    // Held from the check to the output, so another thread cannot remove the sink in between and
    // lose the line.
    std::lock_guard lock(logMutex());
    if (trace::enabled()) {
        trace::emit("log", text);
    } else if (debugLinesShown().load(std::memory_order_relaxed)) {
        writeLine(text);
    }
}

void platformLog(const char* priority, const char* tag, const char* format, ...) {
    // Tested before formatting, so a hidden line costs little. A null priority is not "debug": it
    // passes and is printed as "info".
    if (priority != nullptr && std::strcmp(priority, "debug") == 0 && !debugLinesShown().load(std::memory_order_relaxed))
        return;
    va_list args;
    va_start(args, format);
    const std::string text = oneLine(formatV(format, args));
    va_end(args);
    std::string line = "[";
    line.append(priority ? priority : "info").append("] ").append(tag ? tag : "").append(": ").append(text);
    writeLine(line);
}

void notice(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = oneLine(formatV(format, args));
    va_end(args);
    writeLine(text);
}

void reportMissingAsset(std::string_view file) {
    std::lock_guard lock(logMutex());
    if (trace::enabled()) {
        trace::emit("asset", "missing " + trace::quoted(file));
    } else {
        writeLine("asset missing: " + trace::quoted(file) + " (not in any asset directory, or not readable)");
    }
}

void setLogWriter(LogWriter writer) {
    std::lock_guard lock(logMutex());
    // An empty writer restores standard error, so the slot is never left without a target.
    writerSlot() = writer ? std::move(writer) : LogWriter(writeToStderr);
}

namespace trace {

void setSink(Sink sink) {
    std::lock_guard lock(logMutex());
    // An empty sink turns tracing off, and debug lines fall back to the writer.
    sinkSlot() = std::move(sink);
}

bool enabled() {
    std::lock_guard lock(logMutex());
    return static_cast<bool>(sinkSlot());
}

void emit(std::string_view channel, std::string_view text) {
    std::lock_guard lock(logMutex());
    // A copy, so a sink that replaces itself while running stays valid.
    const Sink sink = sinkSlot();
    if (sink) sink(channel, text);
}

std::string num(double v) {
    char buf[64];
    // %g keeps six significant digits: 0.5 gives "0.5", 1234567 gives "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string boolean(bool b) { return b ? "true" : "false"; }

std::string quoted(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char c : name) {
        // Escaping the backslash as well as the quote keeps the closing quote unambiguous: a"b
        // becomes "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace trace
}  // namespace ze
