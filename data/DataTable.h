#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ColumnIndex.h"
#include "data/ColumnName.h"
#include "data/Variant.h"

// One game table whole, in memory: its name, its column names and its rows in
// the store's order, with the look-ups that keep reads cheap: from a column's
// name to its index, and per searched column its values to the first row
// holding each. Where the table came from (the database, a data bundle) is no
// concern of it. Column names match without regard to case.
class DataTable {
public:
    using Rows = std::vector<std::vector<Variant>>;

    // A table with no columns and no rows.
    DataTable() = default;
    // Every row holds one value per column; each value is marked with the
    // "Table.Column" it came from, for failure messages. The key column's
    // look-up is built now, so that the first search costs no more than the
    // next.
    DataTable(std::string name, std::string keyColumn, std::vector<std::string> columns, Rows rows);

    const std::string& name() const { return m_name; }
    const std::string& keyColumn() const { return m_keyColumn; }
    const std::vector<std::string>& columns() const { return m_columns.names(); }
    const Rows& rows() const { return m_rows; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    // The column's index, -1 when the table lacks it.
    int columnIndex(const ColumnName& column) const {
        return m_columns.find(column.key(), column.name());
    }
    // A value by row and column index, both in range.
    const Variant& cell(int row, int column) const {
        return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    // The value of a column of a row in range. Throws DataError naming the
    // table when it lacks the column or has no rows.
    const Variant& value(int row, const ColumnName& column) const;

    // The key column's values to the first row holding each; empty without
    // that column.
    const std::unordered_map<std::int64_t, int>& keyRows() const { return m_keyRows; }
    // The first row whose value in the column equals the key, or -1. The key
    // column is looked up; any other column is searched once and its look-up
    // kept.
    int findRow(int column, std::int64_t key);

private:
    using KeyRows = std::unordered_map<std::int64_t, int>;
    KeyRows indexOf(int column) const;

    std::string m_name;
    std::string m_keyColumn;
    ColumnIndex m_columns;
    Rows m_rows;
    int m_keyColumnIndex = -1;
    KeyRows m_keyRows;
    std::unordered_map<int, KeyRows> m_otherKeyRows;
};
