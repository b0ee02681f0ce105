#include "model/DamageReduction.h"

#include <cmath>

#include "model/GameRules.h"
#include "model/IntegerRange.h"

namespace {
// The curve's limit for unbounded armour.
constexpr std::int32_t kFullReduction = 100;
}  // namespace

std::int32_t DamageReductionPercent(double totalArmor) {
    const long double armor = totalArmor;
    const long double denominator = armor * GameRules::kDamageReductionPerArmor + 1;
    if (!(denominator > 0)) return IntegerRange::kMin;
    // ∞ / ∞ would be NaN; the curve tends to 100.
    if (std::isinf(armor)) return kFullReduction;
    return IntegerRange::nearestEven(armor * 6 / denominator);
}
