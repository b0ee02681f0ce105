#pragma once

#include <map>
#include <string>

class TForm1;

// What a dump shows of the main window, as one comparable text per entry:
// every control (caption, tooltip and its switch, shown, enabled, colour,
// place, picture), the hero and item records, the inventory and the tavern
// and shop shown. Two windows with equal records cannot be told apart.
std::map<std::string, std::string> RecordWindow(TForm1& form);

// The entries that differ, "name: a | b" one per line, for a failure message.
std::string RecordDifferences(const std::map<std::string, std::string>& a,
                              const std::map<std::string, std::string>& b);
