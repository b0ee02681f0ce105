#include "ui/analysis/FigureView.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "ui/analysis/FigureDelegate.h"
#include "ui/analysis/FigureTableModel.h"

namespace {

constexpr int kColumnPadding = 8;  // pixels beside the widest cell

// The sorted column keeps its title whole beside the sort arrow.
void makeRoomForTheArrow(QHeaderView& header) {
    const int column = header.sortIndicatorSection();
    if (!header.isSortIndicatorShown() || column < 0 || column >= header.count()) return;
    if (header.sectionSize(column) < header.sectionSizeHint(column))
        header.resizeSection(column, header.sectionSizeHint(column));
}

FittedTexts longestTexts(const FigureTableModel& table) {
    FittedTexts longest(table.header().size(), 0);
    for (const FigureRow& row : table.rows())
        for (std::size_t c = 0; c < row.size() && c < longest.size(); ++c)
            longest[c] = std::max(longest[c], row[c].text.size());
    return longest;
}

void fitColumns(QTableView& view) {
    QHeaderView& header = *view.horizontalHeader();
    // Room for a sort arrow beside every title would make many narrow
    // columns wider than the window; only the sorted column needs it.
    const bool arrows = header.isSortIndicatorShown();
    header.setSortIndicatorShown(false);
    view.resizeColumnsToContents();
    header.setSortIndicatorShown(arrows);
    for (int column = 0; column < header.count(); ++column)
        header.resizeSection(column, header.sectionSize(column) + kColumnPadding);
    makeRoomForTheArrow(header);
}

}  // namespace

void SetUpFigureView(QTableView& view) {
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + kTableRowPadding);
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
    QHeaderView* header = view.horizontalHeader();
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, &view,
                     [header] { makeRoomForTheArrow(*header); });
}

void KeepColumnsFitted(QTableView& view, const FigureTableModel& table, FittedTexts& fitted) {
    FittedTexts longest = longestTexts(table);
    bool grown = fitted.size() != longest.size();
    for (std::size_t c = 0; !grown && c < longest.size(); ++c) grown = longest[c] > fitted[c];
    if (!grown) return;
    fitColumns(view);
    fitted = std::move(longest);
}
