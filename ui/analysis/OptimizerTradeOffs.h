#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/optimizer/BuildOptimizer.h"
#include "ui/analysis/OptimizerRun.h"
#include "ui/analysis/ShopItems.h"

class QChart;
class QChartView;
class QComboBox;
class QLineEdit;
class QScatterSeries;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QValueAxis;
class QWidget;

// The optimizer tab's further questions beside "the best inventory": limits
// on other figures and the best few; or instead the frontier of two
// figures, what more gold buys, a buying order. Two parts for the page to
// place: a row of inputs and the answer's view (the ranked list, a scatter
// plot of the frontier, a step plot of the curve, the purchase plan). A
// click on a ranked row, a frontier point or a plan step picks that
// inventory, which the page shows beside the current build and can apply.
class OptimizerTradeOffs : public QObject {
public:
    using Pick = std::function<void(const RankedInventory&)>;

    OptimizerTradeOffs(std::vector<ShopItem> items, Pick pick, QWidget* parent);

    QWidget* inputs() const { return m_inputs; }
    QWidget* view() const;

    // Adds the limits and the count to the request and returns what to
    // search; nullopt with the fault in the window's words.
    std::optional<SearchKind> complete(OptimizerRequest& request, QString& fault) const;
    // The finished run's answer in its view; the first inventory picked.
    void showAnswer(const OptimizerRun& run);
    void clearAnswer();

    // What the inputs do, as a user sets them.
    void chooseMode(SearchKind::Mode mode);
    void setLimits(const QString& atLeast, const QString& atMost);
    void setCount(int count);
    void setAmounts(const QString& amounts);
    void chooseAxes(Figure x, Figure y);
    // A click on the n-th point, row or step of the answer shown.
    void pickEntry(int n);
    // What the answer shows: its entries in order.
    const std::vector<RankedInventory>& entries() const { return m_entries; }

private:
    void buildInputs(QWidget* parent);
    void buildViews(QWidget* parent);
    void showModeInputs();
    QString itemNames(const InventorySlots& inventory) const;
    void showRanked(const std::vector<RankedInventory>& ranked);
    void showFrontier(const FrontierResult& frontier, Figure x, Figure y);
    void showCurve(const CurveResult& curve);
    void showPlan(const std::vector<PlanStep>& plan);
    void markPicked(int n);

    std::vector<ShopItem> m_items;
    Pick m_pick;
    QWidget* m_inputs;
    QComboBox* m_mode;
    QLineEdit* m_atLeast;
    QLineEdit* m_atMost;
    QSpinBox* m_count;
    QComboBox* m_x;
    QComboBox* m_y;
    QLineEdit* m_budgets;      // the curve's
    QLineEdit* m_checkpoints;  // the plan's
    // By mode: the inputs only it reads, with their labels.
    std::array<std::vector<QWidget*>, 4> m_modeInputs;

    QStackedWidget* m_views;
    QTableWidget* m_ranked;
    QChartView* m_frontierView;
    QChart* m_frontierChart;
    QScatterSeries* m_frontierPoints;
    QScatterSeries* m_pickedPoint;
    QValueAxis* m_frontierX;
    QValueAxis* m_frontierY;
    QChartView* m_curveView;
    QChart* m_curveChart;
    QValueAxis* m_curveBudgets;
    QValueAxis* m_curveValues;
    QTableWidget* m_plan;

    std::vector<RankedInventory> m_entries;  // of the answer shown, in order
    std::vector<QPointF> m_points;           // the frontier's, by entry
};
