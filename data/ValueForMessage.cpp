#include "data/ValueForMessage.h"

namespace {

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string ValueForMessage(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ContinuesACharacter(text[i])) continue;
        if (characters++ == kQuotedCharacters) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}
