#pragma once

#include "ui/analysis/AnalysisPage.h"

class QUndoStack;
class QUndoView;

// 历史: the steps of the main window's build history. A click on a step
// undoes or redoes back to it, through the window's own handlers.
class HistoryPage : public AnalysisPage {
public:
    explicit HistoryPage(QUndoStack& history, QWidget* parent = nullptr);

    QString title() const override;
    // The list follows the history by itself.
    void showBuild(const Build&) override {}
    QUndoView& view() { return *m_view; }

private:
    QUndoView* m_view;
};
