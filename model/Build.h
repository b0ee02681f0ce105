#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/GameLimits.h"

// Everything the user chooses that the statistics depend on: the hero, the
// level, the six item slots (item serial numbers, 0 for an empty slot) and
// the six extra bonuses typed under the inventory. A plain value: copy it,
// compare it, change a copy and evaluate it (model/Calculation.h).
struct Build {
    // Indices into extras.
    enum Extra { kStrength, kAgility, kIntelligence, kArmor, kDamagePercent, kDamage };

    std::int32_t heroSN = 0;
    std::int32_t level = GameLimits::kMinLevel;
    std::array<std::int32_t, GameLimits::kInventorySlots> slots{};
    std::array<std::int32_t, GameLimits::kExtraCount> extras{};

    bool operator==(const Build&) const = default;
    // "hero 15 level 7 items 1,0,0,0,0,73 extras 0,5,0,0,10,0", for test
    // messages and logs.
    std::string toString() const;
};
