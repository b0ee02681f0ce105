#pragma once

#include <string>

class BuildCodeError;

// The user's texts about build codes, in one place.
namespace BuildMessages {

// The box shown when a code cannot be applied: what is wrong with it.
std::string Refusal(const BuildCodeError& error);
// The status-bar warning after applying a code made with other game data.
inline constexpr const char* kOtherData = "配装代码来自另一份游戏数据，已按本数据应用";

}  // namespace BuildMessages
