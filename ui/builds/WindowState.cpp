/*
 * Pairs the shown session's snapshot with each extra-bonus input's current caption, read by name
 * from kExtraInputs.
 */
#include "ui/builds/WindowState.h"

#include "model/session/ShownSession.h"
#include "ui/windows/Unit1.h"

WindowState CaptureWindowState(TForm1& form) {
    WindowState state{ShownSession().snapshot(), {}};
    for (std::size_t i = 0; i < state.extraTexts.size(); ++i)
        state.extraTexts[i] = form.caption(kExtraInputs[i]);
    return state;
}
