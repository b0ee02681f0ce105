#pragma once

// The two tables of the game database and the column that keys each.
namespace GameTables {

inline constexpr const char* kHeroes = "HeroData";
inline constexpr const char* kHeroKey = "HeroSN";
inline constexpr const char* kItems = "ItemData";
inline constexpr const char* kItemKey = "ItemSN";

}  // namespace GameTables
