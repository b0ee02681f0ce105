#pragma once

// The session the main window shows. The design's globals are its view:
// CurrentHero's serial number, level and extras, the Inventory, CurrentShop
// and CurrentPub are written here after every change of it, and read by the
// window's recomputation and drawing. Nothing else writes them.

#include "model/session/Session.h"

// The window's session, opened on first use if the window has not.
Session& ShownSession();

// A new session over the opened data sets (empty ones when they did not
// open), its view written at once. The main window's creation calls it once
// the data sets are open.
void OpenShownSession();
