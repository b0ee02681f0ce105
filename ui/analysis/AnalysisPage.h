#pragma once

#include <QString>
#include <QWidget>

#include "model/Build.h"

// One tab of the analysis window. The window hands every page the build the
// main window shows whenever it changes; a page that is not in front is
// brought up to date when it comes to the front, so a click on the main
// window pays only for the page the user is looking at.
//
// Adding a tab: derive from this class, give the tab its title and append a
// maker to AddAnalysisPages (AnalysisPages.cpp). The header needs nothing but
// Qt, so a page may live in another library.
class AnalysisPage : public QWidget {
public:
    using QWidget::QWidget;

    // The text on the page's tab.
    virtual QString title() const = 0;
    // Shows the figures of this build. Called on the user-interface thread:
    // while the page is in front, after the main window has shown a change
    // (once for all the changes made before then), and once when it comes to
    // the front after changes.
    virtual void showBuild(const Build& build) = 0;
    // Whether the page still works in the background (a search on a worker
    // thread) and will show more when it ends.
    virtual bool busy() const { return false; }
};
