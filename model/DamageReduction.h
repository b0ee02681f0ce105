#pragma once

#include <cstdint>

class StepRecorder;

// The damage reduction in percent shown for a total armour:
// armour × 6 / (armour × 0.06 + 1) in extended precision, nearest-even.
//
// The formula is shown as it stands on both sides of its pole at armour
// −50/3: just above it the figure falls without bound, just below it the
// quotient turns positive and falls back towards 100 (1019 at −18.48, 270 at
// −26.48). A quotient beyond the 32-bit range saturates, as every 32-bit
// figure does; only a division without a finite result needs a rule of its
// own (see the definition). With a recorder, the step is told to it as
// "DamageReduction".
std::int32_t DamageReductionPercent(double totalArmor, StepRecorder* steps = nullptr);
