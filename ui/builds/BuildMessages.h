#pragma once

#include <string>

#include "model/builds/BuildCodeTexts.h"

// The user's texts about build codes and saved builds, in one place.
namespace BuildMessages {

// The box shown when a code cannot be applied, and the status-bar warning
// after applying a code made with other game data: the model's texts, which
// the web page shows too.
using BuildCodeTexts::kOtherData;
using BuildCodeTexts::Refusal;

// The saved builds' file did not read (why): where it was kept, or that it
// could not be moved (then nothing is written over it this run).
std::string UnreadableList(const std::string& why, const std::string& keptAside);
std::string UnwritableList(const std::string& why);
std::string UnreadableImport(const std::string& why);

}  // namespace BuildMessages
