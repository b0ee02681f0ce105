/*
 * StepText compares two builds in a fixed order and names the first difference, reading hero and
 * item names from the data sets; TypedInput finds the single extra input a step typed into when
 * nothing else changed.
 */
#include "ui/builds/StepText.h"

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"

namespace {

constexpr ColumnName kHeroName{"HeroName"};
constexpr ColumnName kItemName{"ItenNameCN"};
// The inputs' labels in the window, by tag order.
const char* const kExtraLabels[] = {"力量", "敏捷", "智力", "护甲", "基础攻击力%", "攻击力"};

// Locates the row whose key column equals sn and reads the name column; a missing row or an
// unreadable name gives "#" and the number, for example "#17".
std::string nameOf(DataSet& table, std::string_view key, std::int32_t sn,
                   const ColumnName& column) {
    try {
        if (table.Locate(key, sn)) return table.FieldValue(column).toText();
    } catch (const DataError&) {  // a name that does not read: the number alone
    }
    return "#" + std::to_string(sn);
}

}  // namespace

std::string StepText(const Build& a, const Build& b, const TypedExtras& typedBefore,
                     const TypedExtras& typedAfter) {
    if (a.heroSN != b.heroSN)
        return "选择英雄 " + nameOf(DataMo->ADODataSetHero, "HeroSN", b.heroSN, kHeroName);
    if (a.level != b.level)
        return "等级 " + std::to_string(a.level) + " → " + std::to_string(b.level);
    for (std::size_t i = 0; i < a.slots.size(); ++i) {
        // A nonzero new slot value is a purchase; zero means the old item in that slot was sold.
        if (a.slots[i] == b.slots[i]) continue;
        DataSet& items = DataMo->ADODataSetItem;
        return b.slots[i] != 0 ? "购买 " + nameOf(items, "ItemSN", b.slots[i], kItemName)
                               : "卖出 " + nameOf(items, "ItemSN", a.slots[i], kItemName);
    }
    // The default empty arrays compare equal, so without typed texts this loop names nothing.
    for (std::size_t i = 0; i < typedBefore.size(); ++i) {
        if (typedBefore[i] != typedAfter[i])
            return std::string("附加") + kExtraLabels[i] + " = " + typedAfter[i];
    }
    return "更改配装";
}

int TypedInput(const Build& before, const Build& after, const TypedExtras& typedBefore,
               const TypedExtras& typedAfter) {
    int typed = -1;
    for (std::size_t i = 0; i < typedBefore.size(); ++i) {
        if (typedBefore[i] == typedAfter[i]) continue;
        // A second changed input means more than one was typed into, so -1; only input 2 changing,
        // with hero, level and slots equal, gives 2.
        if (typed >= 0) return -1;
        typed = static_cast<int>(i);
    }
    const bool buildElse = before.heroSN == after.heroSN && before.level == after.level &&
                           before.slots == after.slots;
    return buildElse ? typed : -1;
}
