#pragma once

#include <cstdint>
#include <span>

// CRC-32 (the polynomial of zip and PNG). It catches every change confined
// to 32 consecutive bits, so any one mistyped letter of a code.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
