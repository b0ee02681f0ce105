#include "ui/analysis/AnalysisWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/analysis/AnalysisPage.h"

namespace {

constexpr QSize kInitialSize{1120, 760};

// Posted to the window when the build changed; see followBuild.
const QEvent::Type kCatchUp = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

AnalysisWindow::AnalysisWindow(const Build& current) : m_build(current) {
    setWindowTitle(QString::fromUtf8(kTitle));
    setObjectName("AnalysisWindow");
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kInitialSize);

    m_tabs = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (isVisible()) bringUpToDate(tab);
    });

    m_changes = SubscribeToBuildChanges([this](const Build& build) { followBuild(build); });

    // The key that opened the window closes it again, as Esc does.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::addPage(AnalysisPage* page) {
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
