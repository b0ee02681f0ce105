#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/GameLimits.h"

class DataTable;

// What the shops offer: the items of serial numbers 1 … 144 whose row is
// marked available, with the name and price their tooltips give. Read once
// after the item table opens, without moving its row; immutable afterwards.
class ItemCatalogue {
public:
    struct Item {
        std::int32_t sn = 0;
        std::string name;        // the serial number where the name cell does not read
        std::int32_t price = 0;  // 0 where the price cell does not read
    };

    // A table without rows offers nothing. An item whose availability
    // cell does not read is not offered, as a shop's grid leaves its place
    // empty.
    explicit ItemCatalogue(const DataTable& items);

    // The item of a serial number if a shop offers it, else nullptr.
    const Item* find(std::int32_t sn) const;
    // Ascending serial numbers.
    const std::vector<Item>& offered() const { return m_offered; }
    // What the items of the slots cost in the shops.
    std::int32_t priceOf(const std::array<std::int32_t, GameLimits::kInventorySlots>& slots) const;

private:
    std::vector<Item> m_offered;
};

// The offered item of a serial number in a list ascending by serial number,
// or nullptr.
const ItemCatalogue::Item* FindOffered(const std::vector<ItemCatalogue::Item>& offered,
                                       std::int32_t sn);
// The price of the items of the slots, by a list of the offered items; an
// empty slot, or an item no shop offers, counts nothing.
std::int32_t PriceOfSlots(const std::vector<ItemCatalogue::Item>& offered,
                          const std::array<std::int32_t, GameLimits::kInventorySlots>& slots);
