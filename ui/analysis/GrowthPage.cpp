#include "ui/analysis/GrowthPage.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include "data/NumberFormat.h"
#include "model/OpenedRecords.h"
#include "model/PlatformService.h"
#include "model/analysis/Growth.h"
#include "ui/analysis/FigureTableModel.h"
#include "ui/analysis/FigureView.h"
#include "ui/platform/DisplayText.h"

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
constexpr int kTicksPerRow = 8;
constexpr int kLevelTicks = 13;  // every other level: 1, 3, … 25
constexpr int kPlotMinimumHeight = 280;
constexpr double kWholeNumbersFrom = 10;  // a value axis spanning this shows no decimals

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

    auto* ticks = new QGridLayout;
    ticks->addWidget(new QLabel(QString::fromUtf8(kPlotLabel), this), 0, 0);
    for (std::size_t c = 0; c < kFigureColumns.size(); ++c) {
        auto* tick = new QCheckBox(QString::fromUtf8(kFigureColumns[c].header), this);
        for (const char* plotted : kFirstPlotted)
            if (std::string_view(plotted) == kFigureColumns[c].header) tick->setChecked(true);
        connect(tick, &QCheckBox::toggled, this, [this] { redrawPlot(); });
        const int n = static_cast<int>(c);
        ticks->addWidget(tick, n / kTicksPerRow, 1 + n % kTicksPerRow);
        m_ticks.push_back(tick);
    }

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_levels = new QValueAxis;
    m_levels->setTitleText(QString::fromUtf8(kLevelHeader));
    m_levels->setRange(GameLimits::kMinLevel, GameLimits::kMaxLevel);
    m_levels->setTickCount(kLevelTicks);
    m_levels->setLabelFormat("%d");
    m_values = new QValueAxis;
    m_chart->addAxis(m_levels, Qt::AlignBottom);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(kPlotMinimumHeight);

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
    m_table->setMarkedRow(build.level - GameLimits::kMinLevel);
    if (!m_rowsShown) FitColumns(*m_view);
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

void GrowthPage::redrawPlot() {
    m_chart->removeAllSeries();

    const std::vector<FigureRow>& rows = m_table->rows();
    bool any = false;
    double low = 0, high = 0;
    for (std::size_t t = 0; t < m_ticks.size(); ++t) {
        if (!m_ticks[t]->isChecked()) continue;
        const std::size_t column = t + 1;  // after the level
        auto* series = new QLineSeries;
        series->setName(m_ticks[t]->text());
        // Undefined figures leave their level out.
        for (const FigureRow& row : rows) {
            const std::optional<double>& y = row[column].value;
            if (!y) continue;
            series->append(*row.front().value, *y);
            low = any ? std::min(low, *y) : *y;
            high = any ? std::max(high, *y) : *y;
            any = true;
        }
        m_chart->addSeries(series);
        series->attachAxis(m_levels);
        series->attachAxis(m_values);
    }
    if (!any) high = 1;
    if (high == low) high = low + 1;
    m_values->setRange(low, high);
    m_values->applyNiceNumbers();
    // Whole numbers unless the figures are small (intervals, regeneration).
    m_values->setLabelFormat(m_values->max() - m_values->min() >= kWholeNumbersFrom ? "%.0f"
                                                                                    : "%.2f");
}

bool GrowthPage::savePlot(const QString& path) const {
    QSaveFile file(path);
    const QPixmap picture = m_chartView->grab();
    if (file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit()) return true;
    file.cancelWriting();
    Platform().showMessage(kSaveFailed + ToStd(path) + "\r" + ToStd(file.errorString()));
    return false;
}

void GrowthPage::askAndSavePlot() {
    const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8(kSaveTitle),
                                                      QString(), QString::fromUtf8(kSaveFilter));
    if (!path.isEmpty()) savePlot(path);
}
