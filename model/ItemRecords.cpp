#include "model/ItemRecords.h"

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"

namespace {

constexpr std::string_view kItemSN = "ItemSN";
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

// The text of the error an operation on the data set throws, so that the
// copy fails later with the data set's own words.
template <typename Operation>
std::string failureOf(Operation operation) {
    try {
        operation();
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

ItemRecords::ItemRecords(DataSet& items) {
    if (!items.Active()) m_locateFailure = failureOf([&] { items.Locate(kItemSN, 0); });

    std::array<int, kColumnCount> indices{};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        indices[c] = items.columnIndex(kColumns[c]);
        if (indices[c] < 0) {
            m_columnFailures[c] = failureOf([&] { items.FieldValue(kColumns[c]); });
            m_failingColumns |= 1u << c;
        }
    }

    // Only rows a serial number finds are copied; a row's place here is its
    // place in that order.
    const auto& keyRows = items.keyRows();
    m_cells.reserve(keyRows.size() * kColumnCount);
    m_stored.reserve(keyRows.size() * kColumnCount);
    int row = 0;
    for (const auto& [sn, sourceRow] : keyRows) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            static const Variant kNull;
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
                default:
                    stored = value;
            }
        }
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

void ItemRecords::failLocate() const {
    throw DataError(m_locateFailure);
}

void ItemRecords::failRead(Column column) const {
    throw DataError(m_columnFailures[column]);
}
