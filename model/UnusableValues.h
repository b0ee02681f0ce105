#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/Variant.h"

// The values of an offered hero's or item's row that convert but that the
// model cannot use, each named by the cell that puts it there, as
// "COLUMN: what is wrong":
//   "HeroQuality: 4 is not 1, 2 or 3", "ItemPrice: -5 is negative"
//   "ItemArmorAdd: inf is not a finite number"
//   "StrengthGrow: 1e+08 per level overflows at level 25"
//   "initialHP: 0 leaves 0 hit points at level 1"
//   "BaseAttackTime: 0 gives an attack interval of 0 at level 1"
//   "initialDef: -100 gives armour -98.26 at level 1, where damage
//    reduction has no meaning"
// `cells` holds the row's cells that convert, by column name as the schema
// spells it. A hero's figures are computed at levels 1 and 25 without items
// or extras (the attributes grow in a straight line, so these two bound every
// level), and only when its numbers are all there: the faults of the others
// are reported already. Every reader of untrusted game data asks here: the
// data checker and the bundle loader.
std::vector<std::string> UnusableValues(const std::map<std::string, Variant>& cells, bool heroRow);

// "inf is not a finite number" for a value that reads as a real the model
// cannot compute with; nothing for any other. Throws DataError when the value
// is no number.
std::optional<std::string> NonFiniteReal(const Variant& value);
