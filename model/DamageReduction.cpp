#include "model/DamageReduction.h"

#include <cmath>

#include "model/GameRules.h"
#include "model/IntegerRange.h"

namespace {
// The curve's limit for armour of unbounded size, on either side.
constexpr std::int32_t kFullReduction = 100;
}  // namespace

std::int32_t DamageReductionPercent(double totalArmor) {
    const long double armor = totalArmor;
    // ∞ / ∞ would be NaN; the curve tends to 100.
    if (std::isinf(armor)) return kFullReduction;
    // A zero denominator (armour exactly at the pole) gives ±∞, which
    // saturates on the side of the armour's sign like a quotient just above
    // the pole.
    return IntegerRange::nearestEven(armor * 6 / (armor * GameRules::kDamageReductionPerArmor + 1));
}
