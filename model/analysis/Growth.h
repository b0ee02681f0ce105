#pragma once

#include <array>
#include <optional>

#include "model/Calculation.h"
#include "model/GameLimits.h"

class GameRecords;

inline constexpr std::size_t kGrowthLevels = GameLimits::kMaxLevel - GameLimits::kMinLevel + 1;

// The build at every level of the game, the first level first: the same
// hero, items and extras with only the level changed. A level whose
// evaluation fails is empty; its failures are kept out of the user's way
// (the main window reports them itself when it shows that build).
using Growth = std::array<std::optional<Evaluation>, kGrowthLevels>;
Growth EvaluateGrowth(const GameRecords& records, const Build& build);
