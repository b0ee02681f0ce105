// The level buttons and the extra-bonus inputs.

#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <string>

#include "model/CommonHero.h"
#include "model/ExtraNumberText.h"
#include "model/GameLimits.h"
#include "ui/windows/Unit1.h"

namespace {

const char* const kZero = "0";  // what an input shows when its text is no number

// The field of each extra-bonus input, by tag 1 … 6.
std::int32_t CHero::*const kExtraFields[] = {
    &CHero::ExtraStrength, &CHero::ExtraAgility,       &CHero::ExtraIntelligence,
    &CHero::ExtraArmor,    &CHero::ExtraDamagePercent, &CHero::ExtraDamage,
};

}  // namespace

void TForm1::bbtnHeroLvlClick(QObject* sender) {
    CurrentHero.Level += TagOf(sender);
    // Above the top first, then below the bottom, as the steps are taken.
    if (CurrentHero.Level > GameLimits::kMaxLevel) CurrentHero.Level = GameLimits::kMaxLevel;
    if (CurrentHero.Level < GameLimits::kMinLevel) CurrentHero.Level = GameLimits::kMinLevel;
    setCaption("stxtLvl", std::to_string(CurrentHero.Level));
    RefreshStats();
}

void TForm1::editExtraChange(QObject* sender) {
    const std::string& input = ControlOf(sender)->name;
    // Setting the text raises this event again: the nested run stores 0 and
    // recomputes before this one goes on.
    if (caption(input).empty()) setCaption(input, kZero);
    if (const std::optional<std::int32_t> value = ReadExtraNumber(caption(input)))
        CurrentHero.*kExtraFields[TagOf(sender) - 1] = *value;
    else
        setCaption(input, kZero);
    RefreshStats();
}

void TForm1::editExtraClick(QObject* sender) {
    // What the user types next replaces the whole number.
    static_cast<QLineEdit*>(ControlOf(sender)->widget)->selectAll();
}
