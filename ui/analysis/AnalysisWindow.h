#pragma once

// The companion window "分析": tabs of figures about the build the main
// window shows (growth by level, the calculation step by step, all heroes
// side by side, and whatever tabs others add). It is not modal and it never
// changes the build itself except through the main window's own handlers.
// It learns of every change from the model's change signal while it exists.

#include <QWidget>
#include <optional>
#include <vector>

#include "model/Build.h"
#include "model/BuildChanges.h"

class AnalysisPage;
class QTabWidget;

class AnalysisWindow : public QWidget {
public:
    inline static const char* const kTitle = "分析";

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

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void bringUpToDate(int tab);

    Build m_build;
    QTabWidget* m_tabs;
    std::vector<std::optional<Build>> m_shown;  // per tab: the build it shows, if any
    bool m_catchUpPosted = false;  // the page in front will be brought up to date
    BuildSubscription m_changes;
};
