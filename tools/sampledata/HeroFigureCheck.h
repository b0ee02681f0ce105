#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Variant.h"

// The figures of an offered hero that the model cannot use sensibly, each
// named by the cell that puts it there, as "COLUMN: what is wrong":
//   "initialHP: 0 leaves 0 hit points at level 1"
//   "BaseAttackTime: 0 gives an attack interval of 0 at level 1"
//   "initialDef: -100 gives armour -98.26 at level 1, where damage
//    reduction has no meaning"
// The model computes the hero at levels 1 and 25 without items or extras;
// the attributes grow in a straight line, so these two bound every level.
// `cells` holds the hero's cells by column name; a hero whose numbers are
// not all there (their faults are reported already) is not computed.
std::vector<std::string> UnusableHeroFigures(const std::map<std::string, Variant>& cells);
