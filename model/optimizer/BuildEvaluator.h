#pragma once

#include <array>
#include <cstdint>

#include "model/Calculation.h"
#include "model/CommonItem.h"
#include "model/HeroBase.h"
#include "model/OpenedRecords.h"
#include "model/optimizer/BuildFigures.h"
#include "model/optimizer/TotalsFields.h"

// The statistics of one build, with the total armour the figures read.
struct BuildStatistics {
    Statistics stats;
    double totalArmor = 0;
};

// The model as the optimizer asks it: one hero at one level with its six
// extras, and hypothetical inventories and item totals, each evaluated by
// the model's own functions on values of its own. Holds the records it was
// given, so it may run on another thread; counts what it is asked, so that
// a search can report its cost.
class BuildEvaluator {
public:
    BuildEvaluator(GameRecords records, const HeroBase& hero, std::int32_t level,
                   const Extras& extras);

    // The totals of the inventory as the model sums them, with the rules of
    // the non-stacking items; false when the model rejects the inventory (a
    // cell that fails).
    bool sumItems(const InventorySlots& inventory, CItem& totals) const;
    // The hero's statistics with these totals.
    BuildStatistics statistics(const CItem& totals) const;
    // The figures of calculated statistics; they read only the statistics
    // and the total armour, so a search may set those to bounds.
    FigureValues figures(const BuildStatistics& statistics) const;

    // Whether the model applies a rule of its own to the item (beyond
    // adding the item's cells to the totals).
    bool hasItemRule(std::int32_t sn) const { return HasItemRule(sn); }
    // What the item's cells add to each field, rules aside: 0 for a field no
    // cell feeds, and for a cell that is no number (addsExactly is false).
    std::array<long double, kTotalsFieldCount> cells(std::int32_t sn) const;
    // Whether the item's cell of a field adds exactly its value to any
    // totals: an integer for an integer field, a number for a single.
    bool addsExactly(std::int32_t sn, TotalsField field) const;
    // Whether the item's price cell adds exactly its value to a total.
    bool priceAddsExactly(std::int32_t sn) const;

    const HeroBase& hero() const { return m_hero; }
    const Extras& extras() const { return m_extras; }
    std::uint64_t evaluations() const { return m_evaluations; }

private:
    const ItemRecords::Cell* cell(std::int32_t sn, ItemRecords::Column column) const;

    GameRecords m_records;
    HeroBase m_hero;
    std::int32_t m_level;
    Extras m_extras;
    mutable std::uint64_t m_evaluations = 0;
};
