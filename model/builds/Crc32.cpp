/*
 * Computes the reflected CRC-32 bit by bit without a table: start at all ones, shift right, XOR in
 * the polynomial when the low bit was set, and invert at the end.
 */
#include "model/builds/Crc32.h"

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kReversedPolynomial = 0xEDB88320u;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (kReversedPolynomial & (0u - (crc & 1u)));
    }
    return ~crc;
}
