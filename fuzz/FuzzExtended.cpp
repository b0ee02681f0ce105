// The portable extended arithmetic against the x87 on operands the fuzzer
// chooses: one byte picks the operation, ten bytes each are the operands'
// x87 encodings (made valid: the integer bit is set exactly when the
// exponent is not zero). Any difference in any bit stops the fuzzer.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 21) return 0;
    if (!agrees(data[0] % 9, operandAt(data + 1), operandAt(data + 11))) __builtin_trap();
    return 0;
}
