/*
 * Turns the optimizer's refusals and the goal parser's errors into the sentences the window shows,
 * one per reason. Where a sentence needs them, it fills in item names, the kept items' cost, the
 * budget or the largest rank count. A reason the switches do not name falls back to the error's
 * own text.
 */
#include "ui/analysis/OptimizerRefusals.h"

#include "ui/platform/DisplayText.h"
#include "ui/platform/ShownText.h"

namespace {

// An item missing from the shop list is shown by its number, so a refusal about it still names
// something the user can find.
QString itemName(std::int32_t sn, const std::vector<ShopItem>& items) {
    const ShopItem* item = FindShopItem(items, sn);
    return item == nullptr ? QString::number(sn) : ShownText(item->name);
}

// The literals in this file are UTF-8 text and are read as such.
QString words(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

QString RefusalText(const OptimizerError& refused, std::int64_t budget,
                    const std::vector<ShopItem>& items) {
    using Reason = OptimizerError::Reason;
    switch (refused.reason()) {
        case Reason::NegativeBudget:
            return words("预算不能是负数");
        case Reason::ItemNotOnOffer:
            return words("商店里没有“%1”").arg(itemName(refused.item(), items));
        case Reason::ItemKeptAndExcluded:
            return words("“%1”既要保留又被排除").arg(itemName(refused.item(), items));
        case Reason::TooManyKept:
            return words("最多只能保留六件物品");
        case Reason::FreeSlotsOutOfRange:
            return words("空余格数应为 1 到 6");
        case Reason::SlotsBeyondSix:
            return words("保留的物品与空余格数合计超过六格");
        case Reason::KeptItemsRejected:
            return words("保留的物品无法计算");
        case Reason::KeptItemsOverBudget:
            // The kept cost fills %1 and the budget %2: kept items of 3000 against a budget of
            // 2500 put both numbers in the sentence.
            return words("保留的物品共 %1 金，超过预算 %2 金").arg(refused.keptCost()).arg(budget);
        case Reason::LimitsContradict:
            return words("同一项的下限高于上限");
        case Reason::CountOutOfRange:
            return words("名次数应为 1 到 %1").arg(kMostRanked);
        case Reason::CheckpointsNotRising:
            return words("购买计划的金额应逐个增大");
    }
    // Reached only for a reason outside the cases above.
    return ToQString(refused.what());
}

QString GoalErrorText(const GoalError& wrong) {
    using Reason = GoalError::Reason;
    const QString name = ToQString(wrong.name());
    switch (wrong.reason()) {
        case Reason::UnknownName:
            return words("没有叫“%1”的目标").arg(name);
        case Reason::WeightNotANumber:
            // The two-argument arg fills %1 and %2 in one pass, so a name that itself contains
            // "%2" is not substituted a second time.
            return words("%1 的权重应是数字，而不是“%2”").arg(name, ToQString(wrong.weight()));
        case Reason::NamedTwice:
            return words("目标 %1 写了两次").arg(name);
        case Reason::WeightTooLarge:
            return words("%1 的权重过大，加权后会溢出").arg(name);
        case Reason::LimitNotANumber:
            return words("%1 的限制值应是数字，而不是“%2”").arg(name, ToQString(wrong.weight()));
    }
    return ToQString(wrong.what());
}
