/*
 * Turns a header and rows of string cells into plain text, either columns right-aligned to their
 * widest cell or comma-separated lines. SearchTable chooses between the two by its csv flag and
 * puts the heading only on the aligned form. ProofText writes the proof line of a search listing.
 */
#include "tools/TableText.h"

#include <algorithm>

std::string AlignedTable(const std::vector<std::string>& header, const TableRows& rows) {
    std::vector<std::size_t> widths;
    for (const std::string& name : header) widths.push_back(name.size());
    // Widths start from the header names and grow to the longest cell in each column.
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < widths.size(); ++c)
            text += std::string(widths[c] - cells[c].size() + (c == 0 ? 0 : 2), ' ') + cells[c];
        return text + "\n";
    };
    std::string out = line(header);
    for (const auto& row : rows) out += line(row);
    return out;
}

std::string CsvTable(const std::vector<std::string>& header, const TableRows& rows) {
    std::string out;
    for (const auto* row : {&header}) {
        for (std::size_t c = 0; c < row->size(); ++c) out += (c == 0 ? "" : ",") + (*row)[c];
        out += "\n";
    }
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) out += (c == 0 ? "" : ",") + row[c];
        out += "\n";
    }
    return out;
}

std::string SearchTable(bool csv, const std::string& heading, const std::vector<std::string>& header,
                        const TableRows& rows) {
    if (csv) return CsvTable(header, rows);
    return (heading.empty() ? "" : heading + "\n\n") + AlignedTable(header, rows);
}

std::string ProofText(bool proven, std::uint64_t evaluations) {
    return std::string("proven ") + (proven ? "true" : "false") + ", " +
           std::to_string(evaluations) + " evaluations";
}
