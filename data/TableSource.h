#pragma once

#include <string>

#include "data/DataTable.h"

// Where the data sets read their tables from: the password-protected game
// database on disk (OpenGameDatabase in data/store). The data sets know no
// file format of their own, so that the calculation core builds without the
// database library.
class TableSource {
public:
    virtual ~TableSource() = default;
    // The table of that name, read whole, with the look-up of its key
    // column. Throws DataError: no such table, an unreadable store.
    virtual DataTable read(const std::string& table, const std::string& keyColumn) = 0;
};
