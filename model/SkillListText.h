#pragma once

#include <optional>
#include <string>
#include <vector>

// The description of the skill-list icon numbered n (1 to 10), from its GBK
// text file in the program's Data tree, one entry per line (CR LF, CR or LF
// ends a line). nullopt when the file is missing or unreadable, or when its
// bytes are not GBK: text that cannot be read faithfully is not read at all.
// So is anything but a regular file of at most DataFileLimit::kSkillText
// bytes.
std::optional<std::vector<std::string>> ReadSkillListText(const std::string& programDirectory,
                                                          int n);
