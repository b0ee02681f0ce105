#pragma once

#include <optional>
#include <string>

// Names the first character of a UTF-8 text that has no GBK form, as
// "'·' (U+00B7)", or "invalid UTF-8"; nullopt when the whole text encodes.
// The game's texts are GBK in every file the program reads.
std::optional<std::string> FirstNonGbkCharacter(const std::string& utf8);
