// Reals read without from_chars (the WebAssembly core's way) read as
// from_chars reads them: the same values to the bit, the same refusals;
// infinity and NaN are no numbers on either way.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "numeric/ReadReal.h"

namespace {

template <typename Real>
void expectSameAsFromChars(const std::string& text) {
    SCOPED_TRACE(text);
    Real expected = -7, read = -7;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, expected);
    const std::errc wanted = error != std::errc{} ? error
                             : end != last || !std::isfinite(expected) ? std::errc::invalid_argument
                                                                       : std::errc{};
    EXPECT_EQ(ReadRealByStrtod(text, read), wanted);
    Real viaFromChars = -7;
    EXPECT_EQ(ReadReal(text, viaFromChars), wanted);
    if (wanted == std::errc{}) {
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof(Real) == 16 ? 10 : sizeof(Real)), 0)
            << static_cast<long double>(read) << " " << static_cast<long double>(expected);
    } else {
        EXPECT_EQ(read, -7) << "a refused text leaves the value";
    }
}

TEST(ReadReal, ReadsAsFromCharsDoes) {
    const char* const cases[] = {
        "0", "-0", "1", "2.5", "-2.5", ".5", "5.", "1e3", "1E-3", "1e+3", "0.1",
        "123456789012345678901234567890", "2.4703282292062327e-324",  // half the least subnormal
        "4.9406564584124654e-324", "1e-320",                            // subnormal doubles
        "1e-400", "1e400", "-1e400", "1.7976931348623157e308", "1.7976931348623159e308",
        "", "-", ".", "e5", "1e", "1e+", "+1", " 1", "1 ", "1.2.3", "0x10", "inf", "nan", "--1",
        "1,5", "9007199254740993", "0.30000000000000004440892098500626", "-inf", "infinity",
        "NaN", "nan(1)"};
    for (const char* text : cases) {
        expectSameAsFromChars<double>(text);
        expectSameAsFromChars<long double>(text);
    }
}

// Decimal texts of every length and exponent, where rounding is decided in
// the last digits.
TEST(ReadReal, ReadsRandomDecimalsAsFromCharsDoes) {
    std::mt19937_64 random(20261217);
    for (int n = 0; n < 20000; ++n) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 25);
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        expectSameAsFromChars<double>(text);
        expectSameAsFromChars<long double>(text);
    }
}

}  // namespace
