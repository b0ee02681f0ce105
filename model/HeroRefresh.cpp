#include "model/BuildChanges.h"
#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/HeroView.h"

namespace {

HeroView* g_view = nullptr;

void recompute(bool heroSelected) {
    ItemTotals.Clear();
    ItemTotals.SumInventory();
    if (heroSelected) CurrentHero.LoadHero();
    CurrentHero.Calculate();
    if (heroSelected) CurrentHero.ShowInfo();
    CurrentHero.ShowStats();
    NotifyBuildChanged();
}

}  // namespace

void SetHeroView(HeroView* view) {
    g_view = view;
}

void CHero::ShowInfo() {
    if (g_view != nullptr) g_view->showInfo(*this);
}

void CHero::ShowStats() {
    // The one place the total armour is derived; the damage reduction shown
    // with it is its only reader.
    TotalArmor = TotalArmorOf(HeroBaseOf(*this), Agility, ExtrasOf(*this), ItemTotals);
    if (g_view != nullptr) g_view->showStats(*this);
}

void RefreshStats() {
    recompute(false);
}

void RefreshSelectedHero() {
    recompute(true);
}
