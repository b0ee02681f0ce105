/*
 * Holds one session for the process and copies it into the window's globals. writeView is
 * subscribed to the session and also called once on opening. It writes the hero's serial number,
 * level and extras, the inventory, the shop and, once one is chosen, the tavern.
 */
#include "model/session/ShownSession.h"

#include <memory>

#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/CommonSub.h"

namespace {

struct Shown {
    Session session;
    Subscription view;
};

std::unique_ptr<Shown> g_shown;

void writeView(const Session& session) {
    const Build& build = session.build();
    CurrentHero.HeroSN = build.heroSN;
    CurrentHero.Level = build.level;
    SetExtras(CurrentHero, build.extras);
    Inventory = build.slots;
    CurrentShop = session.shop();
    // The window opens with the first tavern's number, before any is chosen.
    if (session.tavern() != 0) CurrentPub = session.tavern();
}

}  // namespace

Session& ShownSession() {
    if (!g_shown) OpenShownSession();
    return g_shown->session;
}

void OpenShownSession() {
    // The old session is destroyed before the new one is made.
    g_shown.reset();
    g_shown = std::make_unique<Shown>(Shown{Session(OpenedSessionRecords()), {}});
    g_shown->view = g_shown->session.subscribe(writeView);
    writeView(g_shown->session);
}
