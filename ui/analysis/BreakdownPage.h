#pragma once

#include <QString>
#include <vector>

#include "model/analysis/Breakdown.h"
#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/ShopItems.h"

class QCheckBox;
class QStandardItemModel;
class QTreeView;

// 明细: every figure of the build as the calculation formed it, as a tree:
// one row per figure with its final value, the figures a player reads
// first and the item totals last, and under each the steps that formed it,
// items by their shop names. Numbers show as the window rounds them, the
// exact ones in the tips. Steps that change nothing (an item that adds no
// mana) and figures that stay 0 are left out unless 显示全部 is ticked.
class BreakdownPage : public AnalysisPage {
public:
    explicit BreakdownPage(QWidget* parent = nullptr);

    QString title() const override;
    void showBuild(const Build& build) override;
    void setShowAll(bool all);

private:
    void showFields();

    std::vector<ShopItem> m_shopItems;
    std::vector<FieldBreakdown> m_fields;  // of the build shown, in calculation order
    QStandardItemModel* m_model;
    QTreeView* m_view;
    QCheckBox* m_showAll;
};
