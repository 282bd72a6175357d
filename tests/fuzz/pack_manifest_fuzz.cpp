// The pack manifest reader: any bytes; a refused manifest names the line at fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/services/pack_check.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto manifest = ze::PackManifest::parse(text, &problem);
    if (!manifest) FUZZ_CHECK(problem.rfind("line ", 0) == 0, "a refused manifest that names no line");
    return 0;
}
