#pragma once

#include <string>

// The application's own title (taskbar button, caption of every message
// box), apart from the main window's caption.
const std::string& ApplicationTitle();
void SetApplicationTitle(const std::string& title);

inline constexpr const char* kApplicationTitle = "VEXLO模拟器";
