#pragma once

#include <vector>

#include "ui/platform/ControlSpec.h"

// The main window's 161 controls, by parent, in stacking order.
std::vector<ControlSpec> Form1Layout();

// The main window's own look.
namespace Form1Look {
inline constexpr int kClientWidth = 821;
inline constexpr int kClientHeight = 549;
inline constexpr const char* kCaption = "VEXLO模拟器 V1.2";
inline constexpr FontSpec kFont{Face::MsSansSerif, 11, false};
// Status panel 1 at creation: the author and the forum.
inline constexpr const char* kStatusCredit = "Quenvik 制作  远星论坛首发";
}  // namespace Form1Look
