#pragma once

#include <optional>
#include <string>

// The program's texts are UTF-8 inside and GBK (code page 936) in the files
// the game data and the export use.
namespace Gbk {
// UTF-8 → GBK; nullopt when a character has no GBK form.
std::optional<std::string> encode(const std::string& utf8);
// GBK → UTF-8; nullopt when the bytes are not valid GBK.
std::optional<std::string> decode(const std::string& gbk);
// GBK → UTF-8 as a text file of the system code page reads: each invalid
// sequence, a character cut off at the end included, becomes U+FFFD in its
// place and the rest reads as it is.
std::string decodeReplacing(const std::string& gbk);
}  // namespace Gbk
