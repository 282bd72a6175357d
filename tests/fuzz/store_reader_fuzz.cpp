// The settings file reader: any bytes at all, and whatever it keeps of them is
// written back in a form it reads again to exactly the same values.
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/services/store_format.h"
#include "fuzz_check.h"

namespace sf = ze::store_format;

namespace {

// Walks both maps in step after the size check, so neither iterator can run past its end. The type
// index is compared before any value, which is why std::get on the second map cannot throw.
bool sameValues(const sf::Values& a, const sf::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        if (const bool* x = std::get_if<bool>(&ia->second); x && *x != std::get<bool>(ib->second)) return false;
        // Floats are compared by their bits: a NaN then equals its own copy, and -0 differs from
        // 0, neither of which == would give.
        if (const float* f = std::get_if<float>(&ia->second);
            f && std::bit_cast<uint32_t>(*f) != std::bit_cast<uint32_t>(std::get<float>(ib->second)))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const sf::Parsed parsed = sf::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // A file may have a problem and still be usable, so these two checks bind only the unusable
    // ones.
    FUZZ_CHECK(!parsed.unusable || parsed.values.empty(), "an unusable file kept values");
    FUZZ_CHECK(!parsed.unusable || !parsed.problem.empty(), "an unusable file without a reason");
    for (const auto& [key, value] : parsed.values) FUZZ_CHECK(sf::isValidKey(key), "a key the writer refuses");
    // The second parse reads the formatted values, not the input, so damage in the input is no
    // excuse for a problem here.
    const sf::Parsed again = sf::parse(sf::format(parsed.values));
    FUZZ_CHECK(!again.unusable && again.problem.empty(), "the store's own file reads as damaged");
    FUZZ_CHECK(sameValues(parsed.values, again.values), "values changed on the way back");
    return 0;
}
