/*
 * Builds the mode-specific part of the optimizer page. It has a row of inputs (the mode, lower and
 * upper figure limits, and each mode's count, axes or gold amounts) and a stacked view that shows
 * a finished run as a ranked table, a frontier scatter chart, a step curve or a plan table. Before
 * a run, complete reads the inputs into the request and a SearchKind. Afterwards, showAnswer draws
 * the run's answer and keeps one entry per row or point in m_entries. A click on a row or a
 * frontier point hands that entry to the pick callback. The mode list's index, the Mode value and
 * the stacked page are the same number throughout.
 */
#include "ui/analysis/OptimizerTradeOffs.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <cmath>

#include "data/NumberFormat.h"
#include "model/analysis/Figures.h"
#include "model/optimizer/GoldAmounts.h"
#include "ui/analysis/FigureChoices.h"
#include "ui/analysis/OptimizerRefusals.h"
#include "ui/platform/DisplayText.h"

namespace {

using Mode = SearchKind::Mode;

// The modes in the order the list shows them; the keyboard reaches the
// list with Alt+M and moves through it with the arrows.
constexpr const char* kModeLabels[] = {"最优配装", "双目标前沿", "预算曲线", "购买计划"};
const char* const kModeLabel = "模式(&M)：";
const char* const kAtLeastLabel = "至少：";
const char* const kAtMostLabel = "至多：";
const char* const kLimitsHint = "名称=数值，以逗号分隔，如 hp=1500,armor=8；名称与目标相同";
const char* const kCountLabel = "名次数：";
const char* const kXLabel = "横轴：";
const char* const kYLabel = "纵轴：";
const char* const kBudgetsLabel = "预算：";
// In the start:stop:step form the amounts hint describes.
const char* const kFirstBudgets = "0:20000:500";
const char* const kCheckpointsLabel = "检查点：";
const char* const kFirstCheckpoints = "1000,2500,4500,7000";
const char* const kAmountsHint = "起:止:步长，或以逗号分隔的金额";
const char* const kBadAmounts = "金额应为“起:止:步长”或以逗号分隔的递增金额：";
const char* const kBadLimit = "限制无法识别：";
const char* const kRankedHeader[] = {"名次", "目标值", "总价", "物品"};
const char* const kPlanHeader[] = {"金额", "购买", "目标值", "总价"};
const char* const kBudgetAxis = "预算（金）";
const char* const kGoalAxis = "目标值";
// A plan step that buys nothing shows the same text as a missing goal value.
const char* const kNothingBought = kUndefinedText;

// Marker sizes in pixels; the picked marker is larger, so it shows around the frontier point it
// marks.
constexpr int kFrontierMarker = 9;
constexpr int kPickedMarker = 15;
constexpr int kViewMinimumHeight = 220;

QString words(const char* text) {
    return QString::fromUtf8(text);
}

// Mode's order is the list's, the stack's and m_modeInputs' order, so the cast indexes all of
// them.
int modeIndex(Mode mode) {
    return static_cast<int>(mode);
}

// One column per header name; rows are read-only and selected whole, one at a time, since a click
// only picks an entry.
QTableWidget* listTable(const auto& names, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(std::size(names)), parent);
    QStringList labels;
    for (const char* name : names) labels << words(name);
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void setRow(QTableWidget& table, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) table.setItem(row, c, new QTableWidgetItem(cells[c]));
}

// A missing value shows the undefined text rather than a number.
QString valueText(const std::optional<long double>& value) {
    return value ? ToQString(NumberFormat::fixed(*value, 1, 2)) : ToQString(kUndefinedText);
}

// "hp=1500,armor=8": every limit in one direction.
std::vector<FigureLimit> limitsOf(const QString& text, bool atLeast) {
    // Empty parts are skipped and each part is trimmed, so "hp=1500, ,armor=8" gives two limits; a
    // part ParseFigureLimit rejects throws out to complete.
    std::vector<FigureLimit> limits;
    for (const QString& part : text.split(',', Qt::SkipEmptyParts))
        limits.push_back(ParseFigureLimit(ToStd(part.trimmed()), atLeast));
    return limits;
}

QComboBox* figureList(QWidget* parent, Figure chosen) {
    // Each entry carries its Figure as int data for figureOf to read back; if the chosen figure is
    // not among the choices, the first entry stays current.
    auto* list = new QComboBox(parent);
    for (const FigureChoice& choice : kFigureChoices) {
        list->addItem(words(choice.label), static_cast<int>(choice.figure));
        if (choice.figure == chosen) list->setCurrentIndex(list->count() - 1);
    }
    return list;
}

Figure figureOf(const QComboBox& list) {
    return static_cast<Figure>(list.currentData().toInt());
}

QString figureLabel(Figure figure) {
    for (const FigureChoice& choice : kFigureChoices)
        if (choice.figure == figure) return words(choice.label);
    // An unknown figure leaves the axis untitled.
    return {};
}

QValueAxis* addAxis(QChart& chart, Qt::Alignment side, const QString& title = {}) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    chart.addAxis(axis, side);
    return axis;
}

// Room around the points, so that none sits on the frame.
void fitAxis(QValueAxis& axis, double low, double high) {
    // The padding is 6% of the span, so 100…200 becomes 94…206. A single value gets at least 1 on
    // each side: 50 alone becomes 47…53 and 0 becomes -1…1.
    const double room = high > low ? (high - low) * 0.06 : std::max(1.0, std::fabs(low) * 0.06);
    axis.setRange(low - room, high + room);
    // This may widen the range further so that the ticks fall on round values.
    axis.applyNiceNumbers();
}

QChart* plainChart() {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

}  // namespace

OptimizerTradeOffs::OptimizerTradeOffs(std::vector<ShopItem> items, Pick pick, QWidget* parent)
    : QObject(parent), m_items(std::move(items)), m_pick(std::move(pick)) {
    // buildViews has to come before showModeInputs, which turns m_views.
    buildInputs(parent);
    buildViews(parent);
    showModeInputs();
}

QWidget* OptimizerTradeOffs::view() const {
    return m_views;
}

void OptimizerTradeOffs::buildInputs(QWidget* parent) {
    m_inputs = new QWidget(parent);
    auto* row = new QHBoxLayout(m_inputs);
    row->setContentsMargins(0, 0, 0, 0);
    const auto labelled = [&](const char* text, QWidget* input) {
        auto* label = new QLabel(words(text), m_inputs);
        label->setBuddy(input);
        row->addWidget(label);
        row->addWidget(input);
        row->addSpacing(12);
        return std::vector<QWidget*>{label, input};
    };
    // The connection comes after the items are added, so filling the list does not call
    // showModeInputs before m_views exists.
    m_mode = new QComboBox(m_inputs);
    for (const char* label : kModeLabels) m_mode->addItem(words(label));
    labelled(kModeLabel, m_mode);
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] { showModeInputs(); });

    m_atLeast = new QLineEdit(m_inputs);
    m_atMost = new QLineEdit(m_inputs);
    // The limit fields belong to no m_modeInputs group, so they stay visible in every mode.
    for (QLineEdit* limits : {m_atLeast, m_atMost}) limits->setToolTip(words(kLimitsHint));
    labelled(kAtLeastLabel, m_atLeast);
    labelled(kAtMostLabel, m_atMost);

    m_count = new QSpinBox(m_inputs);
    // The same upper bound RefusalText quotes for a count out of range.
    m_count->setRange(1, kMostRanked);
    m_modeInputs[modeIndex(Mode::Best)] = labelled(kCountLabel, m_count);

    m_x = figureList(m_inputs, Figure::kDps);
    m_y = figureList(m_inputs, Figure::kEhp);
    m_modeInputs[modeIndex(Mode::Frontier)] = labelled(kXLabel, m_x);
    // The frontier's group holds both figure lists and their labels, so all four hide together.
    for (QWidget* w : labelled(kYLabel, m_y)) m_modeInputs[modeIndex(Mode::Frontier)].push_back(w);

    m_budgets = new QLineEdit(words(kFirstBudgets), m_inputs);
    m_checkpoints = new QLineEdit(words(kFirstCheckpoints), m_inputs);
    for (QLineEdit* amounts : {m_budgets, m_checkpoints}) amounts->setToolTip(words(kAmountsHint));
    m_modeInputs[modeIndex(Mode::Curve)] = labelled(kBudgetsLabel, m_budgets);
    m_modeInputs[modeIndex(Mode::Plan)] = labelled(kCheckpointsLabel, m_checkpoints);
    // The stretch keeps the inputs packed to the left in a wide row.
    row->addStretch();
}

void OptimizerTradeOffs::buildViews(QWidget* parent) {
    // Pages are added below in Mode order, because showModeInputs and showAnswer turn the stack by
    // mode index.
    m_views = new QStackedWidget(parent);
    m_views->setMinimumHeight(kViewMinimumHeight);

    m_ranked = listTable(kRankedHeader, m_views);
    m_plan = listTable(kPlanHeader, m_views);
    for (QTableWidget* table : {m_ranked, m_plan}) {
        // The clicked row is the entry index, since each table is filled in m_entries' order.
        connect(table, &QTableWidget::cellClicked, this, [this](int row) { pickEntry(row); });
    }

    m_frontierChart = plainChart();
    m_frontierPoints = new QScatterSeries(this);
    m_frontierPoints->setMarkerSize(kFrontierMarker);
    m_pickedPoint = new QScatterSeries(this);
    m_pickedPoint->setMarkerSize(kPickedMarker);
    // The pick is shown as a second series drawn over the frontier points, so marking one leaves
    // the frontier series untouched.
    m_pickedPoint->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_frontierChart->addSeries(m_frontierPoints);
    m_frontierChart->addSeries(m_pickedPoint);
    m_frontierX = addAxis(*m_frontierChart, Qt::AlignBottom);
    m_frontierY = addAxis(*m_frontierChart, Qt::AlignLeft);
    for (QScatterSeries* series : {m_frontierPoints, m_pickedPoint}) {
        series->attachAxis(m_frontierX);
        series->attachAxis(m_frontierY);
    }
    // A click picks the nearest point.
    const auto pickNearest = [this](const QPointF& at) {
        int nearest = -1;
        double best = INFINITY;
        // Only points inside the plot area can be picked. Distances are compared in pixels, so
        // both axes weigh alike whatever their units.
        const QRectF plot = m_frontierChart->plotArea();
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const QPointF p = m_frontierChart->mapToPosition(m_points[i], m_frontierPoints);
            const QPointF q = m_frontierChart->mapToPosition(at, m_frontierPoints);
            const double distance = std::hypot(p.x() - q.x(), p.y() - q.y());
            if (plot.contains(p) && distance < best) {
                best = distance;
                nearest = static_cast<int>(i);
            }
        }
        if (nearest >= 0) pickEntry(nearest);
    };
    // Both series answer clicks, so a click on the picked marker, which covers its point, still
    // picks.
    for (QScatterSeries* series : {m_frontierPoints, m_pickedPoint})
        connect(series, &QScatterSeries::clicked, this, pickNearest);
    m_frontierView = new QChartView(m_frontierChart, m_views);
    m_frontierView->setRenderHint(QPainter::Antialiasing);

    m_curveChart = plainChart();
    m_curveBudgets = addAxis(*m_curveChart, Qt::AlignBottom, words(kBudgetAxis));
    // Budgets are whole gold, so the labels show no decimals.
    m_curveBudgets->setLabelFormat("%d");
    m_curveValues = addAxis(*m_curveChart, Qt::AlignLeft, words(kGoalAxis));
    m_curveView = new QChartView(m_curveChart, m_views);
    m_curveView->setRenderHint(QPainter::Antialiasing);

    // In the order of the modes.
    for (QWidget* view : {static_cast<QWidget*>(m_ranked), static_cast<QWidget*>(m_frontierView),
                          static_cast<QWidget*>(m_curveView), static_cast<QWidget*>(m_plan)})
        m_views->addWidget(view);
}

void OptimizerTradeOffs::showModeInputs() {
    // Shows only the current mode's inputs and turns the stack to that mode's page.
    const int mode = m_mode->currentIndex();
    for (std::size_t m = 0; m < m_modeInputs.size(); ++m)
        for (QWidget* w : m_modeInputs[m]) w->setVisible(static_cast<int>(m) == mode);
    m_views->setCurrentIndex(mode);
}

std::optional<SearchKind> OptimizerTradeOffs::complete(OptimizerRequest& request,
                                                       QString& fault) const {
    try {
        // The limits replace any the request already had, at-least ones first. A GoalError from
        // either field refuses the run, with the parser's reason after kBadLimit.
        request.limits = limitsOf(m_atLeast->text(), true);
        for (const FigureLimit& limit : limitsOf(m_atMost->text(), false))
            request.limits.push_back(limit);
    } catch (const GoalError& wrong) {
        fault = words(kBadLimit) + GoalErrorText(wrong);
        return std::nullopt;
    }
    SearchKind kind;
    kind.mode = static_cast<Mode>(m_mode->currentIndex());
    // Only the best-few mode asks for more than one ranked answer.
    request.count = kind.mode == Mode::Best ? m_count->value() : 1;
    kind.x = figureOf(*m_x);
    kind.y = figureOf(*m_y);
    if (kind.mode == Mode::Curve || kind.mode == Mode::Plan) {
        const QLineEdit& amounts = kind.mode == Mode::Curve ? *m_budgets : *m_checkpoints;
        try {
            // text() returns a copy, so removing the spaces leaves the field as typed, and the
            // fault quotes it that way.
            kind.amounts = ParseGoldAmounts(ToStd(amounts.text().remove(' ')));
        } catch (const std::invalid_argument&) {
            fault = words(kBadAmounts) + amounts.text();
            return std::nullopt;
        }
    }
    return kind;
}

QString OptimizerTradeOffs::itemNames(const InventorySlots& inventory) const {
    QStringList names;
    for (std::int32_t sn : inventory) {
        // A 0 is an empty slot and is left out; an item the shop list lacks is shown by its
        // number.
        if (sn == 0) continue;
        const ShopItem* item = FindShopItem(m_items, sn);
        names << (item ? ToQString(item->name) : QString::number(sn));
    }
    return names.join(QString::fromUtf8("、"));
}

void OptimizerTradeOffs::showAnswer(const OptimizerRun& run) {
    switch (run.kind().mode) {
        case Mode::Best:
            showRanked(run.result().ranked);
            break;
        case Mode::Frontier:
            showFrontier(run.frontier(), run.kind().x, run.kind().y);
            break;
        case Mode::Curve:
            showCurve(run.curve());
            break;
        case Mode::Plan:
            showPlan(run.plan());
            break;
    }
    // The stack turns to the run's mode even if the mode list has changed since the run started.
    m_views->setCurrentIndex(modeIndex(run.kind().mode));
    // The entry the run's result stands for: a curve's and a plan's last.
    const bool last = run.kind().mode == Mode::Curve || run.kind().mode == Mode::Plan;
    // For an empty curve or plan this is markPicked(-1), which picks nothing.
    markPicked(last ? static_cast<int>(m_entries.size()) - 1 : 0);
}

void OptimizerTradeOffs::clearAnswer() {
    m_entries.clear();
    m_points.clear();
    m_ranked->setRowCount(0);
    m_plan->setRowCount(0);
    m_frontierPoints->clear();
    m_pickedPoint->clear();
    // The curve's series is made anew for each answer, so the old one is removed and deleted here;
    // the frontier's series are reused and only emptied.
    for (QAbstractSeries* series : m_curveChart->series()) {
        m_curveChart->removeSeries(series);
        delete series;
    }
}

void OptimizerTradeOffs::showRanked(const std::vector<RankedInventory>& ranked) {
    clearAnswer();
    // One entry per row, so a row's index picks its entry.
    m_entries = ranked;
    m_ranked->setRowCount(static_cast<int>(ranked.size()));
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        setRow(*m_ranked, static_cast<int>(i),
               {QString::number(i + 1), valueText(ranked[i].value),
                QString::number(ranked[i].price), itemNames(ranked[i].inventory)});
    }
    m_ranked->resizeColumnsToContents();
}

void OptimizerTradeOffs::showFrontier(const FrontierResult& frontier, Figure x, Figure y) {
    clearAnswer();
    // An empty frontier leaves no points, and the axes keep their earlier ranges and titles.
    if (frontier.points.empty()) return;
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const FrontierPoint& p : frontier.points) {
        const QPointF point(static_cast<double>(p.x), static_cast<double>(p.y));
        m_points.push_back(point);
        // m_points and m_entries grow together, so the nearest point's index is also its entry's;
        // frontier entries carry no goal value.
        m_entries.push_back({p.inventory, p.price, std::nullopt});
        m_frontierPoints->append(point);
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        bottom = std::min(bottom, point.y());
        top = std::max(top, point.y());
    }
    m_frontierX->setTitleText(figureLabel(x));
    m_frontierY->setTitleText(figureLabel(y));
    fitAxis(*m_frontierX, left, right);
    fitAxis(*m_frontierY, bottom, top);
}

void OptimizerTradeOffs::showCurve(const CurveResult& result) {
    const std::vector<CurvePoint>& curve = result.points;
    clearAnswer();
    // A step: each best value holds from its budget up to the next one.
    auto* steps = new QLineSeries;
    double bottom = INFINITY, top = -INFINITY;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Every curve point gets an entry, even one that is not drawn, so entry indices follow the
        // curve's budgets.
        m_entries.push_back(curve[i].best);
        if (!curve[i].found || !curve[i].best.value) continue;
        const double value = static_cast<double>(*curve[i].best.value);
        const double from = static_cast<double>(curve[i].budget);
        // Each value is drawn flat from its budget to the next one. Budgets 0, 500 and 1000 with
        // values 10, 20 and 25 give 0→500 at 10, 500→1000 at 20, and a single point at 1000 for
        // 25.
        const double to = i + 1 < curve.size() ? static_cast<double>(curve[i + 1].budget) : from;
        steps->append(from, value);
        steps->append(to, value);
        bottom = std::min(bottom, value);
        top = std::max(top, value);
    }
    // The series is added even when empty, so the next clearAnswer removes it.
    m_curveChart->addSeries(steps);
    steps->attachAxis(m_curveBudgets);
    steps->attachAxis(m_curveValues);
    if (steps->count() == 0) return;
    // The budget axis spans exactly the first to the last budget, without the padding fitAxis
    // gives the values.
    m_curveBudgets->setRange(static_cast<double>(curve.front().budget),
                             static_cast<double>(curve.back().budget));
    fitAxis(*m_curveValues, bottom, top);
}

void OptimizerTradeOffs::showPlan(const std::vector<PlanStep>& plan) {
    clearAnswer();
    m_plan->setRowCount(static_cast<int>(plan.size()));
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const PlanStep& step = plan[i];
        m_entries.push_back({step.best.inventory, step.best.price, step.best.value});
        InventorySlots bought{};
        // The bought items are copied into a zero-filled slot array; the unused slots stay 0 and
        // itemNames skips them.
        std::copy(step.bought.begin(), step.bought.end(), bought.begin());
        const QString boughtNames = itemNames(bought);
        setRow(*m_plan, static_cast<int>(i),
               {QString::number(step.checkpoint),
                boughtNames.isEmpty() ? words(kNothingBought) : boughtNames,
                valueText(step.best.value), QString::number(step.best.price)});
    }
    m_plan->resizeColumnsToContents();
}

void OptimizerTradeOffs::markPicked(int n) {
    m_pickedPoint->clear();
    // The marker is cleared first, so an index out of range leaves nothing marked.
    if (n < 0 || n >= static_cast<int>(m_entries.size())) return;
    // Only frontier answers have points. Only the table that was filled has the row, since
    // clearAnswer empties both.
    if (n < static_cast<int>(m_points.size()))
        m_pickedPoint->append(m_points[static_cast<std::size_t>(n)]);
    for (QTableWidget* table : {m_ranked, m_plan}) {
        if (n < table->rowCount()) table->selectRow(n);
    }
}

void OptimizerTradeOffs::pickEntry(int n) {
    if (n < 0 || n >= static_cast<int>(m_entries.size())) return;
    markPicked(n);
    // The picked entry goes to the callback given at construction.
    m_pick(m_entries[static_cast<std::size_t>(n)]);
}

void OptimizerTradeOffs::chooseMode(SearchKind::Mode mode) {
    m_mode->setCurrentIndex(modeIndex(mode));
}

void OptimizerTradeOffs::setLimits(const QString& atLeast, const QString& atMost) {
    m_atLeast->setText(atLeast);
    m_atMost->setText(atMost);
}

void OptimizerTradeOffs::setCount(int count) {
    m_count->setValue(count);
}

// In plan mode the checkpoints field takes the text; in every other mode the budgets field does.
void OptimizerTradeOffs::setAmounts(const QString& amounts) {
    (m_mode->currentIndex() == modeIndex(Mode::Plan) ? m_checkpoints : m_budgets)->setText(amounts);
}

void OptimizerTradeOffs::chooseAxes(Figure x, Figure y) {
    // Each list turns to the entry whose data is the figure.
    m_x->setCurrentIndex(m_x->findData(static_cast<int>(x)));
    m_y->setCurrentIndex(m_y->findData(static_cast<int>(y)));
}
