/*
 * Copies the item table's summed columns into flat arrays and keeps, for each column the table
 * lacks, the error text a read of it would give. The constructor resolves every column once. Then,
 * for each keyed row, it appends one Cell and one Variant per column: numbers go into the Cell,
 * and anything else is kept as a Variant. It also maps each serial number to that row's place.
 * Unopened builds records for a table that is not open, and all their look-ups and reads fail
 * through failLocate and failRead.
 */
#include "model/ItemRecords.h"

#include "data/ColumnName.h"
#include "data/DataError.h"
#include "data/DataTable.h"

namespace {

// Indexed by Column, so these entries must stay in the enum's order.
constexpr std::array<ColumnName, ItemRecords::kColumnCount> kColumns = {
    ColumnName{"ItemStrengthAdd"},     ColumnName{"ItemAgilityAdd"},
    ColumnName{"ItemIntelligenceAdd"}, ColumnName{"ItemAttackAddA"},
    ColumnName{"ItemHPAdd"},           ColumnName{"ItemMPAdd"},
    ColumnName{"ItemPrice"},           ColumnName{"ItemAttackSpeedAdd"},
    ColumnName{"ItemHPRegainA"},       ColumnName{"ItemMPRegainA"},
    ColumnName{"ItemArmorAdd"},
};

// Serial numbers below this are found by index; the game's are far smaller.
constexpr std::int64_t kDenseSerialNumbers = 4096;

// The text of the error a read of a column the table lacks throws, so that
// the copy fails later with the table's own words.
std::string missingColumnFailure(const DataTable& items, const ColumnName& column) {
    // The column is missing, so this read is expected to throw. Its text is returned, or an empty
    // text if it does not throw.
    try {
        items.value(0, column);
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

ItemRecords::ItemRecords(const DataTable& items) {
    std::array<int, kColumnCount> indices{};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        indices[c] = items.columnIndex(kColumns[c]);
        if (indices[c] < 0) {
            m_columnFailures[c] = missingColumnFailure(items, kColumns[c]);
            // One bit per Column value; the 11 columns fit easily in an unsigned.
            m_failingColumns |= 1u << c;
        }
    }

    // Only rows a serial number finds are copied; a row's place here is its
    // place in that order.
    const auto& keyRows = items.keyRows();
    m_cells.reserve(keyRows.size() * kColumnCount);
    m_stored.reserve(keyRows.size() * kColumnCount);
    int row = 0;
    // row counts rows in keyRows order and is this copy's own index; sourceRow is the row in the
    // table.
    for (const auto& [sn, sourceRow] : keyRows) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            static const Variant kNull;
            // A missing column reads as Null here. Its cells are never returned, because the
            // failing bit throws first.
            const Variant& value = indices[c] >= 0 ? items.cell(sourceRow, indices[c]) : kNull;
            Cell& cell = m_cells.emplace_back();
            Variant& stored = m_stored.emplace_back();
            switch (value.kind()) {
                case Variant::Kind::Integer:
                case Variant::Kind::Boolean:
                    cell.form = Cell::Form::Integer;
                    cell.integer = value.toInt64();
                    break;
                case Variant::Kind::Real:
                    cell.form = Cell::Form::Real;
                    cell.real = value.toReal();
                    break;
                // Anything else leaves the Cell's form at Stored and keeps a copy of the value for
                // stored().
                default:
                    stored = value;
            }
        }
        // Example: if sn 10 is the first serial number seen, m_denseRows grows to 11 entries with
        // 0 … 9 set to −1, so rowOf reports those absent until a row sets them.
        if (sn >= 0 && sn < kDenseSerialNumbers) {
            if (static_cast<std::size_t>(sn) >= m_denseRows.size())
                m_denseRows.resize(static_cast<std::size_t>(sn) + 1, -1);
            m_denseRows[static_cast<std::size_t>(sn)] = row;
        } else {
            m_sparseRows.emplace(sn, row);
        }
        ++row;
    }
}

ItemRecords ItemRecords::Unopened(
    const std::string& locateFailure,
    const std::function<std::string(const ColumnName& column)>& readFailure) {
    ItemRecords records;
    records.m_locateFailure = locateFailure;
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        records.m_columnFailures[c] = readFailure(kColumns[c]);
    // With 11 columns this sets bits 0 … 10, so a read of any column fails.
    records.m_failingColumns = (1u << kColumnCount) - 1;
    return records;
}

void ItemRecords::failLocate() const {
    throw DataError(m_locateFailure);
}

void ItemRecords::failRead(Column column) const {
    throw DataError(m_columnFailures[column]);
}
