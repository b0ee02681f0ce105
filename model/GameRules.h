#pragma once

#include <cstdint>

// Figures the game fixes. The real constants are extended-precision values:
// the statistics are defined in 80-bit arithmetic, where 75 × 0.14L is exactly
// 10.5 and a double would round it up.
namespace GameRules {

inline constexpr long double kArmorPerAgility = 0.14L;      // armour per agility point
inline constexpr long double kPercent = 0.01L;              // one percent as a factor
inline constexpr long double kHpRegainPerStrength = 0.03L;  // hit-point regeneration per strength
inline constexpr long double kMpRegainPerIntelligence =
    0.04L;  // mana regeneration per intelligence
inline constexpr long double kDamageReductionPerArmor = 0.06L;  // damage-reduction curve factor
inline constexpr std::int64_t kHpPerStrength = 19;              // hit points per strength point
inline constexpr std::int64_t kMpPerIntelligence = 13;          // mana per intelligence point
inline constexpr std::int64_t kBaseAttackSpeed = 100;  // attack speed before agility and items
inline constexpr std::int32_t kMaxAttackSpeed = 500;   // attack-speed ceiling
inline constexpr std::int32_t kMinAttackSpeed = 20;    // attack-speed floor
inline constexpr std::int32_t kMaxMoveSpeed = 522;     // movement-speed cap
inline constexpr std::int32_t kMinMoveSpeed = 0;       // movement speed never goes below

enum HeroQuality : std::int32_t { kStrengthHero = 1, kAgilityHero = 2, kIntelligenceHero = 3 };

}  // namespace GameRules
