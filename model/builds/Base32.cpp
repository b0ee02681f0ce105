/*
 * Converts bytes to and from text at five bits a letter, through a bit buffer that holds the bits
 * not yet written out or gathered into a byte.
 */
#include "model/builds/Base32.h"

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBitsPerLetter = 5;

}  // namespace

std::string ToBase32(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= kBitsPerLetter) {
            bits -= kBitsPerLetter;
            // Only the low `bits` of the buffer are pending; the bits above them were already
            // written, and & 31 masks them off.
            text += kAlphabet[(buffer >> bits) & 31];
        }
    }
    // Leftover bits are shifted up so that zeros fill the rest of the letter. One byte gives one
    // full letter and 3 bits, padded with two zeros into a second letter.
    if (bits > 0) text += kAlphabet[(buffer << (kBitsPerLetter - bits)) & 31];
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase32(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char letter : text) {
        const std::size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = (buffer << kBitsPerLetter) | static_cast<std::uint32_t>(value);
        bits += kBitsPerLetter;
        // A byte is emitted as soon as eight bits have gathered, so at most four bits, all of
        // which must be zero, are left at the end.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    // A second spelling of the same bytes would let a changed letter pass.
    if (bits >= kBitsPerLetter || (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}
