#pragma once

#include <QUndoCommand>

#include "ui/builds/BuildHistory.h"

// One step of the build history: the window before and after it.
class BuildStep : public QUndoCommand {
public:
    // Steps with the same mergeId (not -1) that follow each other become one.
    BuildStep(BuildHistory& history, BuildHistory::Snapshot before, BuildHistory::Snapshot after,
              const QString& text, int mergeId);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    BuildHistory& m_history;
    BuildHistory::Snapshot m_before;
    BuildHistory::Snapshot m_after;
    int m_mergeId;
    bool m_done = true;  // pushed after the change happened: the first redo has nothing to do
};
