#pragma once

#include <cstdint>
#include <string>

#include "numeric/Extended.h"

// The number forms of the information tabs and the statistics area, and the
// text of a real read from a text column.
//
// Reals are first taken to 18 significant decimal digits (the exact binary
// value rounded once) and only then rounded to what is shown, halves away from
// zero. Going through the 18 digits is what makes the single 1.265f
// (1.26499998…) show as 1.26 while the double 0.125 shows as 0.13.
namespace NumberFormat {

// The "%W.Df" form: `decimals` digits after the point, at least `width`
// characters, blanks on the left. A value that rounds to zero has no sign.
// Infinities and NaN show as INF, -INF and NAN.
std::string fixed(Extended value, int width, int decimals);

// At most 15 significant digits, trailing zeros and a trailing point dropped
// (2.0 → "2", 1.85 → "1.85"). Fixed notation unless the value has more than
// 15 integer digits or is not zero and below 0.0001 in magnitude; then
// scientific: the mantissa in the same shortest form, "E", and the exponent
// with a minus sign when negative, no plus sign and no leading zeros
// (1E-5, 1.5E20, -2.25E-7).
std::string general(Extended value);

// Plain decimal with a leading "-" for negatives.
std::string decimal(std::int64_t value);

}  // namespace NumberFormat
