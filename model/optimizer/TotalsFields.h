#pragma once

#include <array>
#include <cstddef>

#include "model/CommonItem.h"

// The item totals the statistics read, by index, so that a search can bound
// each of them (the price is the budget's business, not a statistic's).
enum class TotalsField {
    kStrengthAdd,
    kAgilityAdd,
    kIntelligenceAdd,
    kAttackAddA,
    kDamagePercent,
    kHPAdd,
    kMPAdd,
    kArmorAdd,
    kMoveSpeedAdd,
    kMoveSpeedPercent,
    kAttackSpeedAdd,
    kHPRegainA,
    kMPRegainA,
    kMPRegainAura,
};

inline constexpr std::size_t kTotalsFieldCount = 14;

// Single-precision fields; the others are 32-bit integers.
bool IsSingleField(TotalsField field);

long double FieldValue(const CItem& totals, TotalsField field);

// Stores a bound into a field: integers are clamped to the 32-bit range and
// must be whole; a single is rounded outward (down for a lower bound, up for
// an upper one), so that the stored value still bounds.
void SetFieldLowerBound(CItem& totals, TotalsField field, long double value);
void SetFieldUpperBound(CItem& totals, TotalsField field, long double value);

// A box of item totals: every field between its lower and upper bound.
struct TotalsBox {
    CItem base;  // the fields no bound touches
    std::array<long double, kTotalsFieldCount> lower{}, upper{};
};
