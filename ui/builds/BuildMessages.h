#pragma once

#include <string>

class BuildCodeError;

// The user's texts about build codes and saved builds, in one place.
namespace BuildMessages {

// The box shown when a code cannot be applied: what is wrong with it. A
// hero or item this data does not offer is said to be in `source` (the
// code, or a saved build by its name).
std::string Refusal(const BuildCodeError& error, const std::string& source = "配装代码");
// The status-bar warning after applying a code made with other game data.
inline constexpr const char* kOtherData = "配装代码来自另一份游戏数据，已按本数据应用";

// The saved builds' file did not read (why): where it was kept, or that it
// could not be moved (then nothing is written over it this run).
std::string UnreadableList(const std::string& why, const std::string& keptAside);
std::string UnwritableList(const std::string& why);
std::string UnreadableImport(const std::string& why);

}  // namespace BuildMessages
