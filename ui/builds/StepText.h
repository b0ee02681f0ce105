#pragma once

#include <string>

#include "ui/builds/WindowState.h"

// What a step of the history did, for the list of steps: "选择英雄 …",
// "等级 3 → 4", "购买 …", "卖出 …", "附加力量 = 5". A step that changed
// more than one thing is named for the first of them, in that order.
std::string StepText(const WindowState& before, const WindowState& after);

// The extra-bonus input a step typed into alone (0 … 5), or -1.
int TypedInput(const WindowState& before, const WindowState& after);
