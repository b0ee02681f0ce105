#pragma once

#include <QString>

#include "ui/analysis/AnalysisPage.h"

class FigureTableModel;
class QTableView;

// 明细: every figure of the build as the calculation formed it, one line per
// step, from the item totals with the special items' rules through the
// statistics to the total armour and the derived figures.
class BreakdownPage : public AnalysisPage {
public:
    explicit BreakdownPage(QWidget* parent = nullptr);

    QString title() const override;
    void showBuild(const Build& build) override;

private:
    FigureTableModel* m_table;
    QTableView* m_view;
};
