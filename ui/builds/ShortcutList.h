#pragma once

#include <string>

// Every shortcut of the program with what it does, as the F1 list in the
// analysis window shows it: one line each, "\r" between them.
std::string ShortcutList();
