/*
 * Shared number-to-text forms for the statistics figures, each built from NumberFormat's decimal
 * and fixed so every view prints identical strings.
 */
#include "model/StatsText.h"

#include "model/DamageReduction.h"
#include "data/NumberFormat.h"

using NumberFormat::decimal;
using NumberFormat::fixed;

namespace StatsText {

std::string withBonus(std::int32_t value, std::int32_t bonus) {
    std::string text = decimal(value);
    if (bonus != 0) text += "+" + decimal(bonus);
    return text;
}

std::string damage(std::int32_t min, std::int32_t max, std::int32_t bonus) {
    return decimal(min) + "-" + decimal(max) + (bonus != 0 ? "+" + decimal(bonus) : "");
}

std::string armor(std::int32_t base, float bonus) {
    // The zero test is exact on the float, so any nonzero bonus gets the suffix even when it
    // formats to 0.0.
    return bonus != 0.0f ? decimal(base) + "+" + fixed(bonus, 4, 1) : decimal(base);
}

std::string twoDecimals(float value) {
    return fixed(value, 2, 2);
}

std::string damageReduction(double totalArmor) {
    return decimal(DamageReductionPercent(totalArmor)) + "%";
}

}  // namespace StatsText
