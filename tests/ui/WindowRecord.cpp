/*
 * Flattens the main window into a map from names to texts and lists the entries where two such
 * maps differ. RecordWindow writes one text per control from ControlOps queries and the widget's
 * state. It then adds the CurrentHero and ItemTotals fields through the kHeroFields and
 * kItemFields member tables, the inventory slots numbered from 1, and the current tavern and shop.
 */
#include "tests/ui/WindowRecord.h"

#include <QWidget>
#include <sstream>
#include <variant>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/RecordFields.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/HintFilter.h"
#include "ui/windows/Unit1.h"

namespace {

// Formats the member that a field-table entry names. The member is a variant of member pointers,
// so std::visit dereferences whichever type it holds. Precision 17 writes a double with enough
// digits to tell any two distinct values apart.
template <typename Record, typename Member>
std::string valueText(const Record& record, const Member& member) {
    return std::visit(
        [&](auto pointer) {
            std::ostringstream text;
            text.precision(17);
            text << record.*pointer;
            return text.str();
        },
        member);
}

}  // namespace

std::map<std::string, std::string> RecordWindow(TForm1& form) {
    std::map<std::string, std::string> record;
    for (const Control& c : form.controls().all()) {
        const Rgb color = ColorOf(c);
        const QRect g = c.widget->geometry();
        std::ostringstream text;
        text << CaptionOf(c) << " | hint " << c.hint << " " << ShowsHint(c) << " | hidden "
             << c.widget->isHidden() << " | enabled " << c.widget->isEnabled() << " | color "
             << int(color.r) << "," << int(color.g) << "," << int(color.b) << " | at " << g.x()
             << "," << g.y() << " " << g.width() << "x" << g.height() << " | picture " << c.picture;
        record[c.name] = text.str();
    }
    for (const HeroField& f : kHeroFields)
        record["CurrentHero." + std::string(f.name)] = valueText(CurrentHero, f.member);
    for (const ItemField& f : kItemFields)
        record["ItemTotals." + std::string(f.name)] = valueText(ItemTotals, f.member);
    for (int i = 0; i < kInventorySlots; ++i)
        record["Inventory." + std::to_string(i + 1)] = std::to_string(Inventory[i]);
    record["CurrentPub"] = std::to_string(CurrentPub);
    record["CurrentShop"] = std::to_string(CurrentShop);
    return record;
}

// Only a's entries are walked, and a name missing from b shows as (none); names found only in b
// are not reported.
std::string RecordDifferences(const std::map<std::string, std::string>& a,
                              const std::map<std::string, std::string>& b) {
    std::string differences;
    for (const auto& [name, text] : a) {
        const auto other = b.find(name);
        const std::string otherText = other == b.end() ? "(none)" : other->second;
        if (text != otherText) differences += name + ": " + text + " | " + otherText + "\n";
    }
    return differences;
}
