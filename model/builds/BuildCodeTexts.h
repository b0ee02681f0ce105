#pragma once

#include <string>

class BuildCodeError;

// The user's texts about a build code, the same in the main window and on
// the web page. Lines break with "\r", as the window's message boxes do.
namespace BuildCodeTexts {

// Why a code cannot be applied, and that the build stays as it was. A hero
// or item this data does not offer is said to be in `source` (the code, or a
// saved build by its name).
std::string Refusal(const BuildCodeError& error, const std::string& source = "配装代码");
// Said after applying a code made with other game data.
inline constexpr const char* kOtherData = "配装代码来自另一份游戏数据，已按本数据应用";

}  // namespace BuildCodeTexts
