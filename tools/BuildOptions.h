#pragma once

#include <cstdint>
#include <string_view>

#include "model/Calculation.h"

// The options that describe a build, read alike by every command that takes
// them; each throws a UsageError naming the option.

// --level L: 1 … 25.
std::int32_t ParseLevel(std::string_view text);
// --items a,b,…: at most six serial numbers, 0 for an empty slot; the slots
// not named stay empty.
InventorySlots ParseItems(std::string_view text);
// --extra S,A,I,ARM,PCT,DMG: exactly six numbers.
Extras ParseExtras(std::string_view text);
