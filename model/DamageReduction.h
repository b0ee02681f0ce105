#pragma once

#include <cstdint>

// The damage reduction in percent shown for a total armour:
// armour × 6 / (armour × 0.06 + 1) in extended precision, nearest-even.
//
// The curve has a pole at armour −50/3: approaching it from above the figure
// falls without bound, and beyond it the formula divides by zero or flips
// sign (armour −20 would read as a 600% reduction). Where the denominator is
// not positive the figure is therefore the lowest 32-bit integer, the value
// the saturating conversion already gives just above the pole. This keeps
// the figure non-increasing as armour falls, and every figure the formula
// defines is kept as it is. (The game's own rule for negative armour, damage
// × (2 − 0.94^−armour), would be bounded but would jump from minus millions
// back up to −64% at the pole and disagree with the formula's −14% at −2.)
std::int32_t DamageReductionPercent(double totalArmor);
