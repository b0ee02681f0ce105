#pragma once

#include <string>

class HeadlessDriver;

// The state of a headless run as one JSON object: every control of both
// windows, the hero and item records, the inventory, the tavern and shop
// shown, the boxes and reports in order, the quit request, the pages opened,
// the files written, the clipboard's text, the undo history and, while any
// is open, the companion windows with their tabs, tables and plots.
std::string UiDump(HeadlessDriver& driver);
