// A change the session made at once, drawn as a player's clicks would have
// drawn it: the hero's tavern and portrait, the level, the sales, the
// purchases with their shops in turn, the typed extras, then the tavern and
// shop the session has in front. Hidden pictures keep what those clicks
// would have left in them, so that the window cannot tell the two apart.

#include <string>
#include <vector>

#include "model/BuildRules.h"
#include "model/CommonHero.h"
#include "model/session/ShownSession.h"
#include "ui/windows/Unit1.h"

void TForm1::showSessionChange(const Session::Snapshot& before,
                               const std::array<std::string, 6>& extraTexts) {
    const Session& session = ShownSession();
    const Build& was = before.build();
    const Build& now = session.build();
    int tavern = before.tavern();
    int shop = before.shop();

    if (now.heroSN != was.heroSN && now.heroSN != 0) {
        if (BuildRules::GridOf(now.heroSN) != tavern) {
            tavern = BuildRules::GridOf(now.heroSN);
            showTavern(tavern);
        }
        showHero();
    }
    if (now.level != was.level) setCaption("stxtLvl", std::to_string(now.level));

    for (std::size_t slot = 0; slot < now.slots.size(); ++slot)
        if (was.slots[slot] != 0 && was.slots[slot] != now.slots[slot])
            setVisible(ItemSlots[static_cast<int>(slot) + 1].name, false);
    // A purchase fills the first empty slot: an empty slot before a new item
    // is bought into with that item and emptied again, which leaves the
    // item's picture in it, hidden.
    std::vector<std::size_t> gaps;
    for (std::size_t slot = 0; slot < now.slots.size(); ++slot) {
        const std::int32_t item = now.slots[slot];
        if (item == was.slots[slot] && item != 0) continue;  // kept
        if (item == 0) {
            gaps.push_back(slot);
            continue;
        }
        if (BuildRules::GridOf(item) != shop) {
            shop = BuildRules::GridOf(item);
            showShop(shop);
        }
        const std::string& face = ItemFaces[BuildRules::PlaceOf(item)].name;
        for (std::size_t gap : gaps) copyPicture(face, ItemSlots[static_cast<int>(gap) + 1].name);
        gaps.clear();
        showBought(slot, face);
    }

    for (std::size_t input = 0; input < extraTexts.size(); ++input)
        if (caption(kExtraInputs[input]) != extraTexts[input])
            setCaption(kExtraInputs[input], extraTexts[input]);  // its change event runs

    if (session.tavern() != 0 && session.tavern() != tavern) showTavern(session.tavern());
    if (session.shop() != 0 && session.shop() != shop) showShop(session.shop());
    RefreshStats();
}
