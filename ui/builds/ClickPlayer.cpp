/*
 * Drives the main window to a target state by firing its controls' click handlers and setting
 * input captions. After each click it reads the globals CurrentPub, CurrentShop, CurrentHero and
 * Inventory to choose the next one. The order is hero, level, inventory slots and extra inputs,
 * then the shop and tavern if asked. GridOf picks the tavern or shop page of a serial number, and
 * PlaceOf picks the face on that page.
 */
#include "ui/builds/ClickPlayer.h"

#include <string>

#include "model/BuildRules.h"
#include "model/CommonHero.h"
#include "model/GameLimits.h"
#include "model/CommonItem.h"
#include "ui/windows/Unit1.h"

namespace {

using BuildRules::GridOf;
using BuildRules::PlaceOf;

void click(TForm1& form, const std::string& name) {
    form.controls().fire(form.control(name), ControlEvent::Click);
}

void showTavern(TForm1& form, int tavern) {
    // Clicks only when another tavern is shown.
    if (CurrentPub != tavern) click(form, "bbtnPub" + std::to_string(tavern));
}

void showShop(TForm1& form, int shop) {
    if (CurrentShop != shop) click(form, "bbtnShop" + std::to_string(shop));
}

void selectHero(TForm1& form, std::int32_t heroSN) {
    // A serial number of 0 leaves the hero as it is.
    if (heroSN == 0 || CurrentHero.HeroSN == heroSN) return;
    showTavern(form, GridOf(heroSN));
    click(form, HeroFaces[PlaceOf(heroSN)].name);
}

void setLevel(TForm1& form, std::int32_t level) {
    // A click that does not move the level must not loop.
    for (std::int32_t before = 0; CurrentHero.Level != level && CurrentHero.Level != before;) {
        before = CurrentHero.Level;
        click(form, CurrentHero.Level < level ? "bbtnHeroLvl2" /* > */ : "bbtnHeroLvl1" /* < */);
    }
}

void buy(TForm1& form, std::int32_t itemSN) {
    showShop(form, GridOf(itemSN));
    click(form, ItemFaces[PlaceOf(itemSN)].name);
}

void fillSlots(TForm1& form, const std::array<std::int32_t, kInventorySlots>& slots) {
    for (int i = 0; i < kInventorySlots; ++i) {
        // Items that do not belong in their slot are clicked out first; slot controls are numbered
        // from 1.
        if (Inventory[i] != 0 && Inventory[i] != slots[i]) click(form, ItemSlots[i + 1].name);
    }
    // The first item still to buy from slot `from` on, 0 when none.
    const auto stillToBuy = [&](int from) {
        for (int i = from; i < kInventorySlots; ++i)
            if (Inventory[i] == 0 && slots[i] != 0) return slots[i];
        return 0;
    };
    // Slots to empty again: bought into only to reach a later one.
    std::array<bool, kInventorySlots> stopgap{};
    // For example, a target of {0,A,0,B,0,0} from an empty inventory buys A, A, B, B into slots 0
    // to 3. It stops at slot 4 because nothing is left to buy, then empties slots 0 and 2.
    for (int i = 0; i < kInventorySlots; ++i) {
        if (Inventory[i] != 0) continue;
        const std::int32_t item = slots[i] != 0 ? slots[i] : stillToBuy(i + 1);
        // Nothing is left to buy, so the trailing empty slots stay empty.
        if (item == 0) break;
        stopgap[i] = slots[i] == 0;
        buy(form, item);
    }
    for (int i = 0; i < kInventorySlots; ++i) {
        if (stopgap[i]) click(form, ItemSlots[i + 1].name);
    }
}

void typeExtras(TForm1& form, const std::array<std::string, 6>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Only inputs whose text differs are set.
        if (form.caption(kExtraInputs[i]) != texts[i]) form.setCaption(kExtraInputs[i], texts[i]);
    }
}

}  // namespace

void PlayTo(TForm1& form, const ClickTarget& target) {
    const WindowState& state = target.state;
    selectHero(form, state.build.heroSN);
    setLevel(form, state.build.level);
    fillSlots(form, state.build.slots);
    typeExtras(form, state.extraTexts);
    // A shop of 0 means no shop is given.
    if (target.keepShop && state.shop != 0) showShop(form, state.shop);
    if (target.keepTavern) showTavern(form, state.tavern);
}

void PlayBuild(TForm1& form, const Build& build) {
    ClickTarget target;
    target.state.build = build;
    for (std::size_t i = 0; i < build.extras.size(); ++i)
        target.state.extraTexts[i] = std::to_string(build.extras[i]);
    PlayTo(form, target);
}
