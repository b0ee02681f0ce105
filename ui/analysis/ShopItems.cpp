#include "ui/analysis/ShopItems.h"

#include <algorithm>

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"
#include "model/GameLimits.h"

namespace {

constexpr std::string_view kItemSN = "ItemSN";
constexpr ColumnName kItemAvailable{"ItemAvailable"};
constexpr ColumnName kItenNameCN{"ItenNameCN"};
constexpr ColumnName kItemPrice{"ItemPrice"};
// The last serial number a shop's grid can show.
constexpr std::int32_t kLastItemSN = GameLimits::kShops * GameLimits::kPlaces;

template <typename Read>
auto readOr(Read read, decltype(read()) fallback) {
    try {
        return read();
    } catch (const DataError&) {
        return fallback;
    }
}

}  // namespace

std::vector<ShopItem> ShopItems() {
    std::vector<ShopItem> shown;
    if (DataMo == nullptr) return shown;
    DataSet& items = DataMo->ADODataSetItem;
    for (std::int32_t sn = 1; sn <= kLastItemSN; ++sn) {
        if (!items.Locate(kItemSN, sn)) continue;
        if (!readOr([&] { return items.FieldValue(kItemAvailable).toBool(); }, false)) continue;
        shown.push_back(
            {sn, readOr([&] { return items.FieldValue(kItenNameCN).toText(); }, std::to_string(sn)),
             readOr([&] { return items.FieldValue(kItemPrice).toInt(); }, 0)});
    }
    return shown;
}

const ShopItem* FindShopItem(const std::vector<ShopItem>& items, std::int32_t sn) {
    const auto item = std::ranges::find(items, sn, &ShopItem::sn);
    return item == items.end() ? nullptr : &*item;
}
