#pragma once

#include <string>
#include <vector>

// Cuts a text into lines the way a text file is read: a CR LF, a lone CR or
// a lone LF ends a line, and text after the last break is one more line.
// So "" gives no line, "a\r\n" one, "a\r\n\r\n" two ("a" and "").
std::vector<std::string> SplitTextLines(const std::string& text);
