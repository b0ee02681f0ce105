#pragma once

#include <array>
#include <string>

#include "model/Build.h"

class TForm1;

// What the user has set in the main window: the build, the texts of the six
// extra-bonus inputs as typed, and the tavern and shop shown. Everything
// else the window shows follows from these through its handlers.
struct WindowState {
    Build build;
    std::array<std::string, 6> extraTexts;
    int tavern = 1;
    int shop = 0;  // 0: no shop clicked yet
    bool operator==(const WindowState&) const = default;
};

WindowState CaptureWindowState(TForm1& form);
