/*
 * Turns a player's text into gold amounts: without a colon each comma-separated piece is one
 * amount, otherwise the three colon-separated pieces give a range that is filled in step by step.
 * Each piece must be a non-negative 32-bit whole number, held as 64 bits so the range arithmetic
 * cannot overflow.
 */
#include "model/optimizer/GoldAmounts.h"

#include <charconv>
#include <string>

namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        // At the last piece find gives npos and the substring runs to the end, so empty text or
        // "1,,2" yields empty pieces, which gold rejects.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::int64_t gold(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument("must be whole numbers, not '" + std::string(text) + "'");
    if (value < 0) throw std::invalid_argument("must not be negative");
    return value;
}

}  // namespace

std::vector<std::int64_t> ParseGoldAmounts(std::string_view text) {
    std::vector<std::int64_t> amounts;
    if (text.find(':') == std::string_view::npos) {
        for (std::string_view part : split(text, ',')) amounts.push_back(gold(part));
        return amounts;
    }
    const std::vector<std::string_view> range = split(text, ':');
    if (range.size() != 3)
        throw std::invalid_argument("must be FIRST:LAST:STEP or a list such as 1000,2500");
    const std::int64_t first = gold(range[0]), last = gold(range[1]), step = gold(range[2]);
    if (step == 0 || last < first)
        throw std::invalid_argument("needs FIRST not above LAST and a STEP above 0");
    // For 0:10000:10, (10000 − 0) / 10 + 1 = 1001 amounts, one over the limit, so it throws before
    // filling anything.
    if (static_cast<std::size_t>((last - first) / step) + 1 > kMostGoldAmounts)
        throw std::invalid_argument("holds more than " + std::to_string(kMostGoldAmounts) +
                                    " amounts");
    for (std::int64_t amount = first; amount <= last; amount += step) amounts.push_back(amount);
    return amounts;
}
