#include "ui/windows/HeroDisplay.h"

#include <array>

#include "data/NumberFormat.h"
#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GameRules.h"
#include "model/StatsText.h"
#include "ui/windows/MainWindowSurface.h"

using NumberFormat::decimal;
using NumberFormat::fixed;
using NumberFormat::general;

namespace {

using Ext = Extended;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
// Shown instead of a range or missile speed of 0.
constexpr const char* kMelee = "近战";

// Labels of the three attributes; the primary one is red.
constexpr std::string_view kStrengthLabel = "StaticText26";
constexpr std::string_view kIntelligenceLabel = "StaticText28";
constexpr std::string_view kAgilityLabel = "StaticText30";

struct SkillPanel {
    std::string_view tab, leftMemo, rightMemo;
};
constexpr std::array<SkillPanel, 4> kSkillPanels = {{
    {"TabSheet3", "memoSkill11", "memoSkill12"},
    {"TabSheet4", "memoSkill21", "memoSkill22"},
    {"TabSheet5", "memoSkill31", "memoSkill32"},
    {"TabSheet6", "memoSkill41", "memoSkill42"},
}};

struct PrimaryAttributeLook {
    std::int32_t quality;
    std::string_view redLabel;
    std::array<std::string_view, 2> blackLabels;
    const char* hint;
};
constexpr std::array<PrimaryAttributeLook, 3> kPrimaryAttributeLooks = {{
    {GameRules::kStrengthHero,
     kStrengthLabel,
     {kAgilityLabel, kIntelligenceLabel},
     "英雄属性:\r力量:\r--主要属性\r-每点增加1点伤害\r-每点增加19点生命\r-每点增加生命回复速度\r"
     "敏捷:\r-每7点增加1点护甲\r-每点增加1%的攻击速度\r智力:\r-每点增加13点魔法\r-"
     "每点增加魔法回复速度"},
    {GameRules::kAgilityHero,
     kAgilityLabel,
     {kStrengthLabel, kIntelligenceLabel},
     "英雄属性:\r力量:\r-每点增加19点生命\r-每点增加生命回复速度\r敏捷:\r--主要属性\r-"
     "每点增加1点伤害\r"
     "-每7点增加1点护甲\r-每点增加1%的攻击速度\r智力:\r-每点增加13点魔法\r-每点增加魔法回复速度"},
    {GameRules::kIntelligenceHero,
     kIntelligenceLabel,
     {kStrengthLabel, kAgilityLabel},
     "英雄属性:\r力量:\r-每点增加19点生命\r-每点增加生命回复速度\r敏捷:\r-每7点增加1点护甲\r"
     "-每点增加1%的攻击速度\r智力:\r--主要属性\r-每点增加1点伤害\r-每点增加13点魔法\r-"
     "每点增加魔法回复速度"},
}};

void setHintShown(ControlSurface& window, std::string_view control, const std::string& hint) {
    window.setHint(control, hint);
    window.setShowHint(control, true);
}

}  // namespace

void MainWindowHeroView::showInfo(const CHero& hero) {
    ControlSurface& window = MainWindow();

    window.setCaption("stxtHpMp", decimal(hero.InitialHP) + "/" + decimal(hero.InitialMP));
    window.setCaption("TabSheet1", hero.HeroName);
    window.setCaption("stxtTitle1", hero.HeroName);
    window.setCaption("stxtTitle3", hero.HeroName);
    window.setCaption("stxtName2", hero.HeroTitleCN);
    window.setHint("stxtTitle1", hero.HeroNameEn);
    window.setHint("stxtName2", hero.HeroTitleEn);
    window.setHint("imgHeroFace", hero.HeroStory);

    window.setCaption("stxtStre1", decimal(hero.InitialStrength));
    window.setCaption("stxtAgil1", decimal(hero.InitialAgility));
    window.setCaption("stxtInte1", decimal(hero.InitialIntelligence));
    window.setCaption("stxtAtak1",
                      decimal(hero.InitialDamage1) + "-" + decimal(hero.InitialDamage2));
    window.setCaption("stxtAtakRnge1", decimal(hero.AttackRange));
    if (hero.AttackRange == 0) window.setCaption("stxtAtakRnge1", kMelee);

    window.setCaption("stxtArmr00", fixed(hero.InitialArmor, 2, 1));
    window.setCaption("stxtAtak2",
                      decimal(hero.InitialDamage1) + " - " + decimal(hero.InitialDamage2));
    window.setCaption("stxtStre2",
                      decimal(hero.InitialStrength) + " + " + general(hero.StrengthGrow));
    window.setCaption("stxtAgil2",
                      decimal(hero.InitialAgility) + " + " + general(hero.AgilityGrow));
    window.setCaption("stxtInte2",
                      decimal(hero.InitialIntelligence) + " + " + general(hero.IntelligenceGrow));
    window.setCaption("stxtArmr01", fixed(hero.InitialArmor, 2, 1));
    window.setCaption("stxtMoveSped", decimal(hero.MoveSpeed));
    // The statistics' attack tooltip reads this caption back: always the number.
    window.setCaption("stxtAtakRnge2", decimal(hero.AttackRange));
    window.setCaption("stxtMislSped", decimal(hero.MissileSpeed));
    if (hero.MissileSpeed == 0) window.setCaption("stxtMislSped", kMelee);

    window.setCaption("stxtAtakAnim", hero.AttackAnimation);
    window.setCaption("stxtCastAnim", hero.CastingAnimation);
    window.setCaption("stxtAtakTime0", fixed(hero.BaseAttackTime, 3, 2));
    window.setCaption("stxtsigh", hero.SightRange);

    const std::array<const std::string*, 4> names = {&hero.Skill1Name, &hero.Skill2Name,
                                                     &hero.Skill3Name, &hero.Skill4Name};
    for (std::size_t k = 0; k < kSkillPanels.size(); ++k) {
        window.setCaption(kSkillPanels[k].tab, *names[k]);
    }
    // The fourth skill has three levels; an empty text still takes its line.
    const std::array<std::vector<std::string>, 4> left = {{
        {"【" + hero.Skill1Name + "】", hero.Skill1Introduce, hero.Skill1Note},
        {"【" + hero.Skill2Name + "】", hero.Skill2Introduce, hero.Skill2Note},
        {"【" + hero.Skill3Name + "】", hero.Skill3Introduce, hero.Skill3Note},
        {"【" + hero.Skill4Name + "】", hero.Skill4Introduce, hero.Skill4Note},
    }};
    const std::array<std::vector<std::string>, 4> right = {{
        {hero.Skill1Level1, hero.Skill1Level2, hero.Skill1Level3, hero.Skill1Level4},
        {hero.Skill2Level1, hero.Skill2Level2, hero.Skill2Level3, hero.Skill2Level4},
        {hero.Skill3Level1, hero.Skill3Level2, hero.Skill3Level3, hero.Skill3Level4},
        {hero.Skill4Level1, hero.Skill4Level2, hero.Skill4Level3},
    }};
    for (std::size_t k = 0; k < kSkillPanels.size(); ++k) {
        window.setLines(kSkillPanels[k].leftMemo, left[k]);
        window.setLines(kSkillPanels[k].rightMemo, right[k]);
    }
}

void MainWindowHeroView::showStats(const CHero& hero) {
    ControlSurface& window = MainWindow();

    window.setCaption("gboxItem", "物品栏(" + decimal(ItemTotals.PriceTotal) + ")");
    window.setCaption("stxtHPX", decimal(hero.HP));
    window.setCaption("stxtMPX", decimal(hero.MP));
    window.setCaption("stxtLvl", decimal(hero.Level));
    window.setCaption("stxtAtak",
                      StatsText::damage(hero.DamageMin, hero.DamageMax, hero.DamageBonus));
    window.setCaption("stxtArmr", StatsText::armor(hero.BaseArmor, hero.BonusArmor));
    window.setCaption("stxtAgilX", StatsText::withBonus(hero.Agility, hero.BonusAgility));
    window.setCaption("stxtInteX", StatsText::withBonus(hero.Intelligence, hero.BonusIntelligence));
    window.setCaption("stxtStreX", StatsText::withBonus(hero.Strength, hero.BonusStrength));

    setHintShown(window, kStrengthLabel, "生命回复速度:" + StatsText::twoDecimals(hero.HpRegain));
    setHintShown(window, kIntelligenceLabel,
                 "魔法回复速度:" + StatsText::twoDecimals(hero.MpRegain));
    setHintShown(window, kAgilityLabel,
                 "攻击速度(攻击间隔)" + StatsText::twoDecimals(hero.AttackInterval));

    setHintShown(window, "imgGongjili",
                 "攻击力:" + window.caption("stxtAtak") +
                     "\r种类:英雄\r范围:" + window.caption("stxtAtakRnge2") + "\r速度:" +
                     StatsText::twoDecimals(hero.AttackInterval) + "(" + decimal(hero.AttackSpeed) +
                     "%)\r对加强型护甲造成50%的伤害\r"
                     "对其他护甲造成100%的伤害\r对虚无单位造成100%的伤害");

    const Ext unroundedBaseArmor = UnroundedBaseArmor(hero.Agility, hero.InitialDef);
    setHintShown(window, "imgHujia",
                 "护甲:" + window.caption("stxtArmr") + "(" + general(unroundedBaseArmor) +
                     ")\r伤害减少:" + StatsText::damageReduction(hero.TotalArmor) +
                     "\r移动速度:" + decimal(hero.TotalMoveSpeed));

    // Any other quality leaves the previous hero's tooltip and colours.
    for (const PrimaryAttributeLook& look : kPrimaryAttributeLooks) {
        if (look.quality != hero.HeroQuality) continue;
        window.setHint("imgHeroAttr2", look.hint);
        window.setFontColor(look.redLabel, kRed);
        for (std::string_view label : look.blackLabels) window.setFontColor(label, kBlack);
    }
}
