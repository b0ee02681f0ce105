#pragma once

#include <cstdint>
#include <string>

// The texts the statistics area shows for its figures, one function per
// form, shared by the main window and every other view of the same figures
// so that they read alike to the last character.
namespace StatsText {

// "value" or "value+bonus" (a negative bonus reads 22+-3).
std::string withBonus(std::int32_t value, std::int32_t bonus);
// "min-max", with "+bonus" unless the bonus is 0.
std::string damage(std::int32_t min, std::int32_t max, std::int32_t bonus);
// "base", or "base+bonus" with the bonus to one decimal; the test is on the
// single itself, so a bonus of 0.14 shows as 3+ 0.1.
std::string armor(std::int32_t base, float bonus);
// Attack interval and regeneration: two decimals.
std::string twoDecimals(float value);
// The damage reduction of a total armour in percent, with the sign.
std::string damageReduction(double totalArmor);

}  // namespace StatsText
