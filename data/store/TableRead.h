#pragma once

// Reading one game table whole, row by row in the store's order, within
// bounds far above any real data set (it has 108 heroes and 144 items). A
// Data tree is untrusted: a view that yields rows for ever or a table of
// millions of rows must fail at opening, with a message that names the
// cause, instead of filling the memory. A view is refused outright, since
// its rows may cost unbounded work before the first one arrives.

#include <cstdint>
#include <string>

#include "data/store/SqlCipherDatabase.h"

namespace TableLimit {
inline constexpr int kRows = 100'000;
// What the values of one table may take in memory, each counted as a stored
// value plus the bytes of its text.
inline constexpr std::int64_t kBytes = std::int64_t{64} << 20;
}  // namespace TableLimit

class TableRead {
public:
    // Throws DataError: no such table, a view, an unreadable file.
    TableRead(SqlCipherDatabase& database, const std::string& table);

    // Steps to the next row; false after the last. Throws DataError once the
    // rows or their bytes pass a bound.
    bool next();
    const SqlStatement& row() const { return m_rows; }

private:
    std::string m_table;
    SqlStatement m_rows;
    int m_rowCount = 0;
    std::int64_t m_bytes = 0;
};
