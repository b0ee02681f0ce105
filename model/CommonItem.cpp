#include "model/CommonItem.h"

#include <algorithm>
#include <iterator>

#include "data/DataError.h"
#include "model/Calculation.h"
#include "model/FailureSink.h"
#include "model/IntegerRange.h"
#include "model/Messages.h"
#include "model/OpenedRecords.h"

InventorySlots Inventory{};
CItem ItemTotals;
std::int32_t CurrentShop = 0;

namespace {

using Column = ItemRecords::Column;

// Items known only by their serial numbers, whose effects do not stack.
constexpr std::int32_t kRegenItem = 105;         // hit-point regeneration counts once
constexpr std::int32_t kStackingAuraItem = 73;   // armour aura growing with copies
constexpr std::int32_t kDamageAuraItem = 98;     // armour and damage aura, mana aura
constexpr std::int32_t kManaAuraItem = 102;      // small armour aura, mana aura
constexpr int kStackingAuraPerCopy = 10;         // aura of item 73 per copy
constexpr int kStackingAuraBase = 5;             // aura of item 73 once
constexpr int kStackingAuraSpeedPenalty = 20;    // attack speed lost per extra copy of 73
constexpr int kDamageAuraArmor = 5;              // aura of item 98
constexpr std::int32_t kDamageAuraPercent = 15;  // damage percentage of item 98
constexpr int kManaAuraArmor = 3;                // aura of item 102
constexpr float kDamageAuraManaRegain = 0.8f;    // flat mana regeneration of item 98
constexpr float kManaAuraManaRegain = 0.65f;     // flat mana regeneration of item 102

// Movement items: flat bonuses replace each other in rising order, item 87
// adds on top, percentages replace each other.
constexpr std::int32_t kFlatMoveItems[][2] = {
    {18, 50}, {111, 60}, {135, 60}, {136, 60}, {99, 65}, {110, 70}, {109, 95},
};
constexpr std::int32_t kExtraMoveItem = 87;  // +25 on top of the flat bonus
constexpr std::int32_t kExtraMoveBonus = 25;
constexpr std::int32_t kPercentMoveItems[][2] = {{56, 10}, {69, 10}, {61, 12}};

// What a serial number means to the movement pass: the index of its row in
// kFlatMoveItems or kPercentMoveItems, and whether it is kExtraMoveItem.
// A table by serial number, so that the pass looks at each slot once.
struct MoveRule {
    std::int8_t flat, percent;  // -1: none
    bool extra;
};
constexpr std::int32_t kLastMoveItem = 136;  // the largest serial number above
constexpr auto kMoveRules = [] {
    // Filled explicitly: GCC 12 evaluates default member initialisers of
    // array elements wrongly in constant expressions.
    std::array<MoveRule, kLastMoveItem + 1> rules{};
    rules.fill({-1, -1, false});
    for (std::size_t i = 0; i < std::size(kFlatMoveItems); ++i)
        rules[kFlatMoveItems[i][0]].flat = static_cast<std::int8_t>(i);
    for (std::size_t i = 0; i < std::size(kPercentMoveItems); ++i)
        rules[kPercentMoveItems[i][0]].percent = static_cast<std::int8_t>(i);
    rules[kExtraMoveItem].extra = true;
    return rules;
}();

// Variant addition of the column to the field, then the field's conversion:
// an integer field takes the sum to the nearest integer, a single field
// rounds the double sum. Numbers are added here directly, without building
// temporary values, since every evaluation sums some sixty cells; anything
// else (a Null, which fails, or a text) takes the variant's own addition.
// Inlined: with the column a constant, a read is a few instructions.
[[gnu::always_inline]] inline void addInteger(std::int32_t& field, const ItemRecords& items,
                                              int row, Column column) {
    const ItemRecords::Cell& cell = items.cell(row, column);
    switch (cell.form) {
        case ItemRecords::Cell::Form::Integer: {
            std::int64_t sum = 0;
            if (__builtin_add_overflow(std::int64_t{field}, cell.integer, &sum)) {
                sum = cell.integer < 0 ? IntegerRange::kMin : IntegerRange::kMax;
            }
            field = IntegerRange::saturate(sum);
            return;
        }
        case ItemRecords::Cell::Form::Real:
            field = IntegerRange::nearestEven(field + cell.real);
            return;
        case ItemRecords::Cell::Form::Stored:
            field = IntegerRange::nearestEven(
                (Variant::integer(field) + items.stored(row, column)).toReal());
    }
}

[[gnu::always_inline]] inline void addSingle(float& field, const ItemRecords& items, int row,
                                             Column column) {
    const ItemRecords::Cell& cell = items.cell(row, column);
    double sum = 0;
    switch (cell.form) {
        case ItemRecords::Cell::Form::Integer:
            sum = field + static_cast<double>(cell.integer);
            break;
        case ItemRecords::Cell::Form::Real:
            sum = field + cell.real;
            break;
        case ItemRecords::Cell::Form::Stored:
            sum = (Variant::real(field) + items.stored(row, column)).toReal();
    }
    field = static_cast<float>(sum);
}

}  // namespace

void CItem::Clear() {
    *this = CItem{};
}

void CItem::SumInventory() {
    WindowFailureSink sink;
    SumItemsInto(*this, OpenedItemRecords(), Inventory, sink);
}

void SumItemsInto(CItem& totals, const ItemRecords& items, const InventorySlots& slots,
                  FailureSink& failures) {
    CItem& t = totals;

    // Pass 1: sums. A slot whose number has no row adds nothing: it must not
    // add the row that happens to be current.
    bool regenCounted = false;
    for (std::int32_t sn : slots) {
        if (sn == 0) continue;
        // A failed locate (a closed table) falls through to the reads below,
        // which then fail unprotected.
        int row = -1;
        bool found = true;
        try {
            row = items.rowOf(sn);
            found = row >= 0;
            if (found) {
                addInteger(t.StrengthAdd, items, row, Column::kStrengthAdd);
                addInteger(t.AgilityAdd, items, row, Column::kAgilityAdd);
                addInteger(t.IntelligenceAdd, items, row, Column::kIntelligenceAdd);
                addInteger(t.AttackAddA, items, row, Column::kAttackAddA);
            }
        } catch (const DataError&) {
            failures.fail(Messages::kDatabaseModelError);
        }
        if (!found) continue;
        // Not protected: a failure here ends the whole recomputation.
        addInteger(t.HPAdd, items, row, Column::kHPAdd);
        addInteger(t.MPAdd, items, row, Column::kMPAdd);
        addInteger(t.PriceTotal, items, row, Column::kPrice);
        addInteger(t.AttackSpeedAdd, items, row, Column::kAttackSpeedAdd);
        if (!regenCounted || sn != kRegenItem)
            addSingle(t.HPRegainA, items, row, Column::kHPRegainA);
        if (sn == kRegenItem) regenCounted = true;
        addSingle(t.MPRegainA, items, row, Column::kMPRegainA);
    }

    // Pass 2: armour; the aura items never add their own armour.
    int stackingCopies = 0;
    bool hasDamageAura = false, hasManaAura = false;
    for (std::int32_t sn : slots) {
        if (sn != 0 && sn != kStackingAuraItem && sn != kDamageAuraItem && sn != kManaAuraItem) {
            try {
                if (const int row = items.rowOf(sn); row >= 0)
                    addSingle(t.ArmorAdd, items, row, Column::kArmorAdd);
            } catch (const DataError&) {
                failures.fail(Messages::kDatabaseModelError);
            }
        }
        if (sn == kStackingAuraItem) ++stackingCopies;
        if (sn == kDamageAuraItem) hasDamageAura = true;
        if (sn == kManaAuraItem) hasManaAura = true;
    }
    const bool hasStacking = stackingCopies > 0;

    // Only one armour aura applies, the first of 73, 98, 102 held.
    int aura = 0;
    if (hasStacking) {
        aura = kStackingAuraPerCopy * stackingCopies + kStackingAuraBase;
    } else if (hasDamageAura) {
        aura = kDamageAuraArmor;
        t.DamagePercent = kDamageAuraPercent;
    } else if (hasManaAura) {
        aura = kManaAuraArmor;
    }
    t.ArmorAdd = static_cast<float>(static_cast<long double>(t.ArmorAdd) + aura);
    if (hasStacking) {
        t.AttackSpeedAdd = IntegerRange::saturate(std::int64_t{t.AttackSpeedAdd} -
                                                  kStackingAuraSpeedPenalty * (stackingCopies - 1));
    }
    if (hasManaAura) t.MPRegainAura = kManaAuraManaRegain;
    if (hasDamageAura) t.MPRegainAura = kDamageAuraManaRegain;

    // Pass 3: movement, from the serial numbers alone. Of the flat bonuses
    // and of the percentages held, the one latest in its table applies.
    int flat = -1, percent = -1;
    bool extra = false;
    for (std::int32_t sn : slots) {
        if (sn < 0 || sn > kLastMoveItem) continue;
        const MoveRule& rule = kMoveRules[static_cast<std::size_t>(sn)];
        flat = std::max<int>(flat, rule.flat);
        percent = std::max<int>(percent, rule.percent);
        extra = extra || rule.extra;
    }
    if (flat >= 0) t.MoveSpeedAdd = kFlatMoveItems[flat][1];
    if (extra) t.MoveSpeedAdd += kExtraMoveBonus;
    if (percent >= 0) t.MoveSpeedPercent = kPercentMoveItems[percent][1];
}
