#include "model/ExtraNumberText.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "model/IntegerRange.h"
#include "numeric/Extended.h"
#include "numeric/ReadReal.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The pieces of a text that has the shape of a number.
struct NumberShape {
    std::string canonical;  // sign, digits, separator and exponent, no '+', no blanks
    // Decimal position of the leading significant digit relative to the
    // separator, plus the exponent: above 0 the value is at least 1. Only
    // asked when the value does not fit an extended real.
    long long magnitude = 0;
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
        if (text[i] == '-') shape.canonical += '-';
        ++i;
    }
    long long integerDigits = 0;  // significant ones, leading zeros dropped
    long long fractionZeros = 0;  // zeros after the separator before the first significant digit
    bool anyDigit = false;
    bool significant = false;
    for (; i < n && isDigit(text[i]); ++i) {
        anyDigit = true;
        significant = significant || text[i] != '0';
        if (significant) ++integerDigits;
        shape.canonical += text[i];
    }
    if (i < n && text[i] == '.') {
        shape.canonical += '.';
        for (++i; i < n && isDigit(text[i]); ++i) {
            anyDigit = true;
            if (!significant && text[i] == '0') ++fractionZeros;
            significant = significant || text[i] != '0';
            shape.canonical += text[i];
        }
    }
    if (!anyDigit) return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        shape.canonical += 'e';
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            if (negative) shape.canonical += '-';
            ++i;
        }
        if (i == n || !isDigit(text[i])) return std::nullopt;
        constexpr long long kSaturated = 1'000'000'000;  // far beyond any extended exponent
        for (; i < n && isDigit(text[i]); ++i) {
            exponent = std::min(kSaturated, exponent * 10 + (text[i] - '0'));
            shape.canonical += text[i];
        }
        if (negative) exponent = -exponent;
    }
    skipBlanks();
    if (i != n) return std::nullopt;

    shape.magnitude = (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent;
    return shape;
}

}  // namespace

std::optional<std::int32_t> ReadExtraNumber(std::string_view text) {
    const std::optional<NumberShape> shape = shapeOf(text);
    if (!shape) return std::nullopt;

    // long double holds every extended value (the x87 format, or binary128
    // on arm64 and in WebAssembly); the value the game holds is that read
    // rounded to the extended format, whose halves decide the integer: a
    // text a little above 2.5 is 2.5 there.
    long double value = 0;
    const std::errc error = ReadReal(shape->canonical, value);
    if (error == std::errc::result_out_of_range) {
        // Too large for an extended real: no number. Too small: it is 0 to
        // every digit the field can hold.
        if (shape->magnitude > 0) return std::nullopt;
        return 0;
    }
    if (error != std::errc{}) return std::nullopt;

    const Extended nearest = ExtendedMath::nearestIntegral(ExtendedMath::fromLongDouble(value));
    if (nearest < IntegerRange::kMin || nearest > IntegerRange::kMax) return std::nullopt;
    return static_cast<std::int32_t>(nearest);
}
