#pragma once

#include <string>

// The directory of the running program without a trailing separator; empty
// until the main window's creation sets it, constant afterwards.
extern std::string AppPath;
