#include "model/builds/BuildEdits.h"

#include <algorithm>

std::int32_t ShopItemSN(int shop, int place) {
    return (shop - 1) * GameLimits::kPlaces + place;
}

std::optional<Build> WithItemBought(Build build, std::int32_t itemSN) {
    const auto slot = std::find(build.slots.begin(), build.slots.end(), 0);
    if (slot == build.slots.end()) return std::nullopt;
    *slot = itemSN;
    return build;
}

Build WithSlotEmptied(Build build, int slot) {
    build.slots.at(static_cast<std::size_t>(slot - 1)) = 0;
    return build;
}
