#pragma once

#include <string>
#include <string_view>

// A value of the Data tree as a message quotes it: its first
// kQuotedCharacters characters, then "…" when there are more. The tree is
// untrusted, and a message box lays out the whole of its text: a cell of a
// million characters would keep it busy for minutes.
inline constexpr std::size_t kQuotedCharacters = 200;

// UTF-8 in, UTF-8 out; never cuts inside a character.
std::string ValueForMessage(std::string_view text);
