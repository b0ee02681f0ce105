#pragma once

#include <QObject>
#include <functional>
#include <memory>

class AnalysisWindow;
class QMenu;
class TForm1;

// Gives the main window its way to the analysis window without changing the
// main window itself: F2 opens and closes it, and a right click on the main
// window's empty background offers the same in a small menu. The window is
// made the first time it opens, so a user who never asks pays nothing for it.
class AnalysisCompanion : public QObject {
public:
    explicit AnalysisCompanion(TForm1& mainWindow);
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

    TForm1& m_mainWindow;
    std::unique_ptr<AnalysisWindow> m_window;
    std::unique_ptr<QMenu> m_menu;
};
