#include "ui/analysis/AnalysisWindow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/FigureView.h"
#include "ui/analysis/FocusFrame.h"

namespace {

const char* const kCompactText = "紧凑";
const char* const kCompactTip = "紧凑布局：更小的边距和行高，窄窗口里能看到更多行";
constexpr int kWindowMargin = 6;
constexpr int kCompactMargin = 2;
constexpr int kCompactRowPadding = 2;

// Posted to the window when the build changed; see followBuild.
const QEvent::Type kCatchUp = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

AnalysisWindow::AnalysisWindow(const Build& current) : m_build(current) {
    setWindowTitle(QString::fromUtf8(kTitle));
    setObjectName("AnalysisWindow");
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kPreferredSize);

    m_tabs = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (isVisible()) bringUpToDate(tab);
    });

    m_changes = SubscribeToBuildChanges([this](const Build& build) { followBuild(build); });

    // The key that opened the window closes it again; Esc does too, once
    // nothing in the window wants it (keyPressEvent).
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &QWidget::close);
    // The tabs from wherever the focus is, a table included. (Ctrl+Shift+Tab
    // arrives as Backtab from a keyboard; the shortcuts map it to Tab.)
    const struct {
        QKeySequence key;
        int step;
    } tabKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : tabKeys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { turnTab(step); });
    }
    new FocusFrame(*this);

    m_compact = new QToolButton(m_tabs);
    m_compact->setText(QString::fromUtf8(kCompactText));
    m_compact->setToolTip(QString::fromUtf8(kCompactTip));
    m_compact->setCheckable(true);
    m_tabs->setCornerWidget(m_compact, Qt::TopRightCorner);
    connect(m_compact, &QToolButton::toggled, this, &AnalysisWindow::setCompact);
}

void AnalysisWindow::setCompact(bool compact) {
    const QSignalBlocker quiet(m_compact);
    m_compact->setChecked(compact);
    // -1: the style's own margins and spacing.
    const int margin = compact ? kCompactMargin : -1;
    layout()->setContentsMargins(compact ? 0 : kWindowMargin, compact ? 0 : kWindowMargin,
                                 compact ? 0 : kWindowMargin, compact ? 0 : kWindowMargin);
    for (AnalysisPage* page : pages()) {
        if (QLayout* inner = page->layout()) {
            inner->setContentsMargins(margin, margin, margin, margin);
            inner->setSpacing(margin);
        }
        for (QTableView* table : page->findChildren<QTableView*>())
            table->verticalHeader()->setDefaultSectionSize(
                fontMetrics().height() + (compact ? kCompactRowPadding : kTableRowPadding));
    }
}

void AnalysisWindow::turnTab(int step) {
    const int count = m_tabs->count();
    if (count == 0) return;
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
    // The focus goes to the page's first control, so that Tab walks it next.
    QWidget* page = m_tabs->currentWidget();
    for (QWidget* w = page->nextInFocusChain(); w != page && w != nullptr;
         w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    m_tabs->tabBar()->setFocus(Qt::TabFocusReason);  // a page with nothing to focus
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
    // Here only when no control took the key: an open drop-down, a dialog
    // or an edit in a table closes first and keeps the window open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::addPage(AnalysisPage* page) {
    // Tab leaves a table for the next control; the arrows move within it.
    for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>())
        view->setTabKeyNavigation(false);
    m_shown.emplace_back();
    m_tabs->addTab(page, page->title());
}

std::vector<AnalysisPage*> AnalysisWindow::pages() const {
    std::vector<AnalysisPage*> all;
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        all.push_back(static_cast<AnalysisPage*>(m_tabs->widget(tab)));
    return all;
}

void AnalysisWindow::followBuild(const Build& build) {
    m_build = build;
    if (!isVisible() || m_catchUpPosted) return;
    // The main window has asked for its repaint already (at low priority);
    // posted after it at the same priority, this page's work waits until the
    // main window shows the click. Changes that come before then are shown
    // together, in one pass.
    m_catchUpPosted = true;
    QCoreApplication::postEvent(this, new QEvent(kCatchUp), Qt::LowEventPriority);
}

bool AnalysisWindow::event(QEvent* event) {
    if (event->type() != kCatchUp) return QWidget::event(event);
    m_catchUpPosted = false;
    if (isVisible()) bringUpToDate(m_tabs->currentIndex());
    return true;
}

void AnalysisWindow::bringAllPagesUpToDate() {
    for (int tab = 0; tab < m_tabs->count(); ++tab) bringUpToDate(tab);
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    bringUpToDate(m_tabs->currentIndex());
}

void AnalysisWindow::bringUpToDate(int tab) {
    if (tab < 0 || m_shown[tab] == m_build) return;
    m_shown[tab] = m_build;
    static_cast<AnalysisPage*>(m_tabs->widget(tab))->showBuild(m_build);
}

bool AnalysisWindow::compact() const {
    return m_compact->isChecked();
}
