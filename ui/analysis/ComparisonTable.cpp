/*
 * A read-only four-column table. CompareFigures turns the two evaluations into one FigureChange
 * per row, and showFigures sizes the table to that count and replaces every cell, colouring only
 * the difference column.
 */
#include "ui/analysis/ComparisonTable.h"

#include <QHeaderView>

#include "model/builds/FigureComparison.h"
#include "ui/platform/DisplayText.h"

namespace {

// kColumns follows the real columns, so its value is the column count.
enum Column { kFigure, kBefore, kAfter, kDifference, kColumns };

QTableWidgetItem* cell(const std::string& text, Qt::Alignment alignment) {
    // The statistics area pads a bonus to a fixed width ("6+ 6.3"); side by
    // side in a column the blank only looks stray.
    auto* item =
        new QTableWidgetItem(ToQString(text).replace(QStringLiteral("+ "), QStringLiteral("+")));
    // Every cell is centred vertically in addition to the given horizontal alignment.
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

ComparisonTable::ComparisonTable(const QString& before, const QString& after, QWidget* parent)
    : QTableWidget(parent) {
    setColumnCount(kColumns);
    setHorizontalHeaderLabels({QStringLiteral("项目"), before, after, QStringLiteral("变化")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void ComparisonTable::showFigures(const std::optional<Evaluation>& before,
                                  const std::optional<Evaluation>& after) {
    const std::vector<FigureChange> changes = CompareFigures(before, after);
    // Resizing drops the surplus rows of an earlier, longer comparison. The remaining rows each
    // get new items.
    setRowCount(static_cast<int>(changes.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const FigureChange& change = changes[static_cast<std::size_t>(row)];
        setItem(row, kFigure, cell(change.header, Qt::AlignLeft));
        setItem(row, kBefore, cell(change.before.text, Qt::AlignRight));
        setItem(row, kAfter, cell(change.after.text, Qt::AlignRight));
        QTableWidgetItem* difference = cell(change.difference, Qt::AlignRight);
        // Change::None keeps the default text colour.
        if (change.change != Change::None)
            difference->setForeground(change.change == Change::Better ? kBetter : kWorse);
        setItem(row, kDifference, difference);
    }
}
