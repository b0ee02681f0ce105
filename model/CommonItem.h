#pragma once

#include <array>
#include <cstdint>

#include "model/GameLimits.h"

// The totals of all equipped items. Rebuilt from scratch on every
// recomputation: Clear, then SumInventory.
class CItem {
public:
    std::int32_t StrengthAdd = 0;
    std::int32_t AgilityAdd = 0;
    std::int32_t IntelligenceAdd = 0;
    std::int32_t AttackAddA = 0;
    std::int32_t DamagePercent = 0;
    std::int32_t HPAdd = 0;
    std::int32_t MPAdd = 0;
    float ArmorAdd = 0;
    std::int32_t MoveSpeedAdd = 0;
    std::int32_t MoveSpeedPercent = 0;
    std::int32_t PriceTotal = 0;
    std::int32_t AttackSpeedAdd = 0;
    float HPRegainA = 0;
    float MPRegainA = 0;
    float MPRegainAura = 0;

    void Clear();
    // Adds the six Inventory slots from the opened item table, with the
    // special rules of the non-stacking items; failures take the main
    // window's form. Expects a cleared object. (SumItemsInto in
    // model/Calculation.h is the same sum on any slots and table.)
    void SumInventory();
};

inline constexpr int kInventorySlots = GameLimits::kInventorySlots;
using InventorySlots = std::array<std::int32_t, kInventorySlots>;

// Item serial numbers in slots 1 … 6 (index 0 … 5); 0 is an empty slot.
extern InventorySlots Inventory;
extern CItem ItemTotals;
// The shop shown, 1 … 12; 0 until the first shop click.
extern std::int32_t CurrentShop;
