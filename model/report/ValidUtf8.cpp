/*
 * Copies the text into a new string, keeping each complete valid UTF-8 sequence and putting the
 * replacement sequence in place of each byte that begins none.
 */
#include "model/report/ValidUtf8.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid sequence that begins at `at`, 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0, smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid; at is below the size, so the
    // subtraction cannot wrap.
    if (text.size() - at < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!isContinuation(byte)) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // smallest refuses overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (code < smallest || surrogate || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = sequenceLength(text, at)) {
            valid.append(text.substr(at, length));
            at += length;
        } else {
            valid.append(kReplacement);
            // Only one byte is skipped, so the bytes after it are read again as starts: E2 28
            // gives a replacement and then the '('.
            ++at;
        }
    }
    return valid;
}
