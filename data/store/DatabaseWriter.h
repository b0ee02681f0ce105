#pragma once

#include <string>
#include <vector>

#include "data/Variant.h"

// Writes a new password-protected game database (used by the data builder
// and by tests that need a small database of their own).
struct TableContent {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;
};

// Replaces the file if it exists. An empty password writes a plain SQLite
// file (for tests of a database that is not encrypted). Throws DataError.
void WriteDatabase(const std::string& path, const std::string& password,
                   const std::vector<TableContent>& tables);
