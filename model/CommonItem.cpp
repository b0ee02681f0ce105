#include "model/CommonItem.h"

#include <algorithm>
#include <iterator>

#include "data/DataError.h"
#include "model/Calculation.h"
#include "model/CalculationSteps.h"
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

// The item totals' field each column adds to, by ItemRecords::Column.
constexpr std::string_view kColumnFields[] = {
    "StrengthAdd", "AgilityAdd",     "IntelligenceAdd", "AttackAddA", "HPAdd",    "MPAdd",
    "PriceTotal",  "AttackSpeedAdd", "HPRegainA",       "MPRegainA",  "ArmorAdd",
};
static_assert(std::size(kColumnFields) == ItemRecords::kColumnCount);

// One item's cell added to a field: before + cell (item SN) = sum → stored.
void recordAdd(StepRecorder& steps, Column column, std::int32_t sn, Extended before, Extended cell,
               Rounding rounding, Extended stored) {
    const Extended exact = before + cell;
    steps.step({kColumnFields[column],
                "{} + {}（物品{}）",
                {before, cell, static_cast<Extended>(sn)},
                exact,
                stored,
                rounding});
}

// The number a cell adds, for the account: a stored form (a text that reads
// as a number) by what it added.
Extended cellTerm(const ItemRecords::Cell& cell, Extended before, Extended after) {
    switch (cell.form) {
        case ItemRecords::Cell::Form::Integer:
            return static_cast<Extended>(cell.integer);
        case ItemRecords::Cell::Form::Real:
            return cell.real;
        case ItemRecords::Cell::Form::Stored:
            break;
    }
    return after - before;
}

// Variant addition of the column to the field, then the field's conversion:
// an integer field takes the sum to the nearest integer, a single field
// rounds the double sum. Numbers are added here directly, without building
// temporary values, since every evaluation sums some sixty cells; anything
// else (a Null, which fails, or a text) takes the variant's own addition.
// Inlined: with the column a constant, a read is a few instructions.
[[gnu::always_inline]] inline void addInteger(std::int32_t& field, const ItemRecords::Row& cells,
                                              Column column, std::int32_t sn, StepRecorder* steps) {
    const std::int32_t before = field;
    const ItemRecords::Cell& cell = cells.cell(column);
    switch (cell.form) {
        case ItemRecords::Cell::Form::Integer: {
            std::int64_t sum = 0;
            if (__builtin_add_overflow(std::int64_t{field}, cell.integer, &sum)) {
                sum = cell.integer < 0 ? IntegerRange::kMin : IntegerRange::kMax;
            }
            field = IntegerRange::saturate(sum);
            break;
        }
        case ItemRecords::Cell::Form::Real:
            field = IntegerRange::nearestEven(field + cell.real);
            break;
        case ItemRecords::Cell::Form::Stored:
            field = IntegerRange::nearestEven(
                (Variant::integer(field) + cells.stored(column)).toReal());
    }
    if (steps) {
        const Rounding rounding = cell.form == ItemRecords::Cell::Form::Integer
                                      ? Rounding::Saturate
                                      : Rounding::NearestEven;
        recordAdd(*steps, column, sn, before, cellTerm(cell, before, field), rounding, field);
    }
}

[[gnu::always_inline]] inline void addSingle(float& field, const ItemRecords::Row& cells,
                                             Column column, std::int32_t sn, StepRecorder* steps) {
    const float before = field;
    const ItemRecords::Cell& cell = cells.cell(column);
    double sum = 0;
    switch (cell.form) {
        case ItemRecords::Cell::Form::Integer:
            sum = field + static_cast<double>(cell.integer);
            break;
        case ItemRecords::Cell::Form::Real:
            sum = field + cell.real;
            break;
        case ItemRecords::Cell::Form::Stored:
            sum = (Variant::real(field) + cells.stored(column)).toReal();
    }
    field = static_cast<float>(sum);
    if (steps)
        recordAdd(*steps, column, sn, before, cellTerm(cell, before, sum), Rounding::ToSingle,
                  field);
}

std::string itemName(std::int32_t sn) {
    return "物品" + std::to_string(sn);
}

// The aura pass in the account: which aura applied, which were left out.
void recordAuras(StepRecorder& steps, const CItem& t, int stackingCopies, bool hasDamageAura,
                 bool hasManaAura, float armorBefore, int aura, std::int32_t speedBefore) {
    const auto ld = [](auto v) { return static_cast<Extended>(v); };
    const Extended armorExact = ld(armorBefore) + aura;
    if (stackingCopies > 0) {
        steps.step({"ArmorAdd",
                    "{} + 10 × {} + 5（物品73光环，{}件）",
                    {ld(armorBefore), ld(stackingCopies), ld(stackingCopies)},
                    armorExact,
                    t.ArmorAdd,
                    Rounding::ToSingle});
        for (std::int32_t other : {kDamageAuraItem, kManaAuraItem}) {
            if ((other == kDamageAuraItem && hasDamageAura) ||
                (other == kManaAuraItem && hasManaAura))
                steps.note("ArmorAdd", itemName(other) + "的护甲光环被物品73取代");
        }
        if (stackingCopies > 1) {
            steps.step({"AttackSpeedAdd",
                        "{} − 20 × ({} − 1)（物品73每多一件）",
                        {ld(speedBefore), ld(stackingCopies)},
                        ld(speedBefore) - kStackingAuraSpeedPenalty * (stackingCopies - 1L),
                        ld(t.AttackSpeedAdd),
                        Rounding::Saturate});
        }
    } else if (hasDamageAura) {
        steps.step({"ArmorAdd",
                    "{} + {}（物品98光环）",
                    {ld(armorBefore), ld(aura)},
                    armorExact,
                    t.ArmorAdd,
                    Rounding::ToSingle});
        if (hasManaAura) steps.note("ArmorAdd", "物品102的护甲光环被物品98取代");
        steps.step({"DamagePercent",
                    "{}（物品98光环）",
                    {ld(kDamageAuraPercent)},
                    ld(kDamageAuraPercent),
                    ld(t.DamagePercent)});
    } else if (hasManaAura) {
        steps.step({"ArmorAdd",
                    "{} + {}（物品102光环）",
                    {ld(armorBefore), ld(aura)},
                    armorExact,
                    t.ArmorAdd,
                    Rounding::ToSingle});
    }
    if (hasDamageAura) {
        if (hasManaAura) steps.note("MPRegainAura", "物品102的魔法光环被物品98取代");
        steps.step({"MPRegainAura",
                    "{}（物品98光环）",
                    {ld(kDamageAuraManaRegain)},
                    ld(kDamageAuraManaRegain),
                    t.MPRegainAura});
    } else if (hasManaAura) {
        steps.step({"MPRegainAura",
                    "{}（物品102光环）",
                    {ld(kManaAuraManaRegain)},
                    ld(kManaAuraManaRegain),
                    t.MPRegainAura});
    }
}

// The movement pass in the account: the flat bonus and the percentage that
// apply, and the ones they replace.
void recordMovement(StepRecorder& steps, const CItem& t, const InventorySlots& slots, int flat,
                    bool extra, int percent) {
    const auto held = [&](std::int32_t sn) {
        return std::find(slots.begin(), slots.end(), sn) != slots.end();
    };
    if (flat >= 0) {
        const std::int32_t winner = kFlatMoveItems[flat][0];
        for (int i = 0; i < flat; ++i) {
            if (held(kFlatMoveItems[i][0]))
                steps.note("MoveSpeedAdd", itemName(kFlatMoveItems[i][0]) + "的移动速度被" +
                                               itemName(winner) + "取代");
        }
        steps.step({"MoveSpeedAdd",
                    "{}（物品{}）",
                    {static_cast<Extended>(kFlatMoveItems[flat][1]), static_cast<Extended>(winner)},
                    static_cast<Extended>(kFlatMoveItems[flat][1]),
                    static_cast<Extended>(kFlatMoveItems[flat][1])});
    }
    if (extra) {
        const Extended before = flat >= 0 ? kFlatMoveItems[flat][1] : 0;
        steps.step({"MoveSpeedAdd",
                    "{} + {}（物品87，另加）",
                    {before, static_cast<Extended>(kExtraMoveBonus)},
                    before + kExtraMoveBonus,
                    static_cast<Extended>(t.MoveSpeedAdd)});
    }
    if (percent >= 0) {
        const std::int32_t winner = kPercentMoveItems[percent][0];
        for (int i = 0; i < percent; ++i) {
            if (held(kPercentMoveItems[i][0]))
                steps.note("MoveSpeedPercent", itemName(kPercentMoveItems[i][0]) +
                                                   "的移动速度百分比被" + itemName(winner) +
                                                   "取代");
        }
        steps.step({"MoveSpeedPercent",
                    "{}（物品{}）",
                    {static_cast<Extended>(t.MoveSpeedPercent), static_cast<Extended>(winner)},
                    static_cast<Extended>(t.MoveSpeedPercent),
                    static_cast<Extended>(t.MoveSpeedPercent)});
    }
}

}  // namespace

bool HasItemRule(std::int32_t sn) {
    if (sn == kRegenItem || sn == kStackingAuraItem || sn == kDamageAuraItem ||
        sn == kManaAuraItem || sn == kExtraMoveItem)
        return true;
    for (const auto& [item, bonus] : kFlatMoveItems) {
        if (sn == item) return true;
    }
    for (const auto& [item, percent] : kPercentMoveItems) {
        if (sn == item) return true;
    }
    return false;
}

void CItem::Clear() {
    *this = CItem{};
}

void CItem::SumInventory() {
    SumItemsInto(*this, OpenedItemRecords(), Inventory, ProcedureFailures());
}

namespace {

// The sum itself, made twice: with an account of its steps, and without one
// for the evaluations that need only the figures (an optimizer makes
// millions), where every "if (steps)" of the sixty-odd reads folds away.
template <bool kAccount>
void sumItems(CItem& totals, const ItemRecords& items, const InventorySlots& slots,
              FailureSink& failures, StepRecorder* recorder) {
    StepRecorder* const steps = kAccount ? recorder : nullptr;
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
                const ItemRecords::Row cells = items.row(row);
                addInteger(t.StrengthAdd, cells, Column::kStrengthAdd, sn, steps);
                addInteger(t.AgilityAdd, cells, Column::kAgilityAdd, sn, steps);
                addInteger(t.IntelligenceAdd, cells, Column::kIntelligenceAdd, sn, steps);
                addInteger(t.AttackAddA, cells, Column::kAttackAddA, sn, steps);
            }
        } catch (const DataError&) {
            failures.fail(Messages::kDatabaseModelError);
        }
        if (!found) continue;
        // Not protected: a failure here ends the whole recomputation.
        const ItemRecords::Row cells = items.row(row);
        addInteger(t.HPAdd, cells, Column::kHPAdd, sn, steps);
        addInteger(t.MPAdd, cells, Column::kMPAdd, sn, steps);
        addInteger(t.PriceTotal, cells, Column::kPrice, sn, steps);
        addInteger(t.AttackSpeedAdd, cells, Column::kAttackSpeedAdd, sn, steps);
        if (!regenCounted || sn != kRegenItem)
            addSingle(t.HPRegainA, cells, Column::kHPRegainA, sn, steps);
        else if constexpr (kAccount)
            steps->note("HPRegainA", "物品105已计一次，再一件不加生命回复");
        if (sn == kRegenItem) regenCounted = true;
        addSingle(t.MPRegainA, cells, Column::kMPRegainA, sn, steps);
    }

    // Pass 2: armour; the aura items never add their own armour.
    int stackingCopies = 0;
    bool hasDamageAura = false, hasManaAura = false;
    for (std::int32_t sn : slots) {
        if (sn != 0 && sn != kStackingAuraItem && sn != kDamageAuraItem && sn != kManaAuraItem) {
            try {
                if (const int row = items.rowOf(sn); row >= 0)
                    addSingle(t.ArmorAdd, items.row(row), Column::kArmorAdd, sn, steps);
            } catch (const DataError&) {
                failures.fail(Messages::kDatabaseModelError);
            }
        } else if constexpr (kAccount) {
            if (sn != 0)
                steps->note("ArmorAdd", "物品" + std::to_string(sn) + "是光环，不加其自身护甲");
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
    const float armorBeforeAura = t.ArmorAdd;
    t.ArmorAdd = static_cast<float>(static_cast<Extended>(t.ArmorAdd) + aura);
    const std::int32_t speedBeforePenalty = t.AttackSpeedAdd;
    if (hasStacking) {
        t.AttackSpeedAdd = IntegerRange::saturate(std::int64_t{t.AttackSpeedAdd} -
                                                  kStackingAuraSpeedPenalty * (stackingCopies - 1));
    }
    if (hasManaAura) t.MPRegainAura = kManaAuraManaRegain;
    if (hasDamageAura) t.MPRegainAura = kDamageAuraManaRegain;
    if (steps) {
        recordAuras(*steps, t, stackingCopies, hasDamageAura, hasManaAura, armorBeforeAura, aura,
                    speedBeforePenalty);
    }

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
    if (steps) recordMovement(*steps, t, slots, flat, extra, percent);
}

}  // namespace

void SumItemsInto(CItem& totals, const ItemRecords& items, const InventorySlots& slots,
                  FailureSink& failures, StepRecorder* steps) {
    if (steps)
        sumItems<true>(totals, items, slots, failures, steps);
    else
        sumItems<false>(totals, items, slots, failures, nullptr);
}
