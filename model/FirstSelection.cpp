/*
 * Draws the start-up tavern, portrait and shop in that order, turning each 0-based draw into a
 * 1-based number.
 */
#include "model/FirstSelection.h"

FirstSelection DrawFirstSelection(const std::function<int(int)>& random) {
    FirstSelection selection;
    selection.pub = random(kFirstSelectionPubs) + 1;
    selection.portrait = random(kFirstSelectionPortraits) + 1;
    selection.shop = random(kFirstSelectionShops) + 1;
    return selection;
}
