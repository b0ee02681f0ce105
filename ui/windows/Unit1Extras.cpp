// The level buttons and the extra-bonus inputs.

#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <string>

#include "model/CommonHero.h"
#include "model/ExtraNumberText.h"
#include "model/session/ShownSession.h"
#include "ui/windows/Unit1.h"

namespace {

const char* const kZero = "0";  // what an input shows when its text is no number

}  // namespace

void TForm1::bbtnHeroLvlClick(QObject* sender) {
    ShownSession().stepLevel(TagOf(sender));
    setCaption("stxtLvl", std::to_string(CurrentHero.Level));
    RefreshStats();
}

void TForm1::editExtraChange(QObject* sender) {
    const std::string& input = ControlOf(sender)->name;
    // Setting the text raises this event again: the nested run stores 0 and
    // recomputes before this one goes on.
    if (caption(input).empty()) setCaption(input, kZero);
    if (const std::optional<std::int32_t> value = ReadExtraNumber(caption(input)))
        ShownSession().setExtra(static_cast<Build::Extra>(TagOf(sender) - 1), *value);
    else
        setCaption(input, kZero);
    RefreshStats();
}

void TForm1::editExtraClick(QObject* sender) {
    // What the user types next replaces the whole number.
    static_cast<QLineEdit*>(ControlOf(sender)->widget)->selectAll();
}
