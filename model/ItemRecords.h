#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ColumnName.h"
#include "data/Variant.h"

class DataTable;

// The item table as the statistics read it: the summed columns of every
// ItemData row, copied once after the data set opens, with the columns
// resolved then, so that a read is an index. Cells keep their stored values:
// a number is held as the number it is, anything else (a Null, a text) as
// the stored value, which fails when the sum reads it with the same error
// as a read from the data set; a column the table lacks fails at its first
// read, not at the copy. Immutable once built, so it can be shared with
// other threads.
class ItemRecords {
public:
    enum Column {
        kStrengthAdd,
        kAgilityAdd,
        kIntelligenceAdd,
        kAttackAddA,
        kHPAdd,
        kMPAdd,
        kPrice,
        kAttackSpeedAdd,
        kHPRegainA,
        kMPRegainA,
        kArmorAdd,
        kColumnCount
    };

    // A cell as the sum takes it: integers and truth values (1, 0) as the
    // 64-bit integer they read as, reals as the double they are; any other
    // value is Stored and read through its Variant (stored()).
    struct Cell {
        enum class Form : std::uint8_t { Integer, Real, Stored };
        Form form = Form::Stored;
        union {
            std::int64_t integer = 0;
            double real;
        };
    };

    // Copies the ItemData table.
    explicit ItemRecords(const DataTable& items);
    // The records of a table that did not open: every look-up fails with
    // locateFailure, and every read of a column with readFailure's text for
    // it, as on the closed data set.
    static ItemRecords Unopened(
        const std::string& locateFailure,
        const std::function<std::string(const ColumnName& column)>& readFailure);

    // The row of an item serial number (the first row holding it), or -1.
    // Throws DataError where a locate would: the table did not open.
    int rowOf(std::int32_t sn) const {
        if (!m_locateFailure.empty()) failLocate();
        if (sn >= 0 && static_cast<std::size_t>(sn) < m_denseRows.size())
            return m_denseRows[static_cast<std::size_t>(sn)];
        const auto found = m_sparseRows.find(sn);
        return found == m_sparseRows.end() ? -1 : found->second;
    }

    // A cell of a row rowOf found. Throws DataError where a read of the data
    // set would: a column the table lacks, a table that did not open.
    const Cell& cell(int row, Column column) const {
        if (m_failingColumns & (1u << column)) failRead(column);
        return m_cells[index(row, column)];
    }
    // The stored value of a cell whose form is Stored.
    const Variant& stored(int row, Column column) const { return m_stored[index(row, column)]; }

    // One row's cells, read as cell() and stored() read them. The row's place
    // and the failing columns are copied into the reader's own value, which
    // the sum's stores into its totals cannot alias: a read is then a bit
    // test and a load, where through the records each read loads them again.
    class Row {
    public:
        const Cell& cell(Column column) const {
            if (m_failingColumns & (1u << column)) m_records->failRead(column);
            return m_cells[column];
        }
        const Variant& stored(Column column) const { return m_stored[column]; }

    private:
        friend class ItemRecords;
        Row(const ItemRecords& records, int row)
            : m_records(&records),
              m_cells(row < 0 ? nullptr : records.m_cells.data() + index(row, kStrengthAdd)),
              m_stored(row < 0 ? nullptr : records.m_stored.data() + index(row, kStrengthAdd)),
              m_failingColumns(records.m_failingColumns) {}

        const ItemRecords* m_records;
        const Cell* m_cells;
        const Variant* m_stored;
        unsigned m_failingColumns;
    };
    // A row rowOf found; for -1 (the table did not open) every read fails.
    Row row(int row) const { return Row(*this, row); }

private:
    ItemRecords() = default;
    static std::size_t index(int row, Column column) {
        return static_cast<std::size_t>(row) * kColumnCount + column;
    }
    [[noreturn]] void failLocate() const;
    [[noreturn]] void failRead(Column column) const;

    // Row by row, kColumnCount each; m_stored holds Null where the cell is a
    // number, so that a row costs no text copies it does not need.
    std::vector<Cell> m_cells;
    std::vector<Variant> m_stored;
    // Serial numbers 0 … size − 1 by index, the rest by hash.
    std::vector<int> m_denseRows;
    std::unordered_map<std::int64_t, int> m_sparseRows;
    // A bit per column whose reads fail, with the error's text.
    unsigned m_failingColumns = 0;
    std::array<std::string, kColumnCount> m_columnFailures;
    std::string m_locateFailure;
};
