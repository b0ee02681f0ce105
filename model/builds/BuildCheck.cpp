#include "model/builds/BuildCheck.h"

#include <string>

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"
#include "model/GameLimits.h"
#include "model/builds/BuildCodeError.h"

namespace {

constexpr std::string_view kHeroSN = "HeroSN";
constexpr std::string_view kItemSN = "ItemSN";
constexpr ColumnName kAvailable{"Available"};
constexpr ColumnName kItemAvailable{"ItemAvailable"};
// Serial numbers that a tavern or shop grid can show.
constexpr std::int32_t kLastHeroSN = GameLimits::kTaverns * GameLimits::kPlaces;
constexpr std::int32_t kLastItemSN = GameLimits::kShops * GameLimits::kPlaces;

bool offered(DataSet& table, std::string_view key, std::int32_t sn, std::int32_t lastSN,
             const ColumnName& available) {
    if (sn < 1 || sn > lastSN || !table.Locate(key, sn)) return false;
    try {
        return table.FieldValue(available).toBool();
    } catch (const DataError&) {  // a Null or a text: the grid would not show it
        return false;
    }
}

}  // namespace

void CheckOffered(const Build& build, DataSet& heroes, DataSet& items) {
    if (!offered(heroes, kHeroSN, build.heroSN, kLastHeroSN, kAvailable)) {
        throw BuildCodeError(
            BuildCodeProblem::HeroNotOffered,
            "hero " + std::to_string(build.heroSN) + " is not offered by this data", build.heroSN);
    }
    for (std::int32_t item : build.slots) {
        if (item != 0 && !offered(items, kItemSN, item, kLastItemSN, kItemAvailable)) {
            throw BuildCodeError(BuildCodeProblem::ItemNotOffered,
                                 "item " + std::to_string(item) + " is not offered by this data",
                                 item);
        }
    }
}
