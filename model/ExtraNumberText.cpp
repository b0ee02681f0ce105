#include "model/ExtraNumberText.h"

#include <algorithm>
#include <string>

#include "model/IntegerRange.h"
#include "numeric/Extended.h"
#include "numeric/ExtendedDecimal.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text that has the shape of a number: its value is
// ±digits × 10^exponent.
struct NumberShape {
    bool negative = false;
    std::string digits;  // those before and after the separator, in order
    long long exponent = 0;
};

std::optional<NumberShape> shapeOf(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i] == ' ') ++i;
    };
    NumberShape shape;

    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        shape.negative = text[i] == '-';
        ++i;
    }
    for (; i < n && isDigit(text[i]); ++i) shape.digits += text[i];
    if (i < n && text[i] == '.') {
        for (++i; i < n && isDigit(text[i]); ++i) {
            shape.digits += text[i];
            --shape.exponent;
        }
    }
    if (shape.digits.empty()) return std::nullopt;

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        if (i == n || !isDigit(text[i])) return std::nullopt;
        constexpr long long kSaturated = 1'000'000'000;  // far beyond any extended exponent
        long long exponent = 0;
        for (; i < n && isDigit(text[i]); ++i)
            exponent = std::min(kSaturated, exponent * 10 + (text[i] - '0'));
        shape.exponent += negative ? -exponent : exponent;
    }
    skipBlanks();
    if (i != n) return std::nullopt;
    return shape;
}

}  // namespace

std::optional<std::int32_t> ReadExtraNumber(std::string_view text) {
    const std::optional<NumberShape> shape = shapeOf(text);
    if (!shape) return std::nullopt;

    // The value the game holds is the text rounded to the extended format,
    // whose halves decide the integer: a text a little above 2.5 is 2.5
    // there. Too large a text is ∞ there, and no number; too small a one 0.
    const Extended value = ExtendedMath::fromBits(
        ExtendedDecimal::fromDecimal(shape->negative, shape->digits, shape->exponent).bits());
    const Extended nearest = ExtendedMath::nearestIntegral(value);
    if (!(nearest >= IntegerRange::kMin && nearest <= IntegerRange::kMax)) return std::nullopt;
    return static_cast<std::int32_t>(nearest);
}
