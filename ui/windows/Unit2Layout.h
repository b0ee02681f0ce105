#pragma once

#include <vector>

#include "ui/platform/ControlSpec.h"

// The skill-list window's controls in stacking order.
std::vector<ControlSpec> Form2Layout();

namespace Form2Look {
inline constexpr const char* kCaption = "召唤师技能列表";
// Outer 367 × 420 at (352, 163) on the screen; the client area is that less
// a 4 px frame on each side and a 23 px caption bar.
inline constexpr int kLeft = 352;
inline constexpr int kTop = 163;
inline constexpr int kClientWidth = 367 - 2 * 4;
inline constexpr int kClientHeight = 420 - 23 - 2 * 4;
inline constexpr int kIconCount = 10;
}  // namespace Form2Look
