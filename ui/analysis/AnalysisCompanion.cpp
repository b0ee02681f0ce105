/*
 * Connects the main window to the analysis window from outside it. The constructor adds an F2
 * shortcut and an event filter to the main window. The analysis window is made on the first open,
 * from the shown session's build, with its pages and placement. Later opens show the same object
 * again. The filter saves position and compact choice whenever the window hides, and it shows a
 * background menu for right clicks on bare background.
 */
#include "ui/analysis/AnalysisCompanion.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

#include "model/session/ShownSession.h"
#include "ui/analysis/AnalysisPages.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/builds/BuildTools.h"
#include "ui/platform/GuardedCall.h"
#include "ui/windows/Unit1.h"

namespace {

const char* const kMenuText = "分析窗口";

}  // namespace

AnalysisCompanion::AnalysisCompanion(TForm1& mainWindow, QString placementStore)
    : m_mainWindow(mainWindow),
      m_placer(std::move(placementStore), AnalysisWindow::kPreferredSize) {
    // The shortcut is a child of the main window, so F2 works wherever the focus is inside that
    // window.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F2), &mainWindow);
    connect(shortcut, &QShortcut::activated, this, &AnalysisCompanion::toggle);
    mainWindow.installEventFilter(this);
}

AnalysisCompanion::~AnalysisCompanion() {
    m_mainWindow.removeEventFilter(this);
    // A window being destroyed hides itself after it has stopped being an
    // AnalysisWindow: its last Hide must not reach the filter.
    if (m_window) m_window->removeEventFilter(this);
}

// Creation, pages and placement happen once; later opens only show the window again, so each page
// keeps its state.
void AnalysisCompanion::open() {
    if (!m_window) {
        m_window = std::make_unique<AnalysisWindow>(ShownSession().build());
        AddAnalysisPages(*m_window, m_mainWindow);
        m_window->installEventFilter(this);
        m_window->setCompact(m_placer.compactLayout());
        // Placement is applied before the first show, so the window never appears at a default
        // position first.
        m_placer.place(*m_window, m_mainWindow);
    }
    m_window->show();
    m_window->activateWindow();
}

void AnalysisCompanion::close() {
    // Closing hides the window; m_window keeps owning it for the next open.
    if (m_window) m_window->close();
}

void AnalysisCompanion::toggle() {
    if (isOpen())
        close();
    else
        open();
}

bool AnalysisCompanion::isOpen() const {
    // False before the first open and whenever the window is hidden.
    return m_window && m_window->isVisible();
}

bool AnalysisCompanion::eventFilter(QObject* watched, QEvent* event) {
    // Every hide, including a close by F2 or Esc in the window itself, saves its place and layout
    // for the next run.
    if (m_window && watched == m_window.get() && event->type() == QEvent::Hide) {
        m_placer.remember(*m_window);
        m_placer.rememberCompactLayout(m_window->compact());
    }
    if (watched == &m_mainWindow && event->type() == QEvent::ContextMenu) {
        // A right click on a control reaches here too when the control has no
        // menu of its own; only the bare background offers the window.
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // childAt returns nullptr only where no child widget lies under the point. Returning true
        // consumes the event, so no other handler shows a menu.
        if (m_mainWindow.childAt(menuEvent->pos()) == nullptr) {
            showBackgroundMenu(menuEvent->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AnalysisCompanion::showBackgroundMenu(const QPoint& globalPosition) {
    // Assigning a new menu deletes the previous one, so at most one background menu exists.
    m_menu = std::make_unique<QMenu>();
    QAction* action = m_menu->addAction(QString::fromUtf8(kMenuText));
    action->setCheckable(true);
    // The check mark shows the open state at the moment the menu pops up.
    action->setChecked(isOpen());
    action->setShortcut(QKeySequence(Qt::Key_F2));
    connect(action, &QAction::triggered, this, &AnalysisCompanion::toggle);
    if (BuildTools* tools = MainWindowBuildTools()) addBuildActions(*m_menu, *tools);
    m_menu->popup(globalPosition);
}

void AnalysisCompanion::addBuildActions(QMenu& menu, BuildTools& tools) {
    // What the main window's build shortcuts do, for a user who reaches for
    // the mouse; each entry shows its key.
    const struct {
        const char* text;
        const char* keys;
        void (BuildTools::*action)();
        bool enabled;
    } entries[] = {
        {"复制配装代码", "Ctrl+Shift+C", &BuildTools::copyCode, true},
        {"粘贴配装代码", "Ctrl+Shift+V", &BuildTools::pasteCode, true},
        {"撤销", "Ctrl+Z", &BuildTools::undo, tools.history().stack().canUndo()},
        {"重做", "Ctrl+Y", &BuildTools::redo, tools.history().stack().canRedo()},
        {"固定当前配装以对比", "Ctrl+P", &BuildTools::pinCurrent, true},
        {"快捷键一览", "F1", &BuildTools::showShortcuts, true},
    };
    menu.addSeparator();
    for (const auto& entry : entries) {
        QAction* action = menu.addAction(QString::fromUtf8(entry.text));
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys)));
        action->setEnabled(entry.enabled);
        // With tools as the context object, the connection ends if tools is destroyed. Each action
        // runs through RunGuarded.
        connect(action, &QAction::triggered, &tools,
                [&tools, member = entry.action] { RunGuarded([&] { (tools.*member)(); }); });
    }
}
