#pragma once

#include <cstdint>
#include <optional>

#include "model/Build.h"

// What a purchase or a sale does to a build, on a copy, by the rules the
// main window's goods and slots follow: a purchase fills the first empty
// slot, a sale empties its slot. A preview evaluates the copy; the build on
// screen does not change.

// The build with the item bought; nothing when every slot is taken.
std::optional<Build> WithItemBought(Build build, std::int32_t itemSN);
// The build with the slot (1 … 6) emptied.
Build WithSlotEmptied(Build build, int slot);
