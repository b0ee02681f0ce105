#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/builds/BuildHistory.h"
#include "ui/builds/FullInventoryHint.h"
#include "ui/builds/MainWindowKeys.h"

class QShortcut;
class TForm1;

// The main window's build shortcuts, its undo history and its keyboard use
// (MainWindowKeys.h), kept beside the window: the shortcuts are QShortcuts on
// it, outside its table of controls, so its layout and its controls stay as
// they are.
//   Ctrl+Shift+C  copy the build's code    Ctrl+Shift+V  apply a code
//   Ctrl+Z        undo                     Ctrl+Y, Ctrl+Shift+Z  redo
//   Ctrl+P        pin the build for the comparison
//   F1            the list of every shortcut (ShortcutList.cpp)
// Copying and pinning say so in a tip over the window (Confirmation.h), a purchase
// refused for a full inventory says why (FullInventoryHint.h), leaving the
// window's own texts as they are.
class BuildTools : public QObject {
public:
    explicit BuildTools(TForm1& mainWindow);
    ~BuildTools() override;

    BuildHistory& history() { return m_history; }

    // What the shortcuts do.
    void copyCode();
    void pasteCode();
    void undo();
    void redo();
    void pinCurrent();
    void showShortcuts();

    // Applies the build to the window's session (ShowApplied.h), as one step
    // of the history named text; a build this data does not offer is
    // refused in a box that says why, naming the build's source, and
    // nothing changes.
    void applyBuild(const Build& build, const std::string& text, const std::string& source);

    // The build kept for the comparison. Observers hear of every change
    // while their context object lives.
    void pin(const Build& build);
    const std::optional<Build>& pinned() const { return m_pinned; }
    void onPinned(QObject* context, std::function<void()> observer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addShortcut(const char* keys, void (BuildTools::*action)());
    void watchExtraInputs();

    TForm1& m_mainWindow;
    BuildHistory m_history;
    MainWindowKeys m_keys;
    FullInventoryHint m_fullInventory;
    std::optional<Build> m_pinned;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_pinObservers;
    std::vector<QPointer<QShortcut>> m_shortcuts;  // children of the main window
};

// The main window's build tools while they exist, nullptr otherwise: the
// analysis window's build tabs work through them.
BuildTools* MainWindowBuildTools();
