// The script parser: any bytes; a refused script gets one bounded line free of
// control bytes, an accepted one holds only commands the runner can play.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/headless/script.h"
#include "fuzz_check.h"

// Only parses and never plays: each input ends either in a refusal, where the message is checked,
// or in a list of commands, where each command's ranges are checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    // The parser is given these two host names to know; the handlers are empty because nothing
    // here runs the script.
    const ze::HostCallbacks callbacks = {{"resetViewScale", [](const std::optional<std::string>&) {}},
                                         {"saveShareCallback", [](const std::optional<std::string>&) {}}};
    const ze::HostArgumentChecks checks = {{"resetViewScale", ze::numberArgument()}};
    std::string error;
    const auto script = ze::parseScript(in, "fuzz.zs", callbacks, checks, &error);
    if (!script) {
        FUZZ_CHECK(!error.empty(), "a refused script without a message");
        FUZZ_CHECK(error.size() < 1024, "a message that echoes too much of the script");
        // The loop variable is unsigned so that bytes from 0x80 up count as 128 to 255. As a
        // signed char they would be negative and fail the 0x20 test, though they are no control
        // bytes.
        for (unsigned char c : error) FUZZ_CHECK(c >= 0x20 && c != 0x7f, "a raw control byte in a message");
        return 0;
    }
    for (const ze::ScriptCommand& cmd : *script) {
        FUZZ_CHECK(cmd.finger >= 0 && cmd.finger <= ze::kMaxFinger, "a finger out of range");
        // The ull suffix makes the product 64 bits wide; at 60 frames a second, for instance, the
        // limit would be 216000 frames.
        FUZZ_CHECK(cmd.frames <= 3600ull * ze::kFramesPerSecond, "a wait longer than an hour");
        FUZZ_CHECK(std::isfinite(cmd.from.x) && std::isfinite(cmd.from.y), "a point that is not finite");
    }
    return 0;
}
