#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

// Gold amounts as a player writes a series of budgets or checkpoints:
// "FIRST:LAST:STEP" (FIRST, FIRST + STEP, … up to LAST) or "a,b,c".
// Throws std::invalid_argument with the fault, worded to follow the name of
// whatever held the text ("must not be negative").
std::vector<std::int64_t> ParseGoldAmounts(std::string_view text);

// Enough for any curve worth drawing; a longer series is a typing slip.
inline constexpr std::size_t kMostGoldAmounts = 1000;
