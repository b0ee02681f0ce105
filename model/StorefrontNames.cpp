/*
 * Holds the tavern and shop name tables in Chinese and English, with a side-and-attribute hint for
 * each tavern, and looks entries up by 1-based number.
 */
#include "model/StorefrontNames.h"

#include <array>

#include "model/GameLimits.h"

namespace {

// The position is the tavern number minus one. Taverns 1–3 hold intelligence heroes, 4–6 agility
// and 7–9 strength, and each group runs Warden, Neutral, Blight.
constexpr std::array<TavernName, GameLimits::kTaverns> kTaverns = {{
    {{"曙光酒馆", "Daybreak Tavern"}, "近卫阵营 智力英雄", "Warden side, intelligence heroes"},
    {{"暮色酒馆", "Gloaming Tavern"}, "中立阵营 智力英雄", "Neutral, intelligence heroes"},
    {{"午夜酒馆", "Midnight Tavern"}, "天灾阵营 智力英雄", "Blight side, intelligence heroes"},
    {{"清晨酒馆", "Morning Tavern"}, "近卫阵营 敏捷英雄", "Warden side, agility heroes"},
    {{"黎明酒馆", "First Light Tavern"}, "中立阵营 敏捷英雄", "Neutral, agility heroes"},
    {{"夜色酒馆", "Nightfall Tavern"}, "天灾阵营 敏捷英雄", "Blight side, agility heroes"},
    {{"日出酒馆", "Sunrise Tavern"}, "近卫阵营 力量英雄", "Warden side, strength heroes"},
    {{"黄昏酒馆", "Dusk Tavern"}, "中立阵营 力量英雄", "Neutral, strength heroes"},
    {{"黑夜酒馆", "Deep Night Tavern"}, "天灾阵营 力量英雄", "Blight side, strength heroes"},
}};

constexpr std::array<StorefrontName, GameLimits::kShops> kShops = {{
    {"奇迹古树", "Elder Tree of Wonders"},
    {"恶魔遗物", "Fiendish Relics"},
    {"饰品商人", "Trinket Dealer"},
    {"武器商人", "Weaponsmith"},
    {"远古兵器", "Ancient Armoury"},
    {"魅惑遗物", "Charmed Relics"},
    {"保护领地", "Warded Grounds"},
    {"秘法圣所", "Arcane Sanctum"},
    {"支援法衣", "Support Vestments"},
    {"圣物关口", "Relic Gate"},
    {"黑市商人", "Black Market"},
    {"[开心超市]", "[Cheerful Mart]"},
}};

}  // namespace

const TavernName& TavernNameOf(int tavern) {
    // Tavern 0 becomes a huge index after the cast, as does any number past the table, so at()
    // throws std::out_of_range instead of reading outside.
    return kTaverns.at(static_cast<std::size_t>(tavern - 1));
}

const StorefrontName& ShopNameOf(int shop) {
    // As for taverns: a shop number outside 1 to the table's size throws std::out_of_range.
    return kShops.at(static_cast<std::size_t>(shop - 1));
}
