/*
 * Forms every caption and tooltip of one hero's statistics area from its figures, using
 * NumberFormat for plain numbers and the StatsText forms for the rest. The attack and armour
 * tooltips reuse the damage and armour captions, so those captions must be filled first. The
 * attributes tooltip is chosen from a fixed table by the hero's quality.
 */
#include "model/StatsAreaText.h"

#include <array>

#include "data/NumberFormat.h"
#include "model/Calculation.h"
#include "model/GameRules.h"
#include "model/StatsText.h"

using NumberFormat::decimal;
using NumberFormat::general;

namespace {

// One hero quality and its attribute explanation; the three texts differ only in which attribute
// carries the "--主要属性" line and the one-damage-per-point line.
struct AttributesTip {
    std::int32_t quality;
    const char* text;
};
constexpr std::array<AttributesTip, 3> kAttributesTips = {{
    {GameRules::kStrengthHero,
     "英雄属性:\r力量:\r--主要属性\r-每点增加1点伤害\r-每点增加19点生命\r-每点增加生命回复速度\r"
     "敏捷:\r-每7点增加1点护甲\r-每点增加1%的攻击速度\r智力:\r-每点增加13点魔法\r-"
     "每点增加魔法回复速度"},
    {GameRules::kAgilityHero,
     "英雄属性:\r力量:\r-每点增加19点生命\r-每点增加生命回复速度\r敏捷:\r--主要属性\r-"
     "每点增加1点伤害\r"
     "-每7点增加1点护甲\r-每点增加1%的攻击速度\r智力:\r-每点增加13点魔法\r-每点增加魔法回复速度"},
    {GameRules::kIntelligenceHero,
     "英雄属性:\r力量:\r-每点增加19点生命\r-每点增加生命回复速度\r敏捷:\r-每7点增加1点护甲\r"
     "-每点增加1%的攻击速度\r智力:\r--主要属性\r-每点增加1点伤害\r-每点增加13点魔法\r-"
     "每点增加魔法回复速度"},
}};

}  // namespace

StatsAreaTexts StatsAreaTextsOf(const CHero& hero, std::int32_t inventoryPrice,
                                const std::optional<std::string>& rangeShown) {
    StatsAreaTexts texts;
    texts.hp = decimal(hero.HP);
    texts.mp = decimal(hero.MP);
    texts.level = decimal(hero.Level);
    texts.damage = StatsText::damage(hero.DamageMin, hero.DamageMax, hero.DamageBonus);
    texts.armor = StatsText::armor(hero.BaseArmor, hero.BonusArmor);
    texts.strength = StatsText::withBonus(hero.Strength, hero.BonusStrength);
    texts.agility = StatsText::withBonus(hero.Agility, hero.BonusAgility);
    texts.intelligence = StatsText::withBonus(hero.Intelligence, hero.BonusIntelligence);
    texts.inventory = "物品栏(" + decimal(inventoryPrice) + ")";

    texts.hpRegenTip = "生命回复速度:" + StatsText::twoDecimals(hero.HpRegain);
    texts.mpRegenTip = "魔法回复速度:" + StatsText::twoDecimals(hero.MpRegain);
    texts.attackIntervalTip = "攻击速度(攻击间隔)" + StatsText::twoDecimals(hero.AttackInterval);
    // value_or builds the fallback text even when a range is given. A rangeShown holding an empty
    // string shows an empty range; only nullopt falls back to the hero's AttackRange.
    texts.attackTip = "攻击力:" + texts.damage + "\r种类:英雄\r范围:" +
                      rangeShown.value_or(decimal(hero.AttackRange)) +
                      "\r速度:" + StatsText::twoDecimals(hero.AttackInterval) + "(" +
                      decimal(hero.AttackSpeed) +
                      "%)\r对加强型护甲造成50%的伤害\r"
                      "对其他护甲造成100%的伤害\r对虚无单位造成100%的伤害";
    // The unrounded base armour from agility and initial defence goes in parentheses after the
    // rounded "base+bonus" caption.
    const Extended unroundedBaseArmor = UnroundedBaseArmor(hero.Agility, hero.InitialDef);
    texts.armorTip = "护甲:" + texts.armor + "(" + general(unroundedBaseArmor) +
                     ")\r伤害减少:" + StatsText::damageReduction(hero.TotalArmor) +
                     "\r移动速度:" + decimal(hero.TotalMoveSpeed);
    // Every entry is checked. A quality that matches no entry leaves attributesTip as nullopt.
    for (const AttributesTip& tip : kAttributesTips)
        if (tip.quality == hero.HeroQuality) texts.attributesTip = tip.text;
    return texts;
}
