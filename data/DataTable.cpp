#include "data/DataTable.h"

#include <mutex>
#include <optional>
#include <set>

#include "data/DataError.h"

namespace {

// "Table.Column" texts for the values' failure messages. Interned for the
// whole run, because a value copied out of a table may outlive it.
const char* InternOrigin(const std::string& origin) {
    static std::mutex mutex;
    static std::set<std::string> origins;
    std::lock_guard lock(mutex);
    return origins.insert(origin).first->c_str();
}

// Whole-value comparison as the store's search does it: the integer 5, the
// real 5.0 and the truth value true (1) all equal a key; a text never.
std::optional<std::int64_t> wholeNumber(const Variant& v) {
    switch (v.kind()) {
        case Variant::Kind::Integer:
        case Variant::Kind::Boolean:
            return v.toInt64();
        case Variant::Kind::Real: {
            const double d = v.toReal();
            if (d >= -9.2e18 && d <= 9.2e18 &&
                d == static_cast<double>(static_cast<std::int64_t>(d)))
                return static_cast<std::int64_t>(d);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

DataTable::DataTable(std::string name, std::string keyColumn, std::vector<std::string> columns,
                     Rows rows)
    : m_name(std::move(name)),
      m_keyColumn(std::move(keyColumn)),
      m_columns(std::move(columns)),
      m_rows(std::move(rows)) {
    for (std::size_t c = 0; c < this->columns().size(); ++c) {
        const char* origin = InternOrigin(m_name + "." + this->columns()[c]);
        for (std::vector<Variant>& row : m_rows) row[c] = row[c].withOrigin(origin);
    }
    m_keyColumnIndex = columnIndex(ColumnName(m_keyColumn));
    if (m_keyColumnIndex >= 0) m_keyRows = indexOf(m_keyColumnIndex);
}

const Variant& DataTable::value(int row, const ColumnName& column) const {
    const int index = columnIndex(column);
    if (index < 0) throw DataError("表 " + m_name + " 没有列 " + std::string(column.name()));
    if (m_rows.empty())
        throw DataError("表 " + m_name + " 没有数据，无法读取列 " + std::string(column.name()));
    return cell(row, index);
}

int DataTable::findRow(int column, std::int64_t key) {
    const KeyRows* index = &m_keyRows;
    if (column != m_keyColumnIndex) {
        auto [entry, created] = m_otherKeyRows.try_emplace(column);
        if (created) entry->second = indexOf(column);
        index = &entry->second;
    }
    const auto found = index->find(key);
    return found == index->end() ? -1 : found->second;
}

DataTable::KeyRows DataTable::indexOf(int column) const {
    KeyRows index;
    for (std::size_t r = m_rows.size(); r-- > 0;)
        if (auto whole = wholeNumber(m_rows[r][static_cast<std::size_t>(column)]))
            index[*whole] = static_cast<int>(r);  // backwards: the first row wins
    return index;
}
