#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "ui/builds/BuildHistory.h"
#include "ui/builds/MainWindowKeys.h"

class QShortcut;
class TForm1;

// The main window's build shortcuts, its undo history and its keyboard use
// (MainWindowKeys.h), kept beside the window: the shortcuts are QShortcuts on
// it, outside its table of controls, so its layout and its controls stay as
// they are.
//   Ctrl+Shift+C  copy the build's code    Ctrl+Shift+V  apply a code
//   Ctrl+Z        undo                     Ctrl+Y, Ctrl+Shift+Z  redo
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addShortcut(const char* keys, void (BuildTools::*action)());
    void watchExtraInputs();

    TForm1& m_mainWindow;
    BuildHistory m_history;
    MainWindowKeys m_keys;
    std::vector<QPointer<QShortcut>> m_shortcuts;  // children of the main window
};
