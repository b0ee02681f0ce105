#pragma once

#include <optional>
#include <string>
#include <vector>

// The description of the skill-list icon numbered n (1 to 10), from its GBK
// text file in the program's Data tree, one entry per line (CR LF, CR or LF
// ends a line). nullopt when the file is missing or unreadable, and for
// anything but a regular file of at most DataFileLimit::kSkillText bytes.
// Bytes that are not valid GBK read as U+FFFD in their place, as any text of
// the system code page does, so a damaged file still shows all that it holds.
std::optional<std::vector<std::string>> ReadSkillListText(const std::string& programDirectory,
                                                          int n);
