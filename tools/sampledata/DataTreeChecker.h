#pragma once

#include <string>
#include <vector>

// Checks a Data tree the way the program will read it and returns one line
// per fault, in a fixed order:
//   "HeroData 15 Skill4Level3: Null"    a cell that fails its conversion
//   "HeroData 15 HeroQuality: 4 is not 1, 2 or 3", "ItemData 3 ItemPrice: -5
//   is negative", "HeroData 15 StrengthGrow: inf is not a finite number",
//   "HeroData 15 StrengthGrow: 1e+08 per level overflows at level 25",
//   "HeroData 15 initialHP: 0 leaves 0 hit points at level 1"
//                                       values the model cannot use
//   "HeroData: column HeroStory missing", "ItemData 37: row missing",
//   "HeroData 13: duplicate serial number"
//   "Image/Item/29.jpg: missing", "Image/Hero/4/1.jpg: cannot be decoded"
//   "Image/Hero/15/3.txt: not valid GBK", "Image/Item/3.jpg: not a regular file"
//   "Config.ini: larger than the 4 MB limit, the program ignores it"
// A database that does not open is the one finding "hsdata.mdb: …". Pictures
// are checked for every offered hero and item, for every hero of places 1–9
// (the first selection at start-up may pick one of them, offered or not),
// and for the fixed pictures. Never throws for anything found in the tree.
std::vector<std::string> CheckDataTree(const std::string& dataDirectory,
                                       const std::string& password);
