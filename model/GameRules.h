#pragma once

#include <cstdint>

#include "numeric/Extended.h"

// Figures the game fixes. The real constants are extended-precision values:
// the statistics are defined in 80-bit arithmetic, where 75 × 0.14 is exactly
// 10.5 and a double would round it up. Each is its decimal rounded once to
// 64 bits, as the literal 0.14L is on x86: the quotient 14 / 100 rounded once
// is that same nearest value, on every processor.
namespace GameRules {

inline constexpr Extended kArmorPerAgility = Extended(14) / 100;      // armour per agility point
inline constexpr Extended kPercent = Extended(1) / 100;              // one percent as a factor
inline constexpr Extended kHpRegainPerStrength = Extended(3) / 100;  // hit-point regeneration per strength
inline constexpr Extended kMpRegainPerIntelligence =
    Extended(4) / 100;  // mana regeneration per intelligence
inline constexpr Extended kDamageReductionPerArmor = Extended(6) / 100;  // damage-reduction curve factor
inline constexpr std::int64_t kHpPerStrength = 19;              // hit points per strength point
inline constexpr std::int64_t kMpPerIntelligence = 13;          // mana per intelligence point
inline constexpr std::int64_t kBaseAttackSpeed = 100;  // attack speed before agility and items
inline constexpr std::int32_t kMaxAttackSpeed = 500;   // attack-speed ceiling
inline constexpr std::int32_t kMinAttackSpeed = 20;    // attack-speed floor
inline constexpr std::int32_t kMaxMoveSpeed = 522;     // movement-speed cap
inline constexpr std::int32_t kMinMoveSpeed = 0;       // movement speed never goes below

enum HeroQuality : std::int32_t { kStrengthHero = 1, kAgilityHero = 2, kIntelligenceHero = 3 };

}  // namespace GameRules
