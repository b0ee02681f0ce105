#pragma once

#include "ui/analysis/AnalysisPage.h"

class BuildTools;
class ComparisonTable;
class QLabel;

// 对比: the pinned build (Ctrl+P, or 固定对比 on a saved one) beside the
// build shown, at the shown build's level: every figure with the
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
    QLabel* m_note;
    ComparisonTable* m_table;
};
