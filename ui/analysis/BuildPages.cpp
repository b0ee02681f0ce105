/*
 * Adds the build tabs and the build keyboard shortcuts to the analysis window. They all share the
 * BuildTools returned by MainWindowBuildTools, and nothing is added when that is null.
 */
#include "ui/analysis/BuildPages.h"

#include <QShortcut>

#include "model/files/SavedBuildsFile.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/ComparePage.h"
#include "ui/analysis/HistoryPage.h"
#include "ui/analysis/PreviewPage.h"
#include "ui/analysis/SavedBuildsPage.h"
#include "ui/builds/BuildTools.h"
#include "ui/platform/GuardedCall.h"

namespace {

void addKey(AnalysisWindow& window, const char* keys, const std::function<void()>& action) {
    // The shortcut is parented to the window, so with Qt's default window context it fires only
    // while that window is active. Its action runs through RunGuarded.
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [action] { RunGuarded(action); });
}

}  // namespace

void AddBuildPages(AnalysisWindow& window, TForm1& mainWindow) {
    BuildTools* tools = MainWindowBuildTools();
    if (tools == nullptr) return;
    window.addPage(new SavedBuildsPage(*tools, SavedBuildsFile::DefaultPath()));
    window.addPage(new ComparePage(*tools));
    window.addPage(new HistoryPage(tools->history().stack()));
    window.addPage(new PreviewPage(mainWindow));

    addKey(window, "Ctrl+Z", [tools] { tools->undo(); });
    addKey(window, "Ctrl+Y", [tools] { tools->redo(); });
    // Ctrl+Y and Ctrl+Shift+Z both map to redo.
    addKey(window, "Ctrl+Shift+Z", [tools] { tools->redo(); });
    addKey(window, "Ctrl+P", [tools] { tools->pinCurrent(); });
    addKey(window, "Ctrl+Shift+C", [tools] { tools->copyCode(); });
    addKey(window, "Ctrl+Shift+V", [tools] { tools->pasteCode(); });
    addKey(window, "F1", [tools] { tools->showShortcuts(); });
}
