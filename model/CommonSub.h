#pragma once

#include <string>

// The directory of the running program without a trailing separator; empty
// until the main window's creation sets it, constant afterwards.
extern std::string AppPath;

// The tavern shown, 1 … 9; the first until one is chosen. Part of the shown
// session's view (model/session/ShownSession.h).
extern int CurrentPub;
