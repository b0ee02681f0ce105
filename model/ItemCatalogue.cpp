/*
 * Builds the list of items the shops offer from the item table and answers look-ups and slot
 * prices from it. The constructor walks serial numbers in ascending order, so m_offered comes out
 * sorted, which FindOffered's binary search depends on. find and priceOf only hand that list to
 * the free functions, which work the same on any list sorted by serial number.
 */
#include "model/ItemCatalogue.h"

#include <algorithm>

#include "data/ColumnName.h"
#include "data/DataError.h"
#include "data/DataTable.h"
#include "model/BuildRules.h"

namespace {

using BuildRules::kLastItemSN;

// Reads one cell with the given conversion. It gives the fallback when the table lacks the column
// (index −1) or when the read or conversion throws DataError, such as for a Null.
template <typename Value, typename Read>
Value readOr(const DataTable& items, int row, int column, Read read, Value fallback) {
    if (column < 0) return fallback;
    try {
        return read(items.cell(row, column));
    } catch (const DataError&) {
        return fallback;
    }
}

}  // namespace

ItemCatalogue::ItemCatalogue(const DataTable& items) {
    const int available = items.columnIndex(ColumnName("ItemAvailable"));
    const int name = items.columnIndex(ColumnName("ItenNameCN"));
    const int price = items.columnIndex(ColumnName("ItemPrice"));
    const auto& rows = items.keyRows();
    // Ascending serial numbers keep m_offered sorted; a serial number with no row is skipped.
    for (std::int32_t sn = 1; sn <= kLastItemSN; ++sn) {
        const auto found = rows.find(sn);
        if (found == rows.end()) continue;
        const int row = found->second;
        if (!readOr(
                items, row, available, [](const Variant& v) { return v.toBool(); }, false))
            continue;
        // Example: if item 7's name cell does not read, it is listed as "7"; if its price cell
        // does not read, its price is 0.
        m_offered.push_back(
            {sn,
             readOr(
                 items, row, name, [](const Variant& v) { return v.toText(); }, std::to_string(sn)),
             readOr(
                 items, row, price, [](const Variant& v) { return v.toInt(); }, 0)});
    }
}

const ItemCatalogue::Item* ItemCatalogue::find(std::int32_t sn) const {
    return FindOffered(m_offered, sn);
}

std::int32_t ItemCatalogue::priceOf(
    const std::array<std::int32_t, GameLimits::kInventorySlots>& slots) const {
    return PriceOfSlots(m_offered, slots);
}

const ItemCatalogue::Item* FindOffered(const std::vector<ItemCatalogue::Item>& offered,
                                       std::int32_t sn) {
    // lower_bound gives the first item whose sn is not below the key. Example: in {2, 5, 9}, sn 5
    // lands on 5 and returns it, while sn 6 lands on 9 and gives nullptr.
    const auto item =
        std::lower_bound(offered.begin(), offered.end(), sn,
                         [](const ItemCatalogue::Item& item, std::int32_t key) { return item.sn < key; });
    return item != offered.end() && item->sn == sn ? &*item : nullptr;
}

std::int32_t PriceOfSlots(const std::vector<ItemCatalogue::Item>& offered,
                          const std::array<std::int32_t, GameLimits::kInventorySlots>& slots) {
    std::int32_t price = 0;
    // Each slot is looked up on its own, so an item in two slots is priced twice. A serial number
    // missing from the list, such as 0, adds nothing.
    for (std::int32_t sn : slots)
        if (const ItemCatalogue::Item* item = FindOffered(offered, sn)) price += item->price;
    return price;
}
