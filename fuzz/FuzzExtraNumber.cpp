// The extra-bonus input reader on arbitrary typed text: it accepts or
// rejects, never crashes, and its answer does not depend on blanks around the
// number or on a '+' sign, which the accepted form allows; a '-' mirrors it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/ExtraNumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = ReadExtraNumber(text);
    if (ReadExtraNumber("  " + text + " ") != value) std::abort();
    const bool unsignedStart =
        !text.empty() && text.front() != ' ' && text.front() != '+' && text.front() != '-';
    if (value && unsignedStart) {
        // The value is not negative here, so its mirror is always in range
        // (ties to even round symmetrically).
        if (ReadExtraNumber("+" + text) != value) std::abort();
        const auto negated = ReadExtraNumber("-" + text);
        if (!negated || *negated != -*value) std::abort();
    }
    return 0;
}
