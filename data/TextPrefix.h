#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The first `characters` characters of a UTF-8 text, then "…" when there
// are more; the whole text when there are not. Never cuts inside a
// character, whatever the bytes (invalid UTF-8 included).
std::string TextPrefix(std::string_view text, std::size_t characters);
