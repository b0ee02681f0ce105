#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base32 in the alphabet 0-9 A-Z without I, L, O and U: letters and digits
// only, so a code survives chat lines, URLs and reading aloud. Bits are taken
// high first; the last letter's unused low bits are zero.
std::string ToBase32(const std::vector<std::uint8_t>& bytes);
// nullopt for a letter outside the alphabet (lower case included: a code has
// one spelling) or unused bits that are not zero.
std::optional<std::vector<std::uint8_t>> FromBase32(std::string_view text);
