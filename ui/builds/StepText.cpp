#include "ui/builds/StepText.h"

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"

namespace {

constexpr ColumnName kHeroName{"HeroName"};
constexpr ColumnName kItemName{"ItenNameCN"};
// The inputs' labels in the window, by tag order.
const char* const kExtraLabels[] = {"力量", "敏捷", "智力", "护甲", "基础攻击力%", "攻击力"};

std::string nameOf(DataSet& table, std::string_view key, std::int32_t sn,
                   const ColumnName& column) {
    try {
        if (table.Locate(key, sn)) return table.FieldValue(column).toText();
    } catch (const DataError&) {  // a name that does not read: the number alone
    }
    return "#" + std::to_string(sn);
}

}  // namespace

std::string StepText(const WindowState& before, const WindowState& after) {
    const Build& a = before.build;
    const Build& b = after.build;
    if (a.heroSN != b.heroSN)
        return "选择英雄 " + nameOf(DataMo->ADODataSetHero, "HeroSN", b.heroSN, kHeroName);
    if (a.level != b.level)
        return "等级 " + std::to_string(a.level) + " → " + std::to_string(b.level);
    for (std::size_t i = 0; i < a.slots.size(); ++i) {
        if (a.slots[i] == b.slots[i]) continue;
        DataSet& items = DataMo->ADODataSetItem;
        return b.slots[i] != 0 ? "购买 " + nameOf(items, "ItemSN", b.slots[i], kItemName)
                               : "卖出 " + nameOf(items, "ItemSN", a.slots[i], kItemName);
    }
    for (std::size_t i = 0; i < before.extraTexts.size(); ++i) {
        if (before.extraTexts[i] != after.extraTexts[i])
            return std::string("附加") + kExtraLabels[i] + " = " + after.extraTexts[i];
    }
    return "更改配装";
}

int TypedInput(const WindowState& before, const WindowState& after) {
    int typed = -1;
    for (std::size_t i = 0; i < before.extraTexts.size(); ++i) {
        if (before.extraTexts[i] == after.extraTexts[i]) continue;
        if (typed >= 0) return -1;
        typed = static_cast<int>(i);
    }
    const bool buildElse = before.build.heroSN == after.build.heroSN &&
                           before.build.level == after.build.level &&
                           before.build.slots == after.build.slots;
    return buildElse ? typed : -1;
}
