#pragma once

#include <array>
#include <string>

#include "model/session/Session.h"

class TForm1;

// What the user has set in the main window: the session (the build, the
// tavern and shop in front) and the texts of the six extra-bonus inputs as
// typed. Everything else the window shows follows from these.
struct WindowState {
    Session::Snapshot session;
    std::array<std::string, 6> extraTexts;
    const Build& build() const { return session.build(); }
    bool operator==(const WindowState&) const = default;
};

WindowState CaptureWindowState(TForm1& form);
