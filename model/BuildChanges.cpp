/*
 * Connects the window's globals to the build change signal: CurrentBuild copies CurrentHero and
 * Inventory into a Build, and one file-wide observer list receives it.
 */
#include "model/BuildChanges.h"

#include <utility>

#include "model/CommonHero.h"
#include "model/CommonItem.h"

namespace {

ObserverList<Build> g_observers;

}  // namespace

Build CurrentBuild() {
    const CHero& h = CurrentHero;
    return {.heroSN = h.HeroSN,
            .level = h.Level,
            .slots = Inventory,
            .extras = {h.ExtraStrength, h.ExtraAgility, h.ExtraIntelligence, h.ExtraArmor,
                       h.ExtraDamagePercent, h.ExtraDamage}};
}

BuildSubscription SubscribeToBuildChanges(std::function<void(const Build&)> observer) {
    return g_observers.subscribe(std::move(observer));
}

void NotifyBuildChanged() {
    // With nobody listening, no Build is assembled at all.
    if (!g_observers.empty()) g_observers.notify(CurrentBuild());
}
