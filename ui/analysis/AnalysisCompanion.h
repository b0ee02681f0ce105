#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "ui/analysis/CompanionPlacer.h"

class AnalysisWindow;
class BuildTools;
class QMenu;
class TForm1;

// Gives the main window its way to the analysis window without changing the
// main window itself: F2 opens and closes it, and a right click on the main
// window's empty background offers the same in a small menu, with the build
// shortcuts' actions beside it. The window is
// made the first time it opens, so a user who never asks pays nothing for it.
// It opens beside the main window, or where the user last left it on this
// screen, in the layout the user last chose (CompanionPlacer.h).
class AnalysisCompanion : public QObject {
public:
    // placementStore: see CompanionPlacer; empty remembers no places.
    AnalysisCompanion(TForm1& mainWindow, QString placementStore);
    ~AnalysisCompanion() override;

    void open();
    void close();
    void toggle();
    bool isOpen() const;
    // nullptr until the window opens the first time.
    AnalysisWindow* window() const { return m_window.get(); }
    // The background menu while it is up, for the driver and the tests.
    QMenu* backgroundMenu() const { return m_menu.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBackgroundMenu(const QPoint& globalPosition);
    static void addBuildActions(QMenu& menu, BuildTools& tools);

    TForm1& m_mainWindow;
    CompanionPlacer m_placer;
    std::unique_ptr<AnalysisWindow> m_window;
    std::unique_ptr<QMenu> m_menu;
};
