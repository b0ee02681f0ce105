/*
 * Applies TextPrefix with the fixed message limit kQuotedCharacters.
 */
#include "data/ValueForMessage.h"

#include "data/TextPrefix.h"

std::string ValueForMessage(std::string_view text) {
    return TextPrefix(text, kQuotedCharacters);
}
