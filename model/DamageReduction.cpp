#include "model/DamageReduction.h"

#include "model/CalculationSteps.h"
#include "model/GameRules.h"
#include "model/IntegerRange.h"

namespace {
// The curve's limit for armour of unbounded size, on either side.
constexpr std::int32_t kFullReduction = 100;
}  // namespace

std::int32_t DamageReductionPercent(double totalArmor, StepRecorder* steps) {
    const Extended armor = totalArmor;
    // ∞ / ∞ would be NaN; the curve tends to 100.
    if (ExtendedMath::isInf(armor)) {
        if (steps) {
            steps->note("DamageReduction", "总护甲无穷大，取曲线的极限");
            steps->step(
                {"DamageReduction", "{}", {kFullReduction}, kFullReduction, kFullReduction});
        }
        return kFullReduction;
    }
    // A zero denominator (armour exactly at the pole) gives ±∞, which
    // saturates on the side of the armour's sign like a quotient just above
    // the pole.
    const Extended exact = armor * 6 / (armor * GameRules::kDamageReductionPerArmor + 1);
    const std::int32_t percent = IntegerRange::nearestEven(exact);
    if (steps) {
        const bool inRange = exact >= IntegerRange::kMin && exact <= IntegerRange::kMax;
        steps->step({"DamageReduction",
                     "{} × 6 / ({} × 0.06 + 1)",
                     {{armor, "TotalArmor"}, {armor, "TotalArmor"}},
                     exact,
                     static_cast<Extended>(percent),
                     inRange ? Rounding::NearestEven : Rounding::Saturate});
    }
    return percent;
}
