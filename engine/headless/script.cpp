/*
 * Turns the text of a headless script into a list of ready commands, and supplies the number, time
 * and message helpers that go with it. Each line loses its comment and outer blanks, is looked up
 * by its first word in one syntax table, and is then filled by the routine for numbers, host calls
 * or shots. Those routines return a complaint on failure and nothing on success. The first
 * complaint discards the whole script, so a caller gets a complete list or none. Apart from the
 * syntax table, built on first use, no state is kept between calls.
 */
#include "engine/headless/script.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/base/decimal.h"

namespace ze {
namespace {

using Kind = ScriptCommand::Kind;

// The message in fillNumbers spells this limit out as 3600, so change both together.
constexpr double kLongestWaitSeconds = 3600;
// Counted in bytes, so a token of multi-byte characters is cut after fewer than 80 characters.
constexpr size_t kLongestShownToken = 80;

// The free-form kinds must be sent to their own routines before fillNumbers, which no argument
// count could satisfy with -1.
struct Syntax {
    Kind kind;
    const char* usage;    // what follows the command word
    int numbers;          // numeric arguments (wait, coordinates, drag); -1: free-form
    bool finger = false;  // takes an optional finger number after them
};

const std::map<std::string_view, Syntax>& syntaxTable() {
    static const std::map<std::string_view, Syntax> table = {
        {"wait", {Kind::Wait, "S (seconds), e.g. wait 1.5", 1}},
        {"down", {Kind::Down, "X Y [FINGER], e.g. down 384 512 or down 384 512 1", 2, true}},
        {"move", {Kind::Move, "X Y [FINGER], e.g. move 384 512 or move 384 512 1", 2, true}},
        {"up", {Kind::Up, "X Y [FINGER], e.g. up 384 512 or up 384 512 1", 2, true}},
        {"tap", {Kind::Tap, "X Y, e.g. tap 384 512", 2}},
        {"drag", {Kind::Drag, "X1 Y1 X2 Y2 S, e.g. drag 100 100 600 100 0.5", 5}},
        {"back", {Kind::Back, "nothing", 0}},
        {"background", {Kind::Background, "nothing", 0}},
        {"foreground", {Kind::Foreground, "nothing", 0}},
        {"dump", {Kind::Dump, "nothing", 0}},
        {"measure", {Kind::Measure, "nothing", 0}},
        {"shot", {Kind::Shot, "FILE, e.g. shot home.png or shot \"my home.png\"", -1}},
        {"host", {Kind::Host, "NAME [ARG], e.g. host saveShareCallback", -1}},
    };
    return table;
}

// Strips '\r' as well, so scripts with CRLF line ends parse. The result is a view into the
// caller's text.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while ((i = s.find_first_not_of(" \t", i)) != std::string_view::npos) {
        // The last word has no blank after it; min() turns npos into the end of the text.
        const size_t end = std::min(s.find_first_of(" \t", i), s.size());
        out.push_back(s.substr(i, end - i));
        i = end;
    }
    return out;
}

std::string knownNames(const HostCallbacks& callbacks) {
    if (callbacks.empty()) return "this run has none";
    std::string names = "known: ";
    // "known: " is 7 characters long, so a longer string already holds a name and needs a comma.
    for (const auto& [name, fn] : callbacks) names += (names.size() > 7 ? ", " : "") + name;
    return names;
}

std::optional<std::string> fillFinger(ScriptCommand& cmd, std::string_view word, std::string_view text) {
    int finger = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), finger);
    // from_chars stops at the first character that doesn't fit, so the end check is what refuses
    // "1.5" or "1x". An overflowing number is caught by ec.
    if (ec != std::errc() || end != text.data() + text.size() || finger < 0 || finger > kMaxFinger)
        return std::string(word) + ": the finger must be a whole number from 0 to " + std::to_string(kMaxFinger) +
               ", not '" + shownToken(text) + "'";
    cmd.finger = finger;
    return std::nullopt;
}

// Fills the command from the words after the command word; a complaint when they do not fit.
std::optional<std::string> fillNumbers(ScriptCommand& cmd, std::string_view word, const Syntax& syntax,
                                       std::vector<std::string_view> args) {
    // One word beyond the numbers can only be the finger: "down 384 512 1" has 3 words against 2
    // numbers. It is taken off here so that the count below still matches; without it the finger
    // stays 0.
    if (syntax.finger && int(args.size()) == syntax.numbers + 1) {
        if (auto complaint = fillFinger(cmd, word, args.back())) return complaint;
        args.pop_back();
    }
    if (int(args.size()) != syntax.numbers) return std::string(word) + " needs " + syntax.usage;
    std::vector<double> v;
    for (std::string_view a : args) {
        auto n = parseFiniteNumber(a);
        if (!n) return std::string(word) + ": " + numberComplaint(a);
        // Points are floats: a number beyond their range would become infinite.
        if (!std::isfinite(static_cast<float>(*n))) return std::string(word) + ": '" + shownToken(a) + "' is out of range";
        v.push_back(*n);
    }
    // Quoting args.back() is right because seconds come last in both wait and drag, and neither
    // takes a finger. "wait 1.5" gives 90 frames.
    auto seconds = [&](double s) -> std::optional<std::string> {
        if (s < 0 || s > kLongestWaitSeconds)
            return std::string(word) + ": seconds must be from 0 to 3600, not " + shownToken(args.back());
        cmd.frames = framesForSeconds(s);
        return std::nullopt;
    };
    // The count check above guarantees that these indexes exist. Commands without numbers arrive
    // with an empty v and must touch none of it.
    switch (cmd.kind) {
        case Kind::Wait:
            return seconds(v[0]);
        case Kind::Drag:
            cmd.from = {float(v[0]), float(v[1])};
            cmd.to = {float(v[2]), float(v[3])};
            return seconds(v[4]);
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Tap:
            cmd.from = {float(v[0]), float(v[1])};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<std::string> fillHost(ScriptCommand& cmd, std::string_view rest, const HostCallbacks& callbacks,
                                    const HostArgumentChecks& checks) {
    const auto parts = words(rest);
    if (parts.empty()) return std::string("host needs NAME [ARG], e.g. host saveShareCallback");
    cmd.name = std::string(parts[0]);
    if (!callbacks.count(cmd.name))
        return "host: unknown callback '" + shownToken(cmd.name) + "' (" + knownNames(callbacks) + ")";
    // The rest is cut from the line rather than joined from parts, so blanks inside the argument
    // survive: "host NAME a  b" passes "a  b".
    const std::string_view arg = trim(rest.substr(rest.find(parts[0]) + parts[0].size()));
    if (!arg.empty()) cmd.arg = std::string(arg);
    // The check also runs when no argument was given, so it can demand one. An empty function is
    // skipped, since calling it would throw.
    if (auto check = checks.find(cmd.name); check != checks.end() && check->second) {
        if (auto complaint = check->second(cmd.arg)) return "host " + cmd.name + ": " + *complaint;
    }
    return std::nullopt;
}

// The file is the rest of the line, so names with blanks work, quoted or not.
std::optional<std::string> fillShot(ScriptCommand& cmd, std::string_view rest, const Syntax& syntax) {
    // The size test keeps a lone quote from counting as both the opening and the closing one; the
    // next line then refuses it, as it does "" with nothing inside.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    if (rest.empty() || rest.find('"') != std::string_view::npos) return std::string("shot needs ") + syntax.usage;
    cmd.name = std::string(rest);
    return std::nullopt;
}

std::optional<std::string> parseLine(std::string_view text, ScriptCommand& cmd, const HostCallbacks& callbacks,
                                     const HostArgumentChecks& checks) {
    const auto parts = words(text);
    // Needs a line that is trimmed and not empty: parts[0] must exist, and text must begin with it
    // for the substr calls below.
    const std::string_view word = parts[0];
    auto it = syntaxTable().find(word);
    if (it == syntaxTable().end())
        return "unknown command '" + shownToken(word) +
               "' (commands: wait, down, move, up, tap, drag, back, host, background, foreground, shot, dump)";
    const Syntax& syntax = it->second;
    cmd.kind = syntax.kind;
    const std::vector<std::string_view> args(parts.begin() + 1, parts.end());
    if (syntax.kind == Kind::Host) return fillHost(cmd, trim(text.substr(word.size())), callbacks, checks);
    if (syntax.kind == Kind::Shot) return fillShot(cmd, trim(text.substr(word.size())), syntax);
    if (syntax.numbers == 0 && !args.empty())
        return std::string(word) + " takes nothing, not '" + shownToken(args[0]) + "'";
    return fillNumbers(cmd, word, syntax, args);
}

}  // namespace

std::optional<Script> parseScript(std::istream& in, const std::string& fileName, const HostCallbacks& callbacks,
                                  const HostArgumentChecks& checks, std::string* error) {
    Script script;
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        std::string_view text = raw;
        // The '#' is cut before quotes are looked at, so neither a shot file nor a host argument
        // can contain one.
        text = trim(text.substr(0, text.find('#')));
        // Skipped lines still advance the counter, so messages give the line number an editor
        // shows. A script of only such lines is valid and empty.
        if (text.empty()) continue;
        ScriptCommand cmd;
        cmd.line = line;
        if (auto complaint = parseLine(text, cmd, callbacks, checks)) {
            if (error) *error = fileName + ":" + std::to_string(line) + ": " + *complaint;
            return std::nullopt;
        }
        script.push_back(std::move(cmd));
    }
    return script;
}

std::optional<double> parseFiniteNumber(std::string_view text) {
    const std::optional<double> v = parseDouble(text).value;
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string numberComplaint(std::string_view text) {
    // Meant for text parseFiniteNumber has refused; it parses again only to choose between the two
    // reasons.
    return "'" + shownToken(text) + (parseDouble(text).outOfRange ? "' is out of range" : "' is not a number");
}

std::string shownToken(std::string_view token) {
    // For a short token cut equals the size, so the loop below never reads past the end.
    size_t cut = std::min(token.size(), kLongestShownToken);
    // Never half a UTF-8 character: back up over continuation bytes.
    while (cut < token.size() && cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;
    std::string out;
    for (unsigned char c : token.substr(0, cut)) {
        if (c < 0x20 || c == 0x7f) {
            // Holds a backslash, 'x', two hex digits and the closing null.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    if (cut < token.size()) out += "...";
    return out;
}

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and becomes 1, while 0.005 s becomes 0.
// Seconds must not be negative, as the unsigned result would wrap; fillNumbers checks this first.
uint64_t framesForSeconds(double seconds) { return uint64_t(std::llround(seconds * kFramesPerSecond)); }

// One frame gives (1000 + 30) / 60 = 17 ms, printed as "0.017".
std::string formatFrameTime(uint64_t frames) {
    // Integer milliseconds, rounded half up, so whole seconds print exactly.
    const uint64_t ms = (frames * 1000 + kFramesPerSecond / 2) / kFramesPerSecond;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llu.%03llu", static_cast<unsigned long long>(ms / 1000),
                  static_cast<unsigned long long>(ms % 1000));
    return buf;
}

Vec2 dragPoint(Vec2 from, Vec2 to, uint64_t step, uint64_t steps) {
    // Covers a drag of no frames, which would divide by zero, and returns the end point itself so
    // that float rounding cannot miss it.
    if (steps == 0 || step >= steps) return to;
    // From (100, 100) to (600, 100) in 30 steps, step 15 gives t = 0.5 and the point (350, 100).
    const float t = float(double(step) / double(steps));
    return from + (to - from) * t;
}

}  // namespace ze
