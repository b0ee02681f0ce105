#pragma once

#include <string>
#include <vector>

// Rows of cells under a header, as the commands print them.
using TableRows = std::vector<std::vector<std::string>>;

// Columns right-aligned under their names, two spaces apart.
std::string AlignedTable(const std::vector<std::string>& header, const TableRows& rows);
// The header and rows, comma-separated; no cell holds a comma.
std::string CsvTable(const std::vector<std::string>& header, const TableRows& rows);
