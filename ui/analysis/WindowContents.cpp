/*
 * Reads a window back into plain strings and numbers, as a user would see it. ReadWindowContents
 * takes the title and geometry, then finds the first tab widget. For each of its pages it collects
 * every label's text, the label and buddy pairs (readFields), each table and tree view (readView
 * and readRows) and each chart (readPlot). Rows keep the model's order, and a tree is walked depth
 * first with a growing indent.
 */
#include "ui/analysis/WindowContents.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include "ui/platform/DisplayText.h"

namespace {

// The rows under `parent` in the order the view shows them; in a tree each
// group's rows follow it, their first cell indented by a wide space.
void readRows(const QAbstractItemModel& model, const QModelIndex& parent, bool tree,
              const std::string& indent, TableContents& table) {
    // An invalid parent gives the model's top-level rows.
    for (int r = 0; r < model.rowCount(parent); ++r) {
        std::vector<std::string>& row = table.cells.emplace_back();
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex cell = model.index(r, c, parent);
            // Only the first column carries the indent, so a grandchild's first cell begins with
            // two wide spaces.
            std::string text = (c == 0 ? indent : "") + ToStd(cell.data().toString());
            // Cells without a tick box return an invalid variant for this role and get no prefix.
            if (const QVariant tick = cell.data(Qt::CheckStateRole); tick.isValid())
                text = (tick.value<Qt::CheckState>() == Qt::Checked ? "[x] " : "[ ] ") + text;
            row.push_back(std::move(text));
        }
        // The children are read right after their row is added, so they follow it. A table view
        // passes false and only its top level is read.
        if (tree) readRows(model, model.index(r, 0, parent), tree, indent + "　", table);
    }
}

TableContents readView(const QAbstractItemView& view) {
    TableContents table;
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) return table;
    // The headers come from the model, so a column the view hides is still listed.
    for (int c = 0; c < model->columnCount(); ++c)
        table.header.push_back(ToStd(model->headerData(c, Qt::Horizontal).toString()));
    readRows(*model, {}, qobject_cast<const QTreeView*>(&view) != nullptr, "", table);
    return table;
}

// What an input shows: the text in it, the choice or the bar's figure.
std::string shownValue(const QWidget& input) {
    // Any widget of another type gives an empty value.
    if (const auto* box = qobject_cast<const QComboBox*>(&input)) return ToStd(box->currentText());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&input))
        return ToStd(spin->text());
    if (const auto* line = qobject_cast<const QLineEdit*>(&input)) return ToStd(line->text());
    if (const auto* bar = qobject_cast<const QProgressBar*>(&input)) return ToStd(bar->text());
    return {};
}

std::vector<FieldContents> readFields(const QWidget& page) {
    std::vector<FieldContents> fields;
    for (const QLabel* label : page.findChildren<const QLabel*>()) {
        const QWidget* input = label->buddy();
        // isHidden reflects only the widget's own hide, not a hidden parent's.
        if (input == nullptr || label->isHidden() || input->isHidden()) continue;
        fields.push_back({ToStd(label->text()), shownValue(*input)});
    }
    return fields;
}

PlotContents readPlot(const QChartView& view) {
    PlotContents plot;
    const QChart* chart = view.chart();
    plot.title = ToStd(chart->title());
    for (const QAbstractSeries* series : chart->series()) {
        SeriesContents& read = plot.series.emplace_back();
        read.name = ToStd(series->name());
        // A series that is not an XY series keeps its name and no points.
        if (const auto* xy = qobject_cast<const QXYSeries*>(series)) {
            for (const QPointF& p : xy->points()) read.points.emplace_back(p.x(), p.y());
        }
    }
    return plot;
}

}  // namespace

WindowContents ReadWindowContents(const QWidget& window) {
    WindowContents contents;
    contents.title = ToStd(window.windowTitle());
    // geometry() is the client area, without the frame.
    const QRect at = window.geometry();
    // The layout's own minimum, which the window enforces once laid out.
    const QSize smallest = window.minimumSize().expandedTo(window.minimumSizeHint());
    contents.geometry = {at.x(),      at.y(),           at.width(),
                         at.height(), smallest.width(), smallest.height()};
    const auto* tabs = window.findChild<const QTabWidget*>();
    // Without a tab widget, only the title and geometry are filled.
    if (tabs == nullptr) return contents;
    for (int t = 0; t < tabs->count(); ++t) {
        TabContents& tab = contents.tabs.emplace_back();
        tab.title = ToStd(tabs->tabText(t));
        tab.inFront = t == tabs->currentIndex();
        const QWidget* page = tabs->widget(t);
        // Every label is listed here, including hidden ones and those that also name a field.
        for (const QLabel* label : page->findChildren<const QLabel*>())
            tab.texts.push_back(ToStd(label->text()));
        tab.fields = readFields(*page);
        // All table views come before all tree views, whatever their places on the page.
        for (const QTableView* view : page->findChildren<const QTableView*>())
            tab.tables.push_back(readView(*view));
        for (const QTreeView* view : page->findChildren<const QTreeView*>())
            tab.tables.push_back(readView(*view));
        for (const QChartView* view : page->findChildren<const QChartView*>())
            tab.plots.push_back(readPlot(*view));
    }
    return contents;
}
