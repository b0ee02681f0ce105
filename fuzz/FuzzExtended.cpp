// The portable extended arithmetic against the x87 on operands the fuzzer
// chooses: one byte picks the operation, ten bytes each are the operands'
// x87 encodings (made valid: the integer bit is set exactly when the
// exponent is not zero); or a decimal text read into the format. Any
// difference in any bit stops the fuzzer.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeric/ExtendedDecimal.h"
#include "tests/numeric/NativeExtended.h"

namespace {

ExtendedFloat operandAt(const std::uint8_t* data) {
    ExtendedFloat::Bits bits;
    std::memcpy(&bits.significand, data, 8);
    std::memcpy(&bits.signExponent, data + 8, 2);
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    if ((bits.signExponent & 0x7FFF) == 0)
        bits.significand &= ~kIntegerBit;
    else
        bits.significand |= kIntegerBit;
    return ExtendedFloat::fromBits(bits);
}

bool same(ExtendedFloat portable, long double native) {
    return portable.bits() == bitsOf(native);
}

bool agrees(int operation, ExtendedFloat a, ExtendedFloat b) {
    const long double x = toNative(a), y = toNative(b);
    switch (operation) {
        case 0: return same(a + b, x + y);
        case 1: return same(a - b, x - y);
        case 2: return same(a * b, x * y);
        case 3: return same(a / b, x / y);
        case 4:
            return (a < b) == (x < y) && (a <= b) == (x <= y) && (a == b) == (x == y) &&
                   (a > b) == (x > y) && (a >= b) == (x >= y);
        case 5: return std::bit_cast<std::uint64_t>(double(a)) == std::bit_cast<std::uint64_t>(double(x));
        case 6: return std::bit_cast<std::uint32_t>(float(a)) == std::bit_cast<std::uint32_t>(float(x));
        case 7: return same(a.nearestIntegral(), std::rint(x));
        default: return same(a.truncated(), std::trunc(x));
    }
}

// A decimal text: two bytes its exponent (either end of the range within
// reach), the rest its digits, read into the extended format as strtold
// reads it.
bool readsAlike(const std::uint8_t* data, std::size_t size) {
    const auto exponent = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    const bool negative = (data[0] & 1) != 0;
    std::string digits;
    for (std::size_t i = 2; i < size; ++i) digits += static_cast<char>('0' + data[i] % 10);
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    return same(ExtendedDecimal::fromDecimal(negative, digits, exponent),
                std::strtold(text.c_str(), nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 21) return 0;
    const int operation = data[0] % 10;
    const bool alike = operation == 9
                           ? readsAlike(data + 1, size - 1)
                           : agrees(operation, operandAt(data + 1), operandAt(data + 11));
    if (!alike) __builtin_trap();
    return 0;
}
