#include "ui/analysis/GrowthPage.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "data/NumberFormat.h"
#include "data/store/AtomicWrite.h"
#include "model/OpenedRecords.h"
#include "model/analysis/Growth.h"
#include "ui/analysis/FigureTableModel.h"
#include "ui/analysis/FigureView.h"
#include "ui/analysis/FlowLayout.h"
#include "ui/analysis/PlotScale.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/PlatformService.h"
#include "ui/platform/WidgetPicture.h"

namespace {

const char* const kTitle = "成长";
const char* const kLevelHeader = "等级";
const char* const kPlotLabel = "绘图：";
const char* const kCopyText = "复制表格 (Ctrl+C)";
const char* const kSaveText = "保存图像…";
const char* const kSaveTitle = "保存成长曲线";
const char* const kSaveFilter = "PNG 图像 (*.png)";
const char* const kSaveFailed = "成长曲线未能保存到\r";
// Plotted when the page first opens: two figures of one scale.
const char* const kFirstPlotted[] = {"生命", "有效生命"};
constexpr int kLevelTicks = 13;  // every other level: 1, 3, … 25
constexpr int kPlotMinimumHeight = 280;
// The axes' and grid's lines, a hair over one pixel: the raster engine steps
// a smoothed line of one pixel or less point by point, but fills a wider one
// as an outline, in runs; the grid then costs a fifth of what it did, and
// looks the same.
constexpr qreal kAxisLineWidth = 1.01;
// A figure this many times smaller than the largest plotted goes on the
// second axis.
constexpr double kSecondAxisRatio = 10;

std::vector<std::string> header() {
    std::vector<std::string> names{kLevelHeader};
    for (const FigureColumn& column : kFigureColumns) names.emplace_back(column.header);
    return names;
}

// The same hero, items and extras: the rows stay, only the marked one moves.
bool sameButLevel(const Build& a, const Build& b) {
    Build levelled = a;
    levelled.level = b.level;
    return levelled == b;
}

}  // namespace

GrowthPage::GrowthPage(QWidget* parent) : AnalysisPage(parent) {
    setObjectName("GrowthPage");
    m_table = new FigureTableModel(header(), 0, this);
    m_view = new QTableView(this);
    m_view->setModel(m_table);
    SetUpFigureView(*m_view);

    // As many to a row as the width holds.
    auto* ticks = new FlowLayout;
    ticks->addWidget(new QLabel(QString::fromUtf8(kPlotLabel), this));
    for (std::size_t c = 0; c < kFigureColumns.size(); ++c) {
        auto* tick = new QCheckBox(QString::fromUtf8(kFigureColumns[c].header), this);
        for (const char* plotted : kFirstPlotted)
            if (std::string_view(plotted) == kFigureColumns[c].header) tick->setChecked(true);
        connect(tick, &QCheckBox::toggled, this, [this] { showTickedSeries(); });
        ticks->addWidget(tick);
        m_ticks.push_back(tick);
        // Every figure's series lives as long as the page; a tick puts it into
        // the chart or takes it out, a new build only replaces its points.
        auto* series = new QLineSeries(this);
        series->setName(tick->text());
        m_series.push_back(series);
    }

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_levels = new QValueAxis;
    m_levels->setTitleText(QString::fromUtf8(kLevelHeader));
    m_levels->setRange(GameLimits::kMinLevel, GameLimits::kMaxLevel);
    m_levels->setTickCount(kLevelTicks);
    m_levels->setLabelFormat("%d");
    m_values.axis = new QValueAxis;
    m_smallValues.axis = new QValueAxis(this);  // in the chart only while a figure needs it
    m_chart->addAxis(m_levels, Qt::AlignBottom);
    m_chart->addAxis(m_values.axis, Qt::AlignLeft);
    m_chart->addAxis(m_smallValues.axis, Qt::AlignRight);
    // Only once in the chart do the axes wear its theme's pens, whose colours
    // these keep.
    for (QValueAxis* axis : {m_levels, m_values.axis, m_smallValues.axis}) {
        QPen line = axis->linePen(), grid = axis->gridLinePen();
        line.setWidthF(kAxisLineWidth);
        grid.setWidthF(kAxisLineWidth);
        axis->setLinePen(line);
        axis->setGridLinePen(grid);
    }
    m_smallValues.axis->setGridLineVisible(false);  // the left axis's grid is the grid
    m_chart->removeAxis(m_smallValues.axis);
    m_smallValues.axis->setParent(this);
    // The current level, a dashed line across the plot.
    m_levelMarker = new QGraphicsLineItem(m_chart);
    m_levelMarker->setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
    m_levelMarker->setZValue(m_chart->zValue() + 1);
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeLevelMarker(); });
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // New points touch the whole plot anyway. Clipped to the region of the
    // changed items (many rectangles), every run of the grid's smoothed lines
    // was clipped against it, which cost more than all the rest of the plot;
    // clipped to the one rectangle of the view, they are drawn straight.
    m_chartView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_chartView->setMinimumHeight(kPlotMinimumHeight);
    showTickedSeries();

    auto* copy = new QPushButton(QString::fromUtf8(kCopyText), this);
    connect(copy, &QPushButton::clicked, this, [this] { copyTable(); });
    auto* save = new QPushButton(QString::fromUtf8(kSaveText), this);
    connect(save, &QPushButton::clicked, this, [this] { askAndSavePlot(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 3);
    layout->addLayout(ticks);
    layout->addWidget(m_chartView, 2);
    layout->addLayout(buttons);

    // Active while this page is in front, wherever the focus is in the window.
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    copyKey->setContext(Qt::WindowShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { copyTable(); });
}

QString GrowthPage::title() const {
    return QString::fromUtf8(kTitle);
}

void GrowthPage::showBuild(const Build& build) {
    const bool rowsStay = m_rowsShown && sameButLevel(m_shown, build);
    m_shown = build;
    if (!rowsStay) {
        const Growth growth = EvaluateGrowth(OpenedGameRecords(), build);
        std::vector<FigureRow> rows;
        rows.reserve(growth.size());
        for (std::size_t i = 0; i < growth.size(); ++i) {
            FigureRow row = FigureCells(growth[i]);
            const int level = GameLimits::kMinLevel + static_cast<int>(i);
            row.insert(row.begin(), FigureCell{NumberFormat::decimal(level), level});
            rows.push_back(std::move(row));
        }
        m_table->setRows(std::move(rows));
    }
    const int levelRow = build.level - GameLimits::kMinLevel;
    m_table->setMarkedRow(levelRow);
    KeepColumnsFitted(*m_view, *m_table, m_fitted);
    // The table follows the level: its row stays in view.
    m_view->scrollTo(m_table->index(levelRow, 0));
    placeLevelMarker();
    m_rowsShown = true;
    if (!rowsStay) redrawPlot();
}

std::string GrowthPage::tableCsv() const {
    return TableCsv(m_table->header(), m_table->rows());
}

void GrowthPage::copyTable() const {
    QGuiApplication::clipboard()->setText(ToQString(tableCsv()));
}

void GrowthPage::setPlotted(const std::string& header, bool plotted) {
    for (QCheckBox* tick : m_ticks)
        if (ToStd(tick->text()) == header) tick->setChecked(plotted);
}

void GrowthPage::showTickedSeries() {
    // In the columns' order, whatever the order of the ticks.
    for (QAbstractSeries* series : m_chart->series()) {
        m_chart->removeSeries(series);
        series->setParent(this);
    }
    for (std::size_t figure = 0; figure < m_ticks.size(); ++figure) {
        if (!m_ticks[figure]->isChecked()) continue;
        m_chart->addSeries(m_series[figure]);
        m_series[figure]->attachAxis(m_levels);
        m_series[figure]->attachAxis(m_values.axis);
    }
    // Before the first rows there is nothing to draw, and the axis would be
    // laid out for nothing while the window opens.
    if (m_rowsShown) redrawPlot();
}

void GrowthPage::redrawPlot() {
    const std::vector<FigureRow>& rows = m_table->rows();
    struct Plotted {
        std::size_t figure;
        std::pair<double, double> span;
    };
    std::vector<Plotted> plotted;
    QList<QPointF> points;
    for (std::size_t figure = 0; figure < m_ticks.size(); ++figure) {
        if (!m_ticks[figure]->isChecked()) continue;
        const std::size_t column = figure + 1;  // after the level
        points.clear();
        std::optional<std::pair<double, double>> span;
        // Undefined figures leave their level out.
        for (const FigureRow& row : rows) {
            const std::optional<double>& y = row[column].value;
            if (!y) continue;
            points.append(QPointF(*row.front().value, *y));
            span = span ? std::pair(std::min(span->first, *y), std::max(span->second, *y))
                        : std::pair(*y, *y);
        }
        // Replacing the points keeps the series, its legend marker and the
        // chart's layout: only the line is drawn again.
        if (m_series[figure]->points() != points) m_series[figure]->replace(points);
        if (span) plotted.push_back({figure, *span});
    }

    // Figures an order of magnitude below the largest (an attack interval of
    // seconds beside hit points in thousands) get an axis of their own, on
    // the right, instead of lying flat along the bottom.
    const auto size = [](std::pair<double, double> span) {
        return std::max(std::abs(span.first), std::abs(span.second));
    };
    double largest = 0;
    for (const Plotted& p : plotted) largest = std::max(largest, size(p.span));
    std::optional<std::pair<double, double>> bigSpan, smallSpan;
    QStringList smallNames;
    for (const Plotted& p : plotted) {
        const bool small = size(p.span) * kSecondAxisRatio < largest;
        std::optional<std::pair<double, double>>& span = small ? smallSpan : bigSpan;
        span = span ? std::pair(std::min(span->first, p.span.first),
                                std::max(span->second, p.span.second))
                    : p.span;
        if (small) smallNames << m_ticks[p.figure]->text();
        onAxis(*m_series[p.figure], small ? m_smallValues : m_values);
    }
    setValueSpan(m_values, bigSpan.value_or(std::pair(0.0, 1.0)));
    const bool twoAxes = smallSpan.has_value();
    if (twoAxes != m_chart->axes(Qt::Vertical).contains(m_smallValues.axis)) {
        if (twoAxes) {
            m_chart->addAxis(m_smallValues.axis, Qt::AlignRight);
        } else {
            m_chart->removeAxis(m_smallValues.axis);  // and gives it back
            m_smallValues.axis->setParent(this);
        }
    }
    if (twoAxes) {
        m_smallValues.axis->setTitleText(smallNames.join(QStringLiteral("、")));
        setValueSpan(m_smallValues, *smallSpan);
    }
}

void GrowthPage::onAxis(QLineSeries& series, ValueAxis& axis) {
    if (series.attachedAxes().contains(axis.axis)) return;
    for (ValueAxis* other : {&m_values, &m_smallValues})
        if (other != &axis) series.detachAxis(other->axis);
    if (!m_chart->axes(Qt::Vertical).contains(axis.axis))
        m_chart->addAxis(axis.axis, Qt::AlignRight);
    series.attachAxis(axis.axis);
}

void GrowthPage::setValueSpan(ValueAxis& axis, std::pair<double, double> span) {
    const ValueScale scale = FollowScale(axis.scale, span);
    if (scale == axis.scale) return;
    axis.scale = scale;
    axis.axis->setRange(scale.low, scale.high);
    axis.axis->setTickCount(scale.ticks);
    axis.axis->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals));
    // New labels change the plot area's geometry: lay the chart out now, so
    // that it is painted once, not once before and once after.
    m_chart->layout()->activate();
}

void GrowthPage::placeLevelMarker() {
    // The level axis spans the levels from the first to the last, always.
    const QRectF area = m_chart->plotArea();
    const double share = static_cast<double>(m_shown.level - GameLimits::kMinLevel) /
                         (GameLimits::kMaxLevel - GameLimits::kMinLevel);
    const double x = area.left() + std::clamp(share, 0.0, 1.0) * area.width();
    m_levelMarker->setLine(x, area.top(), x, area.bottom());
}

QLineF GrowthPage::levelMarker() const {
    return m_levelMarker->line();
}

bool GrowthPage::savePlot(const QString& path) const {
    try {
        SaveWidgetPicture(*m_chartView, ToStd(path));
    } catch (const FileWriteError& failed) {
        Platform().showMessage(kSaveFailed + ToStd(path) + "\r" + failed.reason());
        return false;
    }
    return true;
}

void GrowthPage::askAndSavePlot() {
    const std::string path =
        Platform().askFileName(PlatformService::FileDialog::Save, kSaveTitle, kSaveFilter);
    if (!path.empty()) savePlot(ToQString(path));
}
