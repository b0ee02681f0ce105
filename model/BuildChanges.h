#pragma once

#include <cstdint>
#include <functional>

#include "model/Build.h"
#include "model/Subscription.h"

// The build on screen, from the window's state: CurrentHero's serial number,
// level and extras and the Inventory.
Build CurrentBuild();

// The one change signal of the model. RefreshStats and a hero selection
// end with NotifyBuildChanged, once per event, after the window shows the
// new figures; observers get the new build. Observers run on the window's
// thread; one may unsubscribe (itself or another) while being notified.
using BuildSubscription = Subscription;

[[nodiscard]] BuildSubscription SubscribeToBuildChanges(std::function<void(const Build&)> observer);

// Tells every observer the CurrentBuild.
void NotifyBuildChanged();
