#pragma once

#include <array>
#include <string>

#include "model/Build.h"

// The texts of the six extra-bonus inputs as typed.
using TypedExtras = std::array<std::string, 6>;

// What a step of the history did, for the list of steps: "选择英雄 …",
// "等级 3 → 4", "购买 …", "卖出 …", "附加力量 = 5". A step that changed
// more than one thing is named for the first of them, in that order.
std::string StepText(const Build& before, const Build& after, const TypedExtras& typedBefore = {},
                     const TypedExtras& typedAfter = {});

// The extra-bonus input a step typed into alone (0 … 5), or -1.
int TypedInput(const Build& before, const Build& after, const TypedExtras& typedBefore,
               const TypedExtras& typedAfter);
