/*
 * Cuts a UTF-8 text after a count of characters, counting only lead bytes.
 */
#include "data/TextPrefix.h"

namespace {

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string TextPrefix(std::string_view text, std::size_t characters) {
    std::size_t counted = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ContinuesACharacter(text[i])) continue;
        // For "héllo" and 2, the third lead byte is at byte 3, which gives "hé…".
        if (counted++ == characters) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}
