#pragma once

#include <QLineF>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/FigureView.h"
#include "ui/analysis/PlotScale.h"

class FigureTableModel;

class QCheckBox;
class QGraphicsLineItem;
class QChart;
class QChartView;
class QLineSeries;
class QTableView;
class QValueAxis;

// 成长: the build's figures at every level, 1 … 25 down and the figures
// across, the current level's row marked; below, a plot of the ticked figures
// against the level, figures far smaller than the others on a second axis;
// the table keeps the current level in view. Ctrl+C copies the table as CSV;
// a button saves the plot.
class GrowthPage : public AnalysisPage {
public:
    explicit GrowthPage(QWidget* parent = nullptr);

    QString title() const override;
    void showBuild(const Build& build) override;

    // The table as comma-separated values, as Ctrl+C puts it on the
    // clipboard.
    std::string tableCsv() const;
    void copyTable() const;
    // Writes the plot as a PNG picture, atomically: the file appears whole or
    // not at all. A failure is shown to the user in a box; returns success.
    bool savePlot(const QString& path) const;
    // Ticks or clears the box of a figure (by its column header) in the plot.
    void setPlotted(const std::string& header, bool plotted);
    // Where the plot marks the current level, in the chart's coordinates.
    QLineF levelMarker() const;

private:
    void askAndSavePlot();
    void placeLevelMarker();
    // The plot shows the series of the ticked figures.
    void showTickedSeries();
    // The plotted series follow the table.
    void redrawPlot();
    struct ValueAxis {
        QValueAxis* axis = nullptr;
        std::optional<ValueScale> scale;  // once set
    };
    // A value axis covers its figures from low to high, on round numbers; it
    // stays as it is while they fill most of it.
    void setValueSpan(ValueAxis& axis, std::pair<double, double> span);
    // Moves the series onto the axis (the second one joins the chart).
    void onAxis(QLineSeries& series, ValueAxis& axis);

    FigureTableModel* m_table;
    QTableView* m_view;
    std::vector<QCheckBox*> m_ticks;     // per figure column, in column order
    std::vector<QLineSeries*> m_series;  // per figure column, plotted or not
    QChart* m_chart;
    QValueAxis* m_levels;
    ValueAxis m_values;       // on the left, for the largest figures
    ValueAxis m_smallValues;  // on the right, for figures far smaller, while there are any
    QChartView* m_chartView;
    QGraphicsLineItem* m_levelMarker;
    bool m_rowsShown = false;
    FittedTexts m_fitted;  // the columns' longest texts when last fitted
    Build m_shown;
};
