#pragma once

// The companion window "分析": tabs of figures about the build the main
// window shows (growth by level, the calculation step by step, all heroes
// side by side, and whatever tabs others add). It is not modal and it never
// changes the build itself except through the main window's own handlers.
// It learns of every change from the model's change signal while it exists.
//
// By keyboard: Ctrl+Tab and Ctrl+PgDn (Ctrl+Shift+Tab, Ctrl+PgUp back) turn
// the tabs from anywhere, Tab walks a page's controls and leaves a table,
// Esc closes a drop-down or an edit first and the window when nothing else
// is open, F2 closes it; a frame in the theme's colour shows the focus.

#include <QWidget>
#include <optional>
#include <vector>

#include "model/Build.h"
#include "model/BuildChanges.h"

class AnalysisPage;
class QTabWidget;
class QToolButton;

class AnalysisWindow : public QWidget {
public:
    inline static const char* const kTitle = "分析";
    // Where the screen has room; it works down to its minimum width, which
    // fits beside the main window on a 1366 pixel wide screen.
    static constexpr QSize kPreferredSize{1120, 760};

    explicit AnalysisWindow(const Build& current);
    ~AnalysisWindow() override;

    // Appends a tab; the window takes the page.
    void addPage(AnalysisPage* page);
    std::vector<AnalysisPage*> pages() const;
    QTabWidget& tabs() { return *m_tabs; }

    // The main window's build changed: the page in front shows it once the
    // main window has been repainted, the others when they come to the front.
    void followBuild(const Build& build);
    const Build& build() const { return m_build; }
    // Every page shows the current build, as if each had been brought to the
    // front: for a reader of all tabs at once (the driver's dump).
    void bringAllPagesUpToDate();
    // The compact layout (the 紧凑 button by the tabs): narrow margins and
    // rows, for a window beside the main one on a small screen.
    void setCompact(bool compact);
    bool compact() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bringUpToDate(int tab);
    // The next (1) or previous (-1) tab to the front, round the ends.
    void turnTab(int step);

    Build m_build;
    QTabWidget* m_tabs;
    QToolButton* m_compact;
    std::vector<std::optional<Build>> m_shown;  // per tab: the build it shows, if any
    bool m_catchUpPosted = false;  // the page in front will be brought up to date
    BuildSubscription m_changes;
};
