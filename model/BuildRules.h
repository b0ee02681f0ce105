#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "model/GameLimits.h"

// Where heroes and items sit, one home for each rule: the serial number a
// place of a tavern's or shop's grid shows, and the slot a purchase fills.
namespace BuildRules {

// The last serial numbers a tavern's and a shop's grid can show.
inline constexpr std::int32_t kLastHeroSN = GameLimits::kTaverns * GameLimits::kPlaces;
inline constexpr std::int32_t kLastItemSN = GameLimits::kShops * GameLimits::kPlaces;

// Place 1 … 12 of grid 1 … (tavern or shop) and back.
constexpr std::int32_t SerialAt(int grid, int place) {
    return (grid - 1) * GameLimits::kPlaces + place;
}
constexpr int GridOf(std::int32_t sn) {
    return (sn - 1) / GameLimits::kPlaces + 1;
}
constexpr int PlaceOf(std::int32_t sn) {
    return (sn - 1) % GameLimits::kPlaces + 1;
}

// The index (0 … 5) of the slot a purchase fills, the first empty one;
// nothing when every slot is taken.
inline std::optional<std::size_t> FirstEmptySlot(
    const std::array<std::int32_t, GameLimits::kInventorySlots>& slots) {
    const auto slot = std::find(slots.begin(), slots.end(), 0);
    if (slot == slots.end()) return std::nullopt;
    return static_cast<std::size_t>(slot - slots.begin());
}

}  // namespace BuildRules
