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

void SetUpSorting(QTableView& view) {
    view.setSortingEnabled(true);
    view.sortByColumn(-1, Qt::AscendingOrder);  // the rows' own order until a title's click
    // The titles are measured without the sort arrow (FitColumns), so the
    // column sorted by widens to keep its title whole beside the arrow.
    QHeaderView* header = view.horizontalHeader();
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, &view, [header](int column) {
        if (column >= 0 && header->sectionSize(column) < header->sectionSizeHint(column))
            header->resizeSection(column, header->sectionSizeHint(column));
    });
}

void FitColumns(QTableView& view) {
    QHeaderView& header = *view.horizontalHeader();
    // Room for a sort arrow beside every title would make many narrow
    // columns wider than the window; only the sorted column needs it.
    const bool arrows = header.isSortIndicatorShown();
    header.setSortIndicatorShown(false);
    view.resizeColumnsToContents();
    header.setSortIndicatorShown(arrows);
    for (int column = 0; column < header.count(); ++column)
        header.resizeSection(column, header.sectionSize(column) + kColumnPadding);
}
