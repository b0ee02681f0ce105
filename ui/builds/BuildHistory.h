#pragma once

#include <QUndoStack>
#include <functional>
#include <string>

#include "model/BuildChanges.h"
#include "ui/builds/HiddenLeftovers.h"
#include "ui/builds/WindowState.h"

class TForm1;

// Undo and redo for the main window. Each change of the build is one step:
// a hero selection, a level click, a purchase, a sale, a value typed into
// an extra-bonus input (all the typing into one input until the value is
// committed, or another step comes between, is one step). The steps are
// learnt from the model's change signal, so the main window knows nothing
// of them.
//
// Undoing or redoing a step restores the session as it was before or after
// it (one session command), the tavern and shop in front included, draws
// the change (TForm1::showSessionChange) and puts back what hidden pictures
// held (HiddenLeftovers.h): the window is then exactly as it was.
class BuildHistory {
public:
    explicit BuildHistory(TForm1& form);
    ~BuildHistory();
    BuildHistory(const BuildHistory&) = delete;
    BuildHistory& operator=(const BuildHistory&) = delete;

    QUndoStack& stack() { return m_stack; }
    // Runs the change (a pasted code, a loaded build) as one step named text.
    void recordAs(const std::string& text, const std::function<void()>& change);
    // The value typed into an input is committed: typing there again makes
    // a new step.
    void commitTyping();

    struct Snapshot {
        WindowState state;
        HiddenLeftovers leftovers;
    };
    // Brings the window to the snapshot; records nothing.
    void restore(const Snapshot& snapshot);

private:
    Snapshot capture();
    void buildChanged();
    void push(const std::string& text, Snapshot after, int typedInput);

    TForm1& m_form;
    QUndoStack m_stack;
    Snapshot m_last;  // the window after the last step (or at the start)
    bool m_replaying = false;
    int m_typingRound = 0;  // counts commits: typing merges only within one
    BuildSubscription m_subscription;
};
