#pragma once

class QTableView;

// The look every table of figures in the analysis window shares: no row
// numbers, compact rows, whole rows selected, nothing editable, each text
// laid out once.
void SetUpFigureView(QTableView& view);
// Rows sorted by a click on a column's title, in the model's order until
// then.
void SetUpSorting(QTableView& view);
// Widths to fit the cells shown now, with room to breathe. Measuring every
// cell costs; call it once the first rows are in, not on every change.
void FitColumns(QTableView& view);
