/*
 * Answers the optimizer's questions about one hero. It sums an inventory's item cells into totals,
 * turns the totals into statistics, and turns those into figure values. It also reads single item
 * cells so that a search can bound what an item adds. sumItems and statistics each raise the
 * mutable evaluation count that the search reads to report its cost. A DataError becomes a
 * rejection (false) or an absent cell instead of an exception.
 */
#include "model/optimizer/BuildEvaluator.h"

#include <utility>

#include "data/DataError.h"
#include "model/FailureSink.h"
#include "numeric/Extended.h"

namespace {

using Column = ItemRecords::Column;

// The item columns the sum adds, by the field each feeds.
constexpr std::pair<TotalsField, Column> kColumns[] = {
    {TotalsField::kStrengthAdd, Column::kStrengthAdd},
    {TotalsField::kAgilityAdd, Column::kAgilityAdd},
    {TotalsField::kIntelligenceAdd, Column::kIntelligenceAdd},
    {TotalsField::kAttackAddA, Column::kAttackAddA},
    {TotalsField::kHPAdd, Column::kHPAdd},
    {TotalsField::kMPAdd, Column::kMPAdd},
    {TotalsField::kAttackSpeedAdd, Column::kAttackSpeedAdd},
    {TotalsField::kHPRegainA, Column::kHPRegainA},
    {TotalsField::kMPRegainA, Column::kMPRegainA},
    {TotalsField::kArmorAdd, Column::kArmorAdd},
};

// Counts failures and forgets the messages: a rejected candidate needs no text.
class CountingSink final : public FailureSink {
public:
    void fail(std::string_view) override { failed = true; }
    bool failed = false;
};

using Form = ItemRecords::Cell::Form;

}  // namespace

BuildEvaluator::BuildEvaluator(GameRecords records, const HeroBase& hero, std::int32_t level,
                               const Extras& extras)
    : m_records(std::move(records)), m_hero(hero), m_level(level), m_extras(extras) {}

bool BuildEvaluator::sumItems(const InventorySlots& inventory, CItem& totals) const {
    ++m_evaluations;
    // Totals are cleared first, so one CItem may be reused across candidates.
    totals = CItem{};
    CountingSink sink;
    try {
        SumItemsInto(totals, m_records.items(), inventory, sink);
    } catch (const DataError&) {
        return false;
    }
    return !sink.failed;
}

BuildStatistics BuildEvaluator::statistics(const CItem& totals) const {
    // Computing statistics also counts as an evaluation, so a candidate that is summed and then
    // calculated counts twice.
    ++m_evaluations;
    BuildStatistics s;
    s.stats = CalculateStatistics(m_hero, m_level, m_extras, totals);
    // Total armour uses the agility just calculated, so it includes the items' agility adds.
    s.totalArmor = TotalArmorOf(m_hero, s.stats.Agility, m_extras, totals);
    return s;
}

FigureValues BuildEvaluator::figures(const BuildStatistics& s) const {
    const DerivedFigures derived = DeriveFigures(s.stats, s.totalArmor);
    FigureValues v;
    // The search ranks in long double, which holds every extended value.
    const auto set = [&](Figure f, std::optional<Extended> value) {
        // An undefined figure leaves its slot nullopt.
        if (value) v[static_cast<std::size_t>(f)] = ExtendedMath::toLongDouble(*value);
    };
    set(Figure::kDps, derived.dps);
    set(Figure::kEhp, derived.ehp);
    set(Figure::kDamage, derived.damagePerHit);
    set(Figure::kHp, s.stats.HP);
    set(Figure::kMp, s.stats.MP);
    set(Figure::kArmor, s.totalArmor);
    set(Figure::kAttackSpeed, s.stats.AttackSpeed);
    set(Figure::kAttackInterval, s.stats.AttackInterval);
    set(Figure::kHpRegen, s.stats.HpRegain);
    set(Figure::kMpRegen, s.stats.MpRegain);
    set(Figure::kMoveSpeed, s.stats.TotalMoveSpeed);
    return v;
}

const ItemRecords::Cell* BuildEvaluator::cell(std::int32_t sn, Column column) const {
    try {
        // A negative row means no item has this serial number, which gives nullptr just as a
        // missing column does.
        const int row = m_records.items().rowOf(sn);
        return row < 0 ? nullptr : &m_records.items().cell(row, column);
    } catch (const DataError&) {
        return nullptr;  // a column the table lacks: the sum fails on it
    }
}

std::array<long double, kTotalsFieldCount> BuildEvaluator::cells(std::int32_t sn) const {
    std::array<long double, kTotalsFieldCount> values{};
    for (const auto& [field, column] : kColumns) {
        const ItemRecords::Cell* c = cell(sn, column);
        // A missing cell or a Stored one adds nothing and leaves the field at 0.
        if (!c || c->form == Form::Stored) continue;
        const long double value = c->form == Form::Integer ? c->integer : c->real;
        // A single field stores the single nearest the cell, as the sum does.
        values[static_cast<std::size_t>(field)] =
            IsSingleField(field) ? static_cast<float>(value) : value;
    }
    return values;
}

bool BuildEvaluator::addsExactly(std::int32_t sn, TotalsField field) const {
    for (const auto& [f, column] : kColumns) {
        if (f != field) continue;
        const ItemRecords::Cell* c = cell(sn, column);
        if (!c) return true;  // no row: nothing added
        // An integer cell is exact in any field, and a real cell only in a single field, where the
        // sum rounds it to float as cells does; a Stored cell is never exact.
        return c->form == Form::Integer || (IsSingleField(field) && c->form == Form::Real);
    }
    return true;  // no item column: only rules write it
}

bool BuildEvaluator::priceAddsExactly(std::int32_t sn) const {
    const ItemRecords::Cell* c = cell(sn, Column::kPrice);
    // A missing price cell counts as exact; otherwise only an integer price does.
    return !c || c->form == Form::Integer;
}
