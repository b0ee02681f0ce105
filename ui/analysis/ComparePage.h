#pragma once

#include <vector>

#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/ShopItems.h"

class BuildTools;
class ComparisonTable;
class QLabel;

// 对比: the pinned build (Ctrl+P, or 固定对比 on a saved one) beside the
// build shown, at the shown build's level, the pinned hero and items named
// above the table: every figure with the
// difference, better in green and worse in red. The model evaluates both
// on copies.
class ComparePage : public AnalysisPage {
public:
    explicit ComparePage(BuildTools& tools, QWidget* parent = nullptr);

    QString title() const override;
    void showBuild(const Build& build) override;
    QString note() const;
    ComparisonTable& table() { return *m_table; }

private:
    BuildTools& m_tools;
    std::vector<ShopItem> m_shopItems;
    QLabel* m_note;
    ComparisonTable* m_table;
};
