/*
 * Returns edited copies of a build. A purchase fills the first empty slot, or gives nothing when
 * every slot is full. Emptying a slot numbered from one sets it to zero, and at() throws
 * std::out_of_range outside that range.
 */
#include "model/builds/BuildEdits.h"

#include "model/BuildRules.h"

std::optional<Build> WithItemBought(Build build, std::int32_t itemSN) {
    const std::optional<std::size_t> slot = BuildRules::FirstEmptySlot(build.slots);
    if (!slot) return std::nullopt;
    build.slots[*slot] = itemSN;
    return build;
}

Build WithSlotEmptied(Build build, int slot) {
    build.slots.at(static_cast<std::size_t>(slot - 1)) = 0;
    return build;
}
