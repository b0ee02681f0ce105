#include "ui/analysis/FigureView.h"

#include <QHeaderView>
#include <QTableView>

#include "ui/analysis/FigureDelegate.h"

namespace {

constexpr int kRowPadding = 6;     // pixels above and below a line of text
constexpr int kColumnPadding = 8;  // pixels beside the widest cell

}  // namespace

void SetUpFigureView(QTableView& view) {
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + kRowPadding);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Alternating rows and right-aligned figures keep the columns apart;
    // ruled lines would cost more to draw than the figures.
    view.setAlternatingRowColors(true);
    view.setShowGrid(false);
    view.setWordWrap(false);
    view.setItemDelegate(new FigureDelegate(&view));
}

void FitColumns(QTableView& view) {
    view.resizeColumnsToContents();
    QHeaderView& header = *view.horizontalHeader();
    for (int column = 0; column < header.count(); ++column)
        header.resizeSection(column, header.sectionSize(column) + kColumnPadding);
}
