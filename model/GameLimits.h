#pragma once

#include <cstdint>

// The fixed sizes of the game and of the main window's grids, one home each.
namespace GameLimits {

inline constexpr std::int32_t kMinLevel = 1;   // a hero's first level
inline constexpr std::int32_t kMaxLevel = 25;  // the game's highest hero level
inline constexpr int kInventorySlots = 6;      // item slots a hero carries
inline constexpr int kExtraCount = 6;  // user bonuses: strength, agility, intelligence, armour,
                                       // damage %, damage
inline constexpr int kTaverns = 9;     // tavern buttons 1 … 9
inline constexpr int kShops = 12;      // shop buttons 1 … 12
inline constexpr int kPlaces = 12;     // places in a tavern's or a shop's grid

// Control tags: tavern button t carries kTavernTagBase + t, portrait place p
// kPortraitTagBase + p, shop button s kShopTagBase + s.
inline constexpr int kTavernTagBase = 1000;
inline constexpr int kPortraitTagBase = 1100;
inline constexpr int kShopTagBase = 1200;

}  // namespace GameLimits
