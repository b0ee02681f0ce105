/*
 * An undo command holding snapshots of the window before and after; undo and redo pass them to
 * BuildHistory::restore. QUndoStack::push calls redo, and that first call is skipped because the
 * change already happened. Adjacent commands with the same id merge, keeping the first before and
 * the latest after.
 */
#include "ui/builds/BuildStep.h"

BuildStep::BuildStep(BuildHistory& history, BuildHistory::Snapshot before,
                     BuildHistory::Snapshot after, const QString& text, int mergeId)
    : QUndoCommand(text),
      m_history(history),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_mergeId(mergeId) {}

void BuildStep::undo() {
    m_history.restore(m_before);
}

void BuildStep::redo() {
    if (m_done) {
        m_done = false;
        return;
    }
    m_history.restore(m_after);
}

int BuildStep::id() const {
    return m_mergeId;
}

bool BuildStep::mergeWith(const QUndoCommand* other) {
    if (other->id() != id()) return false;
    const auto* typed = static_cast<const BuildStep*>(other);
    m_after = typed->m_after;
    setText(typed->text());
    // If the merged after matches before, the command is marked obsolete and the stack drops it.
    setObsolete(m_after.state == m_before.state);  // typed back to what it was: no step
    return true;
}
