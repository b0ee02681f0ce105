#pragma once

#include <cstdint>
#include <vector>

#include "model/ItemCatalogue.h"

// The items the shops show, by ascending serial number, with the name and
// price their tooltips give: for lists a user picks items from.
using ShopItem = ItemCatalogue::Item;

// What the opened item table's shops offer (model/ItemCatalogue.h); nothing
// while no data is open. Call on the window's thread.
std::vector<ShopItem> ShopItems();

// The item of this serial number in the list, or nullptr.
const ShopItem* FindShopItem(const std::vector<ShopItem>& items, std::int32_t sn);
