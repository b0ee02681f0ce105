#pragma once

#include <string>
#include <vector>

// Checks a Data tree the way the program will read it and returns one line
// per fault, in a fixed order:
//   "HeroData 15 Skill4Level3: Null"    a cell that fails its conversion
//   "HeroData: column HeroStory missing", "ItemData 37: row missing",
//   "HeroData 13: duplicate serial number"
//   "Image/Item/29.jpg: missing", "Image/Hero/4/1.jpg: cannot be decoded"
//   "Image/Hero/15/3.txt: not valid GBK"
// A database that does not open is the one finding "hsdata.mdb: …". Pictures
// are checked for every offered hero and item, for every hero of places 1–9
// (the first selection at start-up may pick one of them, offered or not),
// and for the fixed pictures. Never throws for anything found in the tree.
std::vector<std::string> CheckDataTree(const std::string& dataDirectory,
                                       const std::string& password);
