#pragma once

#include <cstddef>
#include <vector>

class FigureTableModel;
class QTableView;

// Pixels above and below a line of text in a table's row.
inline constexpr int kTableRowPadding = 6;

// The look every table of figures in the analysis window shares: no row
// numbers, compact rows, whole rows selected, nothing editable, each text
// laid out once.
void SetUpFigureView(QTableView& view);
// Rows sorted by a click on a column's title, in the model's order until
// then.
void SetUpSorting(QTableView& view);
// The longest text of each column, in bytes, when the columns were last
// fitted to their cells.
using FittedTexts = std::vector<std::size_t>;
// Widths to fit the cells, with room to breathe: the first time, and again
// whenever a column's longest text has grown since (a hero list with new
// items, say), so that no figure is cut short. Measuring every cell costs;
// counting its characters, as most changes need, does not.
void KeepColumnsFitted(QTableView& view, const FigureTableModel& table, FittedTexts& fitted);
