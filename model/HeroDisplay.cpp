/*
 * Fills the main window's named controls from CurrentHero through the ControlSurface returned by
 * MainWindow. ShowInfo writes values that depend only on which hero is selected. ShowStats writes
 * the computed statistics, their tooltips and the colouring of the primary attribute. ShowStats
 * reads back captions, some written by ShowInfo and some by its own earlier lines, so ShowInfo
 * must have run for the current hero first. recompute fixes the order of summing items, loading,
 * calculating and showing that RefreshStats and RefreshSelectedHero share.
 */
#include <array>

#include "data/NumberFormat.h"
#include "model/BuildChanges.h"
#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ControlSurface.h"
#include "model/GameRules.h"
#include "model/IntegerRange.h"
#include "model/StatsText.h"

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

// Holds the tab and the two memo controls for one skill. ShowInfo indexes the panels by skill
// number minus one.
struct SkillPanel {
    std::string_view tab, leftMemo, rightMemo;
};
constexpr std::array<SkillPanel, 4> kSkillPanels = {{
    {"TabSheet3", "memoSkill11", "memoSkill12"},
    {"TabSheet4", "memoSkill21", "memoSkill22"},
    {"TabSheet5", "memoSkill31", "memoSkill32"},
    {"TabSheet6", "memoSkill41", "memoSkill42"},
}};

// For one quality, gives the label to turn red, the two to turn black, and the hint to set on
// imgHeroAttr2.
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

// Sets the tooltip text and also turns its display on.
void setHintShown(ControlSurface& window, std::string_view control, const std::string& hint) {
    window.setHint(control, hint);
    window.setShowHint(control, true);
}

}  // namespace

void CHero::ShowInfo() {
    ControlSurface& window = MainWindow();

    window.setCaption("stxtHpMp", decimal(InitialHP) + "/" + decimal(InitialMP));
    window.setCaption("TabSheet1", HeroName);
    window.setCaption("stxtTitle1", HeroName);
    window.setCaption("stxtTitle3", HeroName);
    window.setCaption("stxtName2", HeroTitleCN);
    window.setHint("stxtTitle1", HeroNameEn);
    window.setHint("stxtName2", HeroTitleEn);
    window.setHint("imgHeroFace", HeroStory);

    window.setCaption("stxtStre1", decimal(InitialStrength));
    window.setCaption("stxtAgil1", decimal(InitialAgility));
    window.setCaption("stxtInte1", decimal(InitialIntelligence));
    window.setCaption("stxtAtak1", decimal(InitialDamage1) + "-" + decimal(InitialDamage2));
    window.setCaption("stxtAtakRnge1", decimal(AttackRange));
    // The number is written first and then replaced for a range of 0. stxtAtakRnge2, below, keeps
    // the number in every case.
    if (AttackRange == 0) window.setCaption("stxtAtakRnge1", kMelee);

    window.setCaption("stxtArmr00", fixed(InitialArmor, 2, 1));
    window.setCaption("stxtAtak2", decimal(InitialDamage1) + " - " + decimal(InitialDamage2));
    window.setCaption("stxtStre2", decimal(InitialStrength) + " + " + general(StrengthGrow));
    window.setCaption("stxtAgil2", decimal(InitialAgility) + " + " + general(AgilityGrow));
    window.setCaption("stxtInte2",
                      decimal(InitialIntelligence) + " + " + general(IntelligenceGrow));
    window.setCaption("stxtArmr01", fixed(InitialArmor, 2, 1));
    window.setCaption("stxtMoveSped", decimal(MoveSpeed));
    // The statistics' attack tooltip reads this caption back: always the number.
    window.setCaption("stxtAtakRnge2", decimal(AttackRange));
    window.setCaption("stxtMislSped", decimal(MissileSpeed));
    if (MissileSpeed == 0) window.setCaption("stxtMislSped", kMelee);

    window.setCaption("stxtAtakAnim", AttackAnimation);
    window.setCaption("stxtCastAnim", CastingAnimation);
    window.setCaption("stxtAtakTime0", fixed(BaseAttackTime, 3, 2));
    window.setCaption("stxtsigh", SightRange);

    const std::array<const std::string*, 4> names = {&Skill1Name, &Skill2Name, &Skill3Name,
                                                     &Skill4Name};
    // The names array and the left and right arrays each hold four entries, matching kSkillPanels.
    for (std::size_t k = 0; k < kSkillPanels.size(); ++k) {
        window.setCaption(kSkillPanels[k].tab, *names[k]);
    }
    // The fourth skill has three levels; an empty text still takes its line.
    const std::array<std::vector<std::string>, 4> left = {{
        {"【" + Skill1Name + "】", Skill1Introduce, Skill1Note},
        {"【" + Skill2Name + "】", Skill2Introduce, Skill2Note},
        {"【" + Skill3Name + "】", Skill3Introduce, Skill3Note},
        {"【" + Skill4Name + "】", Skill4Introduce, Skill4Note},
    }};
    const std::array<std::vector<std::string>, 4> right = {{
        {Skill1Level1, Skill1Level2, Skill1Level3, Skill1Level4},
        {Skill2Level1, Skill2Level2, Skill2Level3, Skill2Level4},
        {Skill3Level1, Skill3Level2, Skill3Level3, Skill3Level4},
        {Skill4Level1, Skill4Level2, Skill4Level3},
    }};
    // Each memo receives its lines as a vector. The fourth right memo gets three lines, the others
    // four.
    for (std::size_t k = 0; k < kSkillPanels.size(); ++k) {
        window.setLines(kSkillPanels[k].leftMemo, left[k]);
        window.setLines(kSkillPanels[k].rightMemo, right[k]);
    }
}

void CHero::ShowStats() {
    ControlSurface& window = MainWindow();

    // Displays values that Calculate has already stored, apart from TotalArmor, which is computed
    // here. Run Calculate first.
    window.setCaption("gboxItem", "物品栏(" + decimal(ItemTotals.PriceTotal) + ")");
    window.setCaption("stxtHPX", decimal(HP));
    window.setCaption("stxtMPX", decimal(MP));
    window.setCaption("stxtLvl", decimal(Level));
    window.setCaption("stxtAtak", StatsText::damage(DamageMin, DamageMax, DamageBonus));
    window.setCaption("stxtArmr", StatsText::armor(BaseArmor, BonusArmor));
    window.setCaption("stxtAgilX", StatsText::withBonus(Agility, BonusAgility));
    window.setCaption("stxtInteX", StatsText::withBonus(Intelligence, BonusIntelligence));
    window.setCaption("stxtStreX", StatsText::withBonus(Strength, BonusStrength));

    setHintShown(window, kStrengthLabel, "生命回复速度:" + StatsText::twoDecimals(HpRegain));
    setHintShown(window, kIntelligenceLabel, "魔法回复速度:" + StatsText::twoDecimals(MpRegain));
    setHintShown(window, kAgilityLabel,
                 "攻击速度(攻击间隔)" + StatsText::twoDecimals(AttackInterval));

    // Reads the stxtAtak caption written a few lines above, and stxtAtakRnge2 from ShowInfo.
    setHintShown(window, "imgGongjili",
                 "攻击力:" + window.caption("stxtAtak") +
                     "\r种类:英雄\r范围:" + window.caption("stxtAtakRnge2") + "\r速度:" +
                     StatsText::twoDecimals(AttackInterval) + "(" + decimal(AttackSpeed) +
                     "%)\r对加强型护甲造成50%的伤害\r"
                     "对其他护甲造成100%的伤害\r对虚无单位造成100%的伤害");

    // Stores TotalArmor on the hero here rather than in Calculate, so it is only current after
    // ShowStats has run.
    TotalArmor = TotalArmorOf(HeroBaseOf(*this), Agility, ExtrasOf(*this), ItemTotals);
    // Shown in brackets beside the rounded armor caption, with the same expression
    // CalculateStatistics rounds.
    const Ext unroundedBaseArmor = UnroundedBaseArmor(Agility, InitialDef);
    setHintShown(window, "imgHujia",
                 "护甲:" + window.caption("stxtArmr") + "(" + general(unroundedBaseArmor) +
                     ")\r伤害减少:" + StatsText::damageReduction(TotalArmor) +
                     "\r移动速度:" + decimal(TotalMoveSpeed));

    // Any other quality leaves the previous hero's tooltip and colours.
    for (const PrimaryAttributeLook& look : kPrimaryAttributeLooks) {
        // Matches the entry for this hero's quality, if there is one.
        if (look.quality != HeroQuality) continue;
        window.setHint("imgHeroAttr2", look.hint);
        window.setFontColor(look.redLabel, kRed);
        for (std::string_view label : look.blackLabels) window.setFontColor(label, kBlack);
    }
}

namespace {

// ItemTotals is cleared and summed before Calculate reads it. LoadHero runs before Calculate so
// the new hero's database values are used. ShowInfo runs before ShowStats, which reads one of its
// captions. Listeners are notified last, after every value is in place.
void recompute(bool heroSelected) {
    ItemTotals.Clear();
    ItemTotals.SumInventory();
    if (heroSelected) CurrentHero.LoadHero();
    CurrentHero.Calculate();
    if (heroSelected) CurrentHero.ShowInfo();
    CurrentHero.ShowStats();
    NotifyBuildChanged();
}

}  // namespace

// Keeps the loaded hero and refreshes only the computed statistics.
void RefreshStats() {
    recompute(false);
}

// Reloads the hero's database row and redraws both panels.
void RefreshSelectedHero() {
    recompute(true);
}
