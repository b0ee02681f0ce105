#pragma once

#include <string>

// Every shortcut of the program with what it does, as F1 in either window
// shows it: a table of two columns, the keys and what they do, so that the
// descriptions line up whatever the keys' widths (a box shows it as rich
// text).
std::string ShortcutList();
