/*
 * Formats a Build as one line of text: the hero, the level, then the six slots and the six extras,
 * each a comma-separated list without blanks.
 */
#include "model/Build.h"

namespace {

template <std::size_t N>
std::string commaList(const std::array<std::int32_t, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i != 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

std::string Build::toString() const {
    return "hero " + std::to_string(heroSN) + " level " + std::to_string(level) + " items " +
           commaList(slots) + " extras " + commaList(extras);
}
