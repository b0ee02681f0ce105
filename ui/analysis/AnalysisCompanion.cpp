#include "ui/analysis/AnalysisCompanion.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

#include "model/BuildChanges.h"
#include "ui/analysis/AnalysisPages.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/windows/Unit1.h"

namespace {

const char* const kMenuText = "分析窗口";

}  // namespace

AnalysisCompanion::AnalysisCompanion(TForm1& mainWindow) : m_mainWindow(mainWindow) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F2), &mainWindow);
    connect(shortcut, &QShortcut::activated, this, &AnalysisCompanion::toggle);
    mainWindow.installEventFilter(this);
}

AnalysisCompanion::~AnalysisCompanion() {
    m_mainWindow.removeEventFilter(this);
}

void AnalysisCompanion::open() {
    if (!m_window) {
        m_window = std::make_unique<AnalysisWindow>(CurrentBuild());
        AddAnalysisPages(*m_window, m_mainWindow);
    }
    m_window->show();
    m_window->activateWindow();
}

void AnalysisCompanion::close() {
    if (m_window) m_window->close();
}

void AnalysisCompanion::toggle() {
    if (isOpen())
        close();
    else
        open();
}

bool AnalysisCompanion::isOpen() const {
    return m_window && m_window->isVisible();
}

bool AnalysisCompanion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_mainWindow && event->type() == QEvent::ContextMenu) {
        // A right click on a control reaches here too when the control has no
        // menu of its own; only the bare background offers the window.
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (m_mainWindow.childAt(menuEvent->pos()) == nullptr) {
            showBackgroundMenu(menuEvent->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AnalysisCompanion::showBackgroundMenu(const QPoint& globalPosition) {
    m_menu = std::make_unique<QMenu>();
    QAction* action = m_menu->addAction(QString::fromUtf8(kMenuText));
    action->setCheckable(true);
    action->setChecked(isOpen());
    action->setShortcut(QKeySequence(Qt::Key_F2));
    connect(action, &QAction::triggered, this, &AnalysisCompanion::toggle);
    m_menu->popup(globalPosition);
}
