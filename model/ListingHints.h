#pragma once

#include <cstdint>
#include <string>

#include "data/Variant.h"

// The tooltips of the two listings: a hero portrait in the tavern grid and an
// item picture in the shop. They are put together by variant addition from the
// column values, so a Null in any column makes the whole text Null and its
// conversion fails with a DataError naming that column.

// "<SN>_<HeroName>", the serial number in decimal without leading zeros.
std::string HeroPortraitHint(std::int32_t heroSN, const Variant& heroName);

// The ItemData columns an item tooltip shows, as read from the current row.
struct ItemHintColumns {
    Variant nameCN;    // ItenNameCN
    Variant key;       // ItemSKey, "-" for none
    Variant nameEN;    // ItemNameEN
    Variant price;     // ItemPrice, shown as an integer
    Variant function;  // ItemFunction
    Variant built;     // ItemBuilt
};

// Five lines joined by "\r": the Chinese name with the key text (one blank
// when the key is exactly "-", else "(key)"), the English name, "￥" and the
// price, the function and the recipe.
std::string ItemHint(const ItemHintColumns& columns);
