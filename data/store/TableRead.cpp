/*
 * Reads one table as a rowid-ordered SELECT * after refusing views. Each call to next moves one
 * row ahead and adds to a row count and a memory estimate. Once either passes its TableLimit
 * bound, next throws a DataError that names the table.
 */
#include "data/store/TableRead.h"

#include "data/DataError.h"
#include "data/Variant.h"

namespace {

// Throws when the name is a view. Table names match without regard to case,
// as the store's own look-up does.
void RefuseView(SqlCipherDatabase& database, const std::string& table) {
    // The name is bound as a parameter, so quotes in it cannot change the query.
    SqlStatement kind = database.prepare(
        "SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE");
    kind.bind(1, Variant::text(table));
    if (kind.step()) throw DataError("表 " + table + " 是视图而不是数据表，无法读取");
}

SqlStatement SelectAll(SqlCipherDatabase& database, const std::string& table) {
    RefuseView(database, table);
    // The table name is quoted for use as an identifier; a missing table fails at prepare and
    // throws through the database's fail.
    return database.prepare("SELECT * FROM " + QuoteIdentifier(table) + " ORDER BY rowid");
}

}  // namespace

TableRead::TableRead(SqlCipherDatabase& database, const std::string& table)
    : m_table(table), m_rows(SelectAll(database, table)) {}

bool TableRead::next() {
    if (!m_rows.step()) return false;
    // The count goes up before the comparison, so row 100,000 passes and row 100,001 throws.
    if (++m_rowCount > TableLimit::kRows)
        throw DataError("表 " + m_table + " 超过 " + std::to_string(TableLimit::kRows) +
                        " 行的上限，不是游戏数据");
    // A row of three integers adds three times sizeof(Variant); a text column also adds its stored
    // bytes.
    for (int c = 0; c < m_rows.columnCount(); ++c)
        m_bytes += static_cast<std::int64_t>(sizeof(Variant)) + m_rows.storedBytes(c);
    if (m_bytes > TableLimit::kBytes)
        throw DataError("表 " + m_table + " 的数据超过 " +
                        std::to_string(TableLimit::kBytes >> 20) + " MB 的上限，不是游戏数据");
    return true;
}
