#pragma once

#include <string>
#include <string_view>

// The text as valid UTF-8: each byte that does not begin a complete, valid
// sequence (a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate, a code point above U+10FFFF) becomes U+FFFD and the
// reading goes on at the next byte. JSON text is UTF-8, and the game data's
// texts are not checked on the way in; this is how the program has always
// read them (QString::fromUtf8 does the same), so the command line's output
// keeps its bytes.
std::string ValidUtf8(std::string_view text);
