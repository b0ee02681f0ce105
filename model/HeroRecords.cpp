/*
 * Builds an in-memory table of heroes from a DataTable. Each row whose key fits a HeroSN becomes
 * an Entry holding a CHero loaded field by field, whether every field loaded, whether the hero is
 * offered, and its HeroBase. Column indices are resolved once and passed to load in kHeroFields
 * order. Entries follow source-row order, and m_bySerialNumber maps each serial number to its
 * position.
 */
#include "model/HeroRecords.h"

#include <algorithm>
#include <utility>

#include "data/ColumnName.h"
#include "data/DataError.h"
#include "data/DataTable.h"
#include "model/BuildRules.h"
#include "model/IntegerRange.h"
#include "model/RecordFields.h"

namespace {

// The fields in LoadHero's order, stopping at the first that fails.
bool load(CHero& hero, const DataTable& heroes, int row, const std::vector<int>& columns) {
    // loaded indexes columns, which holds one entry per field with a column, in the same order as
    // this loop.
    std::size_t loaded = 0;
    for (const HeroField& field : kHeroFields) {
        if (field.column.empty()) continue;
        const int column = columns[loaded++];
        if (column < 0) return false;
        try {
            AssignLoadedField(hero, field, heroes.cell(row, column));
        } catch (const DataError&) {
            return false;
        }
    }
    return true;
}

// A missing Available column or an unreadable cell counts as not offered.
bool offered(const DataTable& heroes, int row, int availableColumn) {
    if (availableColumn < 0) return false;
    try {
        return heroes.cell(row, availableColumn).toBool();
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace

HeroRecords::HeroRecords(const DataTable& heroes) {
    std::vector<int> columns;  // per loaded field, in reading order; -1 when missing
    for (const HeroField& field : kHeroFields)
        if (!field.column.empty()) columns.push_back(heroes.columnIndex(ColumnName(field.column)));
    const int availableColumn = heroes.columnIndex(ColumnName("Available"));

    std::vector<std::pair<int, std::int64_t>> rows;  // source row, serial number
    for (const auto& [sn, row] : heroes.keyRows())
        if (sn == IntegerRange::saturate(sn)) rows.emplace_back(row, sn);  // a CHero's HeroSN
    std::sort(rows.begin(), rows.end());

    m_entries.reserve(rows.size());
    for (const auto& [row, sn] : rows) {
        Entry& entry = m_entries.emplace_back();
        entry.hero.HeroSN = static_cast<std::int32_t>(sn);
        entry.complete = load(entry.hero, heroes, row, columns);
        entry.offered = offered(heroes, row, availableColumn);
        entry.base = HeroBaseOf(entry.hero);
        m_bySerialNumber.emplace(sn, m_entries.size() - 1);
    }
}

bool HeroRecords::offers(std::int32_t sn) const {
    // Serial numbers outside 1 … kLastHeroSN are never offered, even when the table has them.
    if (sn < 1 || sn > BuildRules::kLastHeroSN) return false;
    const Entry* hero = find(sn);
    return hero != nullptr && hero->offered;
}
