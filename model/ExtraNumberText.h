#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads the text of an extra-bonus input: optional blanks, an optional sign,
// decimal digits with an optional fraction, an optional exponent (E or e and
// an integer), optional blanks. The value goes to the nearest integer, an
// exact half to the even neighbour ("12.5" → 12, "13.5" → 14, "-2.5" → −2).
//
// The decimal separator is always '.': the window's Chinese locales use it,
// and a fixed separator keeps a typed value from changing meaning with the
// user's regional settings.
//
// Anything else is no number: an empty text, a lone sign, letters, a second
// separator, a hexadecimal or "inf"/"nan" text. So is a value whose nearest
// integer lies outside the 32-bit range: the field it feeds is 32 bits wide,
// and keeping only its low bits would turn a large bonus into a nonsense one.
std::optional<std::int32_t> ReadExtraNumber(std::string_view text);
