#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/BuildChanges.h"
#include "model/GameLimits.h"
#include "model/optimizer/BuildOptimizer.h"
#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/FigureView.h"
#include "ui/analysis/ShopItems.h"

class FigureTableModel;
class OptimizerRun;
class OptimizerTradeOffs;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class TForm1;

// 配装优化: the best items for a budget and a goal for the main window's
// hero, level and extras, found and proven by the optimizer on a worker
// thread, shown beside the current build figure by figure, and applied to
// the main window by the clicks a user would make, as one undo step.
//
// While a search runs, a change of the hero, the level or an extra cancels
// it: its answer would be for another build. A change of the items alone
// lets it run (the items are what it replaces). A result whose hero, level
// or extras the main window no longer shows is marked out of date and
// cannot be applied.
class OptimizerPage : public AnalysisPage {
public:
    explicit OptimizerPage(TForm1& mainWindow, QWidget* parent = nullptr);
    ~OptimizerPage() override;

    QString title() const override;
    void showBuild(const Build& build) override;
    bool busy() const override;

    // What the inputs and buttons do, as a user sets and presses them.
    // The goal: a figure's name ("dps", "ehp", …) or a weighted sum such as
    // "dps=1,ehp=0.05", as vexlo-cli optimize takes it, or with the
    // figures' Chinese names ("每秒伤害=1，有效生命=0.05"). A wrong weighted
    // goal is marked as it is typed, the reason in its tip and the state
    // line; a result found before the goal changed cannot be applied.
    void chooseGoal(const std::string& goal);
    void setBudget(int gold);
    void setFreeSlots(int slots);        // 0: every slot the kept items leave
    void keepSlot(int slot, bool kept);  // slot 0 … 5 of the current build
    void excludeItem(std::int32_t sn, bool excluded);
    void start();
    void cancel();
    void apply();

    // Limits, the best few, the frontier, the curve and the plan.
    OptimizerTradeOffs& tradeOffs() { return *m_tradeOffs; }

    // The last search's result, when it ended with one.
    const std::optional<OptimizerResult>& result() const { return m_result; }
    // The text of the state line ("完成：已证明最优", "已取消", …).
    const QString& status() const { return m_status; }
    bool canApply() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Widgets;
    void buildWidgets();
    void arrangeOutcome(bool narrow);
    void followBuild(const Build& build);
    void goalChanged();
    std::optional<OptimizerRequest> request();
    void searchEnded();
    void showProgress();
    void showOutcome();
    void showKeptSlots();
    // An inventory picked from the answer, in the result's place.
    void showPicked(const RankedInventory& picked);
    void setStatus(const QString& status);
    std::string itemName(std::int32_t sn) const;
    // The build the result makes of the searched hero, level and extras.
    Build resultBuild() const;
    bool resultOutOfDate() const;

    TForm1& m_mainWindow;
    std::vector<ShopItem> m_shopItems;
    Build m_current;              // the main window's build, always
    Build m_shown;                // the build the page shows
    bool m_budgetChosen = false;  // by the user; until then it follows the items' price
    std::array<bool, GameLimits::kInventorySlots> m_kept{};
    FittedTexts m_itemsFitted;  // the result's columns, fitted to its names

    std::unique_ptr<OptimizerRun> m_run;
    Build m_searched;        // hero, level and extras of the last search
    QString m_cancelReason;  // set when the running search is asked to stop
    std::optional<OptimizerResult> m_result;
    bool m_goalChanged = false;  // since the result's search started
    QString m_status;

    std::unique_ptr<Widgets> m_widgets;
    OptimizerTradeOffs* m_tradeOffs = nullptr;
    BuildSubscription m_changes;
};
