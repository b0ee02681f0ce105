#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The items the shops show, by ascending serial number, with the name and
// price their tooltips give: for lists a user picks items from.
struct ShopItem {
    std::int32_t sn = 0;
    std::string name;  // the serial number where the name cell does not read
    std::int32_t price = 0;
};

// Reads the item data set; call on the window's thread. An item whose
// ItemAvailable cell does not read is not shown, as a shop's grid leaves
// its place empty; a price that does not read counts as 0 here.
std::vector<ShopItem> ShopItems();

// The item of this serial number in the list, or nullptr.
const ShopItem* FindShopItem(const std::vector<ShopItem>& items, std::int32_t sn);
