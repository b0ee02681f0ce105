/*
 * Capture copies each picture control's hidden flag, picture, image and tooltip; restore writes
 * them back by control name once the handlers have run.
 */
#include "ui/builds/HiddenLeftovers.h"

#include "ui/platform/PictureBox.h"
#include "ui/windows/Unit1.h"

HiddenLeftovers HiddenLeftovers::Capture(TForm1& form) {
    HiddenLeftovers leftovers;
    for (const Control& c : form.controls().all()) {
        if (c.kind != ControlKind::Picture) continue;
        leftovers.m_kept.push_back({c.name, c.widget->isHidden(), c.picture,
                                    static_cast<const PictureBox*>(c.widget)->image(), c.hint});
    }
    return leftovers;
}

void HiddenLeftovers::restore(TForm1& form) const {
    for (const Kept& kept : m_kept) {
        Control& c = form.control(kept.name);
        // A picture shown at either moment keeps what the handlers drew; only pictures hidden both
        // then and now get their old contents back.
        if (!kept.hidden || !c.widget->isHidden()) continue;
        static_cast<PictureBox*>(c.widget)->setImage(kept.image);
        c.picture = kept.picture;
        c.hint = kept.hint;
    }
}
