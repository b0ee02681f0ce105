#include "ui/builds/WindowState.h"

#include "model/BuildChanges.h"
#include "model/CommonItem.h"
#include "ui/windows/Unit1.h"

WindowState CaptureWindowState(TForm1& form) {
    WindowState state;
    state.build = CurrentBuild();
    for (std::size_t i = 0; i < state.extraTexts.size(); ++i)
        state.extraTexts[i] = form.caption(kExtraInputs[i]);
    state.tavern = CurrentPub;
    state.shop = CurrentShop;
    return state;
}
