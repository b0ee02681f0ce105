/*
 * Returns what the opened catalogue offers, or an empty list while DataMo is null.
 */
#include "ui/analysis/ShopItems.h"

#include "data/DataAccess.h"
#include "model/OpenedRecords.h"

std::vector<ShopItem> ShopItems() {
    if (DataMo == nullptr) return {};
    return OpenedItemCatalogue()->offered();
}

const ShopItem* FindShopItem(const std::vector<ShopItem>& items, std::int32_t sn) {
    return FindOffered(items, sn);
}
