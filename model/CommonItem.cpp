#include "model/CommonItem.h"

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"
#include "model/IntegerRange.h"
#include "model/Messages.h"
#include "model/PlatformService.h"

std::array<std::int32_t, kInventorySlots> Inventory{};
CItem ItemTotals;
std::int32_t CurrentShop = 0;

namespace {

constexpr std::string_view kItemSN = "ItemSN";
constexpr ColumnName kStrengthAdd{"ItemStrengthAdd"};
constexpr ColumnName kAgilityAdd{"ItemAgilityAdd"};
constexpr ColumnName kIntelligenceAdd{"ItemIntelligenceAdd"};
constexpr ColumnName kAttackAddA{"ItemAttackAddA"};
constexpr ColumnName kHPAdd{"ItemHPAdd"};
constexpr ColumnName kMPAdd{"ItemMPAdd"};
constexpr ColumnName kPrice{"ItemPrice"};
constexpr ColumnName kAttackSpeedAdd{"ItemAttackSpeedAdd"};
constexpr ColumnName kHPRegainA{"ItemHPRegainA"};
constexpr ColumnName kMPRegainA{"ItemMPRegainA"};
constexpr ColumnName kArmorAdd{"ItemArmorAdd"};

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

bool holds(std::int32_t sn) {
    for (std::int32_t slot : Inventory) {
        if (slot == sn) return true;
    }
    return false;
}

// Variant addition of the column to the field, then the field's conversion:
// an integer field takes the sum to the nearest integer, a single field
// rounds the double sum. Numbers are added here directly, without building
// temporary values, since every click sums some sixty cells; anything else
// (a Null, which fails, or a text) takes the variant's own addition.
void addInteger(std::int32_t& field, const DataSet& items, const ColumnName& column) {
    const Variant& cell = items.FieldValue(column);
    switch (cell.kind()) {
        case Variant::Kind::Integer:
        case Variant::Kind::Boolean: {
            std::int64_t sum = 0;
            if (__builtin_add_overflow(std::int64_t{field}, cell.toInt64(), &sum)) {
                sum = cell.toInt64() < 0 ? IntegerRange::kMin : IntegerRange::kMax;
            }
            field = IntegerRange::saturate(sum);
            return;
        }
        case Variant::Kind::Real:
            field = IntegerRange::nearestEven(field + cell.toReal());
            return;
        default:
            field = IntegerRange::nearestEven((Variant::integer(field) + cell).toReal());
    }
}

void addSingle(float& field, const DataSet& items, const ColumnName& column) {
    const Variant& cell = items.FieldValue(column);
    const Variant::Kind kind = cell.kind();
    const bool number = kind == Variant::Kind::Integer || kind == Variant::Kind::Real ||
                        kind == Variant::Kind::Boolean;
    const double sum = number ? field + cell.toReal() : (Variant::real(field) + cell).toReal();
    field = static_cast<float>(sum);
}

void reportDatabaseError() {
    FailWithMessage(Messages::kDatabaseModelError);
}

}  // namespace

void CItem::Clear() {
    *this = CItem{};
}

void CItem::SumInventory() {
    DataSet& items = DataMo->ADODataSetItem;

    // Pass 1: sums. A slot whose number has no row adds nothing: it must not
    // add the row that happens to be current.
    bool regenCounted = false;
    for (std::int32_t sn : Inventory) {
        if (sn == 0) continue;
        bool found = true;  // a failed locate falls through to the reads below
        try {
            found = items.Locate(kItemSN, sn);
            if (found) {
                addInteger(StrengthAdd, items, kStrengthAdd);
                addInteger(AgilityAdd, items, kAgilityAdd);
                addInteger(IntelligenceAdd, items, kIntelligenceAdd);
                addInteger(AttackAddA, items, kAttackAddA);
            }
        } catch (const DataError&) {
            reportDatabaseError();
        }
        if (!found) continue;
        // Not protected: a failure here ends the whole recomputation.
        addInteger(HPAdd, items, kHPAdd);
        addInteger(MPAdd, items, kMPAdd);
        addInteger(PriceTotal, items, kPrice);
        addInteger(AttackSpeedAdd, items, kAttackSpeedAdd);
        if (!regenCounted || sn != kRegenItem) addSingle(HPRegainA, items, kHPRegainA);
        if (sn == kRegenItem) regenCounted = true;
        addSingle(MPRegainA, items, kMPRegainA);
    }

    // Pass 2: armour; the aura items never add their own armour.
    int stackingCopies = 0;
    for (std::int32_t sn : Inventory) {
        if (sn != 0 && sn != kStackingAuraItem && sn != kDamageAuraItem && sn != kManaAuraItem) {
            try {
                if (items.Locate(kItemSN, sn)) addSingle(ArmorAdd, items, kArmorAdd);
            } catch (const DataError&) {
                reportDatabaseError();
            }
        }
        if (sn == kStackingAuraItem) ++stackingCopies;
    }
    const bool hasStacking = stackingCopies > 0;
    const bool hasDamageAura = holds(kDamageAuraItem);
    const bool hasManaAura = holds(kManaAuraItem);

    // Only one armour aura applies, the first of 73, 98, 102 held.
    int aura = 0;
    if (hasStacking) {
        aura = kStackingAuraPerCopy * stackingCopies + kStackingAuraBase;
    } else if (hasDamageAura) {
        aura = kDamageAuraArmor;
        DamagePercent = kDamageAuraPercent;
    } else if (hasManaAura) {
        aura = kManaAuraArmor;
    }
    ArmorAdd = static_cast<float>(static_cast<long double>(ArmorAdd) + aura);
    if (hasStacking) {
        AttackSpeedAdd = IntegerRange::saturate(std::int64_t{AttackSpeedAdd} -
                                                kStackingAuraSpeedPenalty * (stackingCopies - 1));
    }
    if (hasManaAura) MPRegainAura = kManaAuraManaRegain;
    if (hasDamageAura) MPRegainAura = kDamageAuraManaRegain;

    // Pass 3: movement, from the serial numbers alone.
    for (const auto& [sn, bonus] : kFlatMoveItems) {
        if (holds(sn)) MoveSpeedAdd = bonus;
    }
    if (holds(kExtraMoveItem)) MoveSpeedAdd += kExtraMoveBonus;
    for (const auto& [sn, percent] : kPercentMoveItems) {
        if (holds(sn)) MoveSpeedPercent = percent;
    }
}
