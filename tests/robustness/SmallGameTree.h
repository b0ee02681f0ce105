#pragma once

// A complete but small game: every hero row 1–108 and item row 1–144 with
// varied values (the non-stacking items among them), every picture the
// program and the checker look for, the skill-list texts and no Config.ini.
// Heroes at places 10–12 are not offered, so that their pictures can stay
// away. The pictures are one tiny JPEG and one tiny GIF, written once and
// copied, which keeps a tree to well under a megabyte.

#include <string>
#include <vector>

#include "data/store/DatabaseWriter.h"
#include "tests/support/FixtureDataTree.h"

namespace SmallGame {

inline constexpr int kHeroes = 108;
inline constexpr int kItems = 144;
inline constexpr int kPlacesOffered = 9;  // places 10–12 of each tavern stay empty

std::vector<TableContent> Tables();
// The primary attribute (1–3) the tables give a hero.
int HeroQuality(int heroSN);
// Writes the whole tree, database included, into the fixture's directory.
void Write(const FixtureDataTree& tree);
// Writes everything but the database.
void WriteFiles(const FixtureDataTree& tree);

// A valid JPEG and GIF of a few pixels; the checker and the window decode
// them.
const std::string& TinyJpeg();
const std::string& TinyGif();

}  // namespace SmallGame
