#pragma once

#include <QString>
#include <cstddef>
#include <string>

// A text of the game data as a window lays it out: its first
// kShownCharacters characters, then "…" when there are more. The Data tree
// is untrusted, and Qt lays out the whole of a label's, a box's or a cell's
// text, some of it more than once: a cell of a million characters would
// keep the window busy for minutes. Every text a real data set holds fits
// many times over, so what it shows stays as it was.
inline constexpr std::size_t kShownCharacters = 4096;

// UTF-8 in; the bound is applied before the text becomes a QString.
QString ShownText(const std::string& utf8);
