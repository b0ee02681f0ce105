#pragma once

#include <QString>
#include <vector>

#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/FigureView.h"

class FigureTableModel;
class HeroFilterModel;
class QComboBox;
class QTableView;
class TForm1;

// 英雄一览: every hero the taverns offer at the build's level with its items
// and extras, one row each, sortable by any column and filtered by tavern and
// primary attribute; the build's own hero is marked. A double click selects
// that hero in the main window by the clicks a user would make on its tavern
// and its portrait.
class HeroesPage : public AnalysisPage {
public:
    explicit HeroesPage(TForm1& mainWindow, QWidget* parent = nullptr);

    QString title() const override;
    void showBuild(const Build& build) override;

    // Filters: tavern 1 … 9 or 0 for all; primary attribute 1 … 3 or 0.
    void filter(int tavern, int primaryAttribute);
    // Selects the hero of a row as the view shows it (sorted and filtered).
    void selectHeroOfRow(int viewRow);
    QTableView& view() { return *m_view; }

private:
    struct Listed {
        int tavern, place, quality;
        std::int32_t heroSN;
    };
    void applyFilter();

    TForm1& m_mainWindow;
    FigureTableModel* m_table;
    HeroFilterModel* m_filter;
    QTableView* m_view;
    QComboBox* m_taverns;
    QComboBox* m_attributes;
    std::vector<Listed> m_listed;  // per source row
    bool m_rowsShown = false;
    FittedTexts m_fitted;  // the columns' longest texts when last fitted
    Build m_shown;
};
