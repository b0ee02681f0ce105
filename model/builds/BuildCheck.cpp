/*
 * Checks that the records offer a build's hero and that the catalogue has every item in a
 * non-empty slot. It throws at the first one that is missing, checking the hero before the items.
 * The one-argument form checks against the opened records.
 */
#include "model/builds/BuildCheck.h"

#include <string>

#include "model/HeroRecords.h"
#include "model/ItemCatalogue.h"
#include "model/OpenedRecords.h"
#include "model/builds/BuildCodeError.h"

void CheckOffered(const Build& build, const HeroRecords& heroes, const ItemCatalogue& items) {
    if (!heroes.offers(build.heroSN)) {
        throw BuildCodeError(
            BuildCodeProblem::HeroNotOffered,
            "hero " + std::to_string(build.heroSN) + " is not offered by this data", build.heroSN);
    }
    for (std::int32_t item : build.slots) {
        // A zero slot is empty and needs no item.
        if (item != 0 && items.find(item) == nullptr) {
            throw BuildCodeError(BuildCodeProblem::ItemNotOffered,
                                 "item " + std::to_string(item) + " is not offered by this data",
                                 item);
        }
    }
}

void CheckOffered(const Build& build) {
    CheckOffered(build, OpenedGameRecords().heroes(), *OpenedItemCatalogue());
}
