#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Rows of cells under a header, as the commands print them.
using TableRows = std::vector<std::vector<std::string>>;

// Columns right-aligned under their names, two spaces apart.
std::string AlignedTable(const std::vector<std::string>& header, const TableRows& rows);
// The header and rows, comma-separated; no cell holds a comma.
std::string CsvTable(const std::vector<std::string>& header, const TableRows& rows);

// A search's table as the commands print it: the CSV alone, or the aligned
// columns under `heading` and a blank line (under nothing where it is empty).
std::string SearchTable(bool csv, const std::string& heading, const std::vector<std::string>& header,
                        const TableRows& rows);
// "proven true, 1234 evaluations": what a search's listing says of its proof.
std::string ProofText(bool proven, std::uint64_t evaluations);
