#pragma once

class QTableView;

// The look every table of figures in the analysis window shares: no row
// numbers, compact rows, whole rows selected, nothing editable, each text
// laid out once.
void SetUpFigureView(QTableView& view);
// Widths to fit the cells shown now, with room to breathe. Measuring every
// cell costs; call it once the first rows are in, not on every change.
void FitColumns(QTableView& view);
