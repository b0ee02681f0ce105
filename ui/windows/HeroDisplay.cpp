/*
 * Writes a hero's figures into the named controls of the main window, always through MainWindow(),
 * so nothing changes while no window surface is set. showInfo fills the summary tab, the detail
 * tab and the four skill tabs straight from the hero's initial values. showStats gets the
 * statistics area's captions and tooltips from StatsAreaTextsOf, giving it the item price total
 * and the range caption that showInfo wrote, and then colours the attribute labels by the hero's
 * quality. The tables in the anonymous namespace map each skill index to its tab and memos, and
 * each primary-attribute quality to its red and black labels.
 */
#include "ui/windows/HeroDisplay.h"

#include <array>

#include "data/NumberFormat.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GameRules.h"
#include "model/StatsAreaText.h"
#include "ui/windows/MainWindowSurface.h"

using NumberFormat::decimal;
using NumberFormat::fixed;
using NumberFormat::general;

namespace {

// The two colours used for the attribute labels: red marks the primary attribute and black the
// other two.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
// Shown instead of a range or missile speed of 0.
constexpr const char* kMelee = "近战";

// Labels of the three attributes; the primary one is red.
constexpr std::string_view kStrengthLabel = "StaticText26";
// showStats also hangs a tooltip on each of these labels: hit-point regeneration on strength, mana
// regeneration on intelligence and the attack interval on agility.
constexpr std::string_view kIntelligenceLabel = "StaticText28";
constexpr std::string_view kAgilityLabel = "StaticText30";

// One skill tab: the tab's caption is the skill's name, the left memo gets the name, introduction
// and note, and the right memo gets the level texts.
struct SkillPanel {
    std::string_view tab, leftMemo, rightMemo;
};
// Entry k is skill k + 1, on TabSheet3 to TabSheet6; showInfo indexes its name, left and right
// arrays in this same order.
constexpr std::array<SkillPanel, 4> kSkillPanels = {{
    {"TabSheet3", "memoSkill11", "memoSkill12"},
    {"TabSheet4", "memoSkill21", "memoSkill22"},
    {"TabSheet5", "memoSkill31", "memoSkill32"},
    {"TabSheet6", "memoSkill41", "memoSkill42"},
}};

// The primary attribute's label is red, the other two black.
struct PrimaryAttributeLook {
    std::int32_t quality;
    std::string_view redLabel;
    std::array<std::string_view, 2> blackLabels;
};
// showStats scans the whole table and applies every entry whose quality equals the hero's; when no
// entry matches, no colour is written.
constexpr std::array<PrimaryAttributeLook, 3> kPrimaryAttributeLooks = {{
    {GameRules::kStrengthHero, kStrengthLabel, {kAgilityLabel, kIntelligenceLabel}},
    {GameRules::kAgilityHero, kAgilityLabel, {kStrengthLabel, kIntelligenceLabel}},
    {GameRules::kIntelligenceHero, kIntelligenceLabel, {kStrengthLabel, kAgilityLabel}},
}};

// Writes the tooltip and switches showHint on, so the tooltip appears even on a control whose
// layout row had it Off or Inherit.
void setHintShown(ControlSurface& window, std::string_view control, const std::string& hint) {
    window.setHint(control, hint);
    window.setShowHint(control, true);
}

}  // namespace

// Every caption here comes from the hero's fixed data, and none depends on level or items;
// showStats reads one of them back, so this must run first for the same hero.
void MainWindowHeroView::showInfo(const CHero& hero) {
    ControlSurface& window = MainWindow();

    // Initial hit points and mana joined by a slash; for example, InitialHP 150 and InitialMP 75
    // give "150/75".
    window.setCaption("stxtHpMp", decimal(hero.InitialHP) + "/" + decimal(hero.InitialMP));
    window.setCaption("TabSheet1", hero.HeroName);
    window.setCaption("stxtTitle1", hero.HeroName);
    window.setCaption("stxtTitle3", hero.HeroName);
    window.setCaption("stxtName2", hero.HeroTitleCN);
    // The hints hold the English name and title, and the portrait's tooltip holds the hero's
    // story.
    window.setHint("stxtTitle1", hero.HeroNameEn);
    window.setHint("stxtName2", hero.HeroTitleEn);
    window.setHint("imgHeroFace", hero.HeroStory);

    window.setCaption("stxtStre1", decimal(hero.InitialStrength));
    window.setCaption("stxtAgil1", decimal(hero.InitialAgility));
    window.setCaption("stxtInte1", decimal(hero.InitialIntelligence));
    window.setCaption("stxtAtak1",
                      decimal(hero.InitialDamage1) + "-" + decimal(hero.InitialDamage2));
    window.setCaption("stxtAtakRnge1", decimal(hero.AttackRange));
    // The number is written first and then replaced, so a range of 0 shows the melee text on the
    // summary tab only; the detail tab's range below keeps the number.
    if (hero.AttackRange == 0) window.setCaption("stxtAtakRnge1", kMelee);

    // The armour appears on both tabs with the same formatting.
    window.setCaption("stxtArmr00", fixed(hero.InitialArmor, 2, 1));
    // The detail tab's damage range has spaces around the dash, unlike "stxtAtak1" on the summary
    // tab.
    window.setCaption("stxtAtak2",
                      decimal(hero.InitialDamage1) + " - " + decimal(hero.InitialDamage2));
    // Each attribute on the detail tab shows the initial value, then " + ", then its growth value.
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
    // A missile speed of 0 shows the melee text, and the export file reads this caption, so it
    // gets the same text.
    if (hero.MissileSpeed == 0) window.setCaption("stxtMislSped", kMelee);

    // Animation and sight strings are shown exactly as the hero stores them.
    window.setCaption("stxtAtakAnim", hero.AttackAnimation);
    window.setCaption("stxtCastAnim", hero.CastingAnimation);
    window.setCaption("stxtAtakTime0", fixed(hero.BaseAttackTime, 3, 2));
    window.setCaption("stxtsigh", hero.SightRange);

    // Pointers into the hero, with index k matching kSkillPanels[k].
    const std::array<const std::string*, 4> names = {&hero.Skill1Name, &hero.Skill2Name,
                                                     &hero.Skill3Name, &hero.Skill4Name};
    // Each skill tab is captioned with its skill's name.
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
    // The fourth row has three entries, so the fourth right memo gets three lines instead of four.
    const std::array<std::vector<std::string>, 4> right = {{
        {hero.Skill1Level1, hero.Skill1Level2, hero.Skill1Level3, hero.Skill1Level4},
        {hero.Skill2Level1, hero.Skill2Level2, hero.Skill2Level3, hero.Skill2Level4},
        {hero.Skill3Level1, hero.Skill3Level2, hero.Skill3Level3, hero.Skill3Level4},
        {hero.Skill4Level1, hero.Skill4Level2, hero.Skill4Level3},
    }};
    // Each memo's lines are replaced whole, so nothing from the previous hero remains.
    for (std::size_t k = 0; k < kSkillPanels.size(); ++k) {
        window.setLines(kSkillPanels[k].leftMemo, left[k]);
        window.setLines(kSkillPanels[k].rightMemo, right[k]);
    }
}

// Depends on the hero's level and items through StatsAreaTextsOf, and is re-run whenever those
// change; the range it passes is read from the window.
void MainWindowHeroView::showStats(const CHero& hero) {
    ControlSurface& window = MainWindow();
    // The range comes from "stxtAtakRnge2", which showInfo always fills with the number; with no
    // window set, that caption reads as empty.
    const StatsAreaTexts texts =
        StatsAreaTextsOf(hero, ItemTotals.PriceTotal, window.caption("stxtAtakRnge2"));

    // The inventory group box's title is itself one of the computed texts.
    window.setCaption("gboxItem", texts.inventory);
    window.setCaption("stxtHPX", texts.hp);
    window.setCaption("stxtMPX", texts.mp);
    window.setCaption("stxtLvl", texts.level);
    window.setCaption("stxtAtak", texts.damage);
    window.setCaption("stxtArmr", texts.armor);
    window.setCaption("stxtAgilX", texts.agility);
    window.setCaption("stxtInteX", texts.intelligence);
    window.setCaption("stxtStreX", texts.strength);

    // The tooltips are rewritten on every call, so they follow level and item changes.
    setHintShown(window, kStrengthLabel, texts.hpRegenTip);
    setHintShown(window, kIntelligenceLabel, texts.mpRegenTip);
    setHintShown(window, kAgilityLabel, texts.attackIntervalTip);
    // The attack and armour icons carry their own tooltips.
    setHintShown(window, "imgGongjili", texts.attackTip);
    setHintShown(window, "imgHujia", texts.armorTip);

    // Any other quality leaves the previous hero's tooltip and colours.
    if (texts.attributesTip) window.setHint("imgHeroAttr2", *texts.attributesTip);
    // The colour is applied in full on each call: one label red and both others black.
    for (const PrimaryAttributeLook& look : kPrimaryAttributeLooks) {
        if (look.quality != hero.HeroQuality) continue;
        window.setFontColor(look.redLabel, kRed);
        for (std::string_view label : look.blackLabels) window.setFontColor(label, kBlack);
    }
}
