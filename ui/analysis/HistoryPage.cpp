/*
 * Shows the main window's undo stack in a QUndoView, under a note; the view's empty label names
 * the state before any step.
 */
#include "ui/analysis/HistoryPage.h"

#include <QLabel>
#include <QUndoView>
#include <QVBoxLayout>

HistoryPage::HistoryPage(QUndoStack& history, QWidget* parent)
    : AnalysisPage(parent), m_view(new QUndoView(&history, this)) {
    m_view->setEmptyLabel(QStringLiteral("开始"));
    auto* note = new QLabel(
        QStringLiteral("主窗口的每一步改动。点一步回到那一步之后；点“开始”回到最初。"), this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_view);
}

QString HistoryPage::title() const {
    return QStringLiteral("历史");
}
