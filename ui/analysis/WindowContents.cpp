#include "ui/analysis/WindowContents.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableView>

#include "ui/platform/DisplayText.h"

namespace {

TableContents readView(const QTableView& view) {
    TableContents table;
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) return table;
    for (int c = 0; c < model->columnCount(); ++c)
        table.header.push_back(ToStd(model->headerData(c, Qt::Horizontal).toString()));
    for (int r = 0; r < model->rowCount(); ++r) {
        std::vector<std::string>& row = table.cells.emplace_back();
        for (int c = 0; c < model->columnCount(); ++c)
            row.push_back(ToStd(model->index(r, c).data().toString()));
    }
    return table;
}

PlotContents readPlot(const QChartView& view) {
    PlotContents plot;
    const QChart* chart = view.chart();
    plot.title = ToStd(chart->title());
    for (const QAbstractSeries* series : chart->series()) {
        SeriesContents& read = plot.series.emplace_back();
        read.name = ToStd(series->name());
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
    const auto* tabs = window.findChild<const QTabWidget*>();
    if (tabs == nullptr) return contents;
    for (int t = 0; t < tabs->count(); ++t) {
        TabContents& tab = contents.tabs.emplace_back();
        tab.title = ToStd(tabs->tabText(t));
        tab.inFront = t == tabs->currentIndex();
        const QWidget* page = tabs->widget(t);
        for (const QLabel* label : page->findChildren<const QLabel*>())
            tab.texts.push_back(ToStd(label->text()));
        for (const QTableView* view : page->findChildren<const QTableView*>())
            tab.tables.push_back(readView(*view));
        for (const QChartView* view : page->findChildren<const QChartView*>())
            tab.plots.push_back(readPlot(*view));
    }
    return contents;
}
