#include "ui/builds/BuildHistory.h"

#include <QScopedValueRollback>
#include <utility>

#include "model/session/ShownSession.h"
#include "ui/builds/BuildStep.h"
#include "ui/builds/StepText.h"
#include "ui/platform/ShownText.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr int kTypingIds = 1000;  // merge ids of typing steps begin here
constexpr int kExtraInputCount = 6;

// What a step changes: the build and the inputs' texts. The tavern and
// shop shown are only browsing.
bool sameChoices(const WindowState& a, const WindowState& b) {
    return a.build() == b.build() && a.extraTexts == b.extraTexts;
}

}  // namespace

BuildHistory::BuildHistory(TForm1& form) : m_form(form), m_last(capture()) {
    m_subscription = SubscribeToBuildChanges([this](const Build&) { buildChanged(); });
}

BuildHistory::~BuildHistory() = default;

BuildHistory::Snapshot BuildHistory::capture() {
    return {CaptureWindowState(m_form), HiddenLeftovers::Capture(m_form)};
}

void BuildHistory::buildChanged() {
    if (m_replaying) return;
    Snapshot now = capture();
    // A level click at the top, a purchase into a full inventory: no step,
    // whatever was browsed since.
    if (sameChoices(now.state, m_last.state)) return;
    const WindowState& before = m_last.state;
    const std::string text =
        StepText(before.build(), now.state.build(), before.extraTexts, now.state.extraTexts);
    const int typedInput =
        TypedInput(before.build(), now.state.build(), before.extraTexts, now.state.extraTexts);
    push(text, std::move(now), typedInput);
}

void BuildHistory::recordAs(const std::string& text, const std::function<void()>& change) {
    {
        const QScopedValueRollback replaying(m_replaying, true);
        change();
    }
    Snapshot now = capture();
    if (!sameChoices(now.state, m_last.state)) push(text, std::move(now), -1);
}

void BuildHistory::push(const std::string& text, Snapshot after, int typedInput) {
    Snapshot before = std::exchange(m_last, after);
    // Typing merges with the step before it when that typed into the same
    // input since the last commit: both then carry the same id.
    const int mergeId =
        typedInput < 0 ? -1 : kTypingIds + m_typingRound * kExtraInputCount + typedInput;
    m_stack.push(
        new BuildStep(*this, std::move(before), std::move(after), ShownText(text), mergeId));
}

void BuildHistory::commitTyping() {
    ++m_typingRound;
}

void BuildHistory::restore(const Snapshot& snapshot) {
    {
        const QScopedValueRollback replaying(m_replaying, true);
        const Session::Snapshot before = ShownSession().snapshot();
        ShownSession().restore(snapshot.state.session);
        m_form.showSessionChange(before, snapshot.state.extraTexts);
    }
    snapshot.leftovers.restore(m_form);
    m_last = capture();
}
