/*
 * Tests how CHero fills the main window through ShowStats and ShowInfo: captions, tooltips,
 * colours and memo lines. It also checks that DamageReductionPercent and the step it records agree
 * along the armour curve, and that RefreshStats sums the items, calculates and shows. The
 * fixture's RecordingSurface `window` keeps what each call wrote, keyed by control name, and tests
 * compare that exact text. Most cases are tables of lambdas that change CurrentHero and ItemTotals
 * before the call under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "data/DataError.h"
#include "model/CalculationSteps.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/DamageReduction.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/ui/WindowFixture.h"

namespace {

// Expected label colours: the primary attribute's label red, the other two black.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

// One display case: a trace label, a lambda that prepares hero and item totals, the control to
// read, and its exact expected text.
struct DisplayCase {
    const char* what;
    std::function<void(CHero&, CItem&)> setUp;
    const char* control;
    const char* expected;
};

class ShowStats : public WindowFixture {
protected:
    // Derived values as Calculate would leave them for a plain hero.
    static CHero ShownHero() {
        CHero h;
        h.HeroQuality = 2;
        h.HP = 500, h.MP = 200;
        h.DamageMin = 38, h.DamageMax = 44;
        h.BaseArmor = 3;
        h.Strength = 22, h.Agility = 20, h.Intelligence = 18;
        h.InitialDef = 1;
        h.HpRegain = 1.265f, h.MpRegain = 0.125f;
        h.AttackInterval = 1.36f, h.AttackSpeed = 125;
        h.TotalMoveSpeed = 300;
        return h;
    }

    // Runs each case on a fresh window; `calculate` derives the values first.
    void run(const std::vector<DisplayCase>& cases, bool calculate,
             std::map<std::string, std::string> RecordingSurface::*texts) {
        for (const DisplayCase& c : cases) {
            SCOPED_TRACE(c.what);
            // A fresh recording surface per case, so a case cannot pass on text left by the one
            // before.
            window = RecordingSurface{};
            CurrentHero = calculate ? ArmourHero() : ShownHero();
            ItemTotals = CItem{};
            c.setUp(CurrentHero, ItemTotals);
            if (calculate) CurrentHero.Calculate();
            CurrentHero.ShowStats();
            // operator[] yields an empty string for a control that was never written, so a missing
            // write fails against any non-empty expectation.
            EXPECT_EQ((window.*texts)[c.control], c.expected);
        }
    }

    // Inputs for Calculate: level 1, agility hero, nothing else.
    static CHero ArmourHero() {
        CHero h;
        h.HeroQuality = 2;
        h.BaseAttackTime = 1.5f;
        h.MoveSpeed = 300;
        return h;
    }
};

TEST_F(ShowStats, Captions) {
    const auto none = [](CHero&, CItem&) {};
    run(
        {
            {"no items", none, "gboxItem", "物品栏(0)"},
            {"total price", [](CHero&, CItem& i) { i.PriceTotal = 1250; }, "gboxItem",
             "物品栏(1250)"},
            {"hit points", none, "stxtHPX", "500"},
            {"mana", [](CHero& h, CItem&) { h.MP = -7; }, "stxtMPX", "-7"},
            {"level", [](CHero& h, CItem&) { h.Level = 25; }, "stxtLvl", "25"},
            {"no damage bonus", none, "stxtAtak", "38-44"},
            {"damage bonus", [](CHero& h, CItem&) { h.DamageBonus = 12; }, "stxtAtak", "38-44+12"},
            {"negative damage bonus", [](CHero& h, CItem&) { h.DamageBonus = -5; }, "stxtAtak",
             "38-44+-5"},
            {"no armour bonus", none, "stxtArmr", "3"},
            {"armour bonus 5 has a blank", [](CHero& h, CItem&) { h.BonusArmor = 5; }, "stxtArmr",
             "3+ 5.0"},
            {"armour bonus 12.5", [](CHero& h, CItem&) { h.BonusArmor = 12.5f; }, "stxtArmr",
             "3+12.5"},
            {"negative armour bonus", [](CHero& h, CItem&) { h.BonusArmor = -2; }, "stxtArmr",
             "3+-2.0"},
            {"the single 0.14 is not zero", [](CHero& h, CItem&) { h.BonusArmor = 0.14f; },
             "stxtArmr", "3+ 0.1"},
            {"strength with bonus", [](CHero& h, CItem&) { h.BonusStrength = 6; }, "stxtStreX",
             "22+6"},
            {"strength alone", none, "stxtStreX", "22"},
            {"negative strength bonus", [](CHero& h, CItem&) { h.BonusStrength = -3; }, "stxtStreX",
             "22+-3"},
            {"agility with bonus", [](CHero& h, CItem&) { h.BonusAgility = 1; }, "stxtAgilX",
             "20+1"},
            {"intelligence with bonus", [](CHero& h, CItem&) { h.BonusIntelligence = 4; },
             "stxtInteX", "18+4"},
        },
        false, &RecordingSurface::captions);
}

// 1.265f is stored slightly below 1.265, so two decimals give 1.26. 0.125f is exact and rounds
// half away from zero to 0.13.
TEST_F(ShowStats, LabelAndAttackTooltips) {
    const auto none = [](CHero&, CItem&) {};
    run(
        {
            {"hit-point regeneration of the single 1.265", none, "StaticText26",
             "生命回复速度:1.26"},
            {"mana regeneration, half away from zero", none, "StaticText28", "魔法回复速度:0.13"},
            {"attack interval without colon", none, "StaticText30", "攻击速度(攻击间隔)1.36"},
            {"attack tooltip", [](CHero& h, CItem&) { h.DamageBonus = 12; }, "imgGongjili",
             "攻击力:38-44+12\r种类:英雄\r范围:\r速度:1.36(125%)\r对加强型护甲造成50%的伤害\r"
             "对其他护甲造成100%的伤害\r对虚无单位造成100%的伤害"},
        },
        false, &RecordingSurface::hints);
    // Every label and picture with a tooltip must also have its tooltip switched on.
    for (const char* control :
         {"StaticText26", "StaticText28", "StaticText30", "imgGongjili", "imgHujia"}) {
        EXPECT_TRUE(window.showHints[control]) << control;
    }
}

TEST_F(ShowStats, AttackRangeComesFromTheInformationTab) {
    CurrentHero = ShownHero();
    CurrentHero.AttackRange = 0;  // melee: the tab shows the number, not 近战
    // ShowInfo runs first: the tooltip's range is taken from what ShowInfo wrote, and without it
    // the range is empty, as in the tooltip case above.
    CurrentHero.ShowInfo();
    CurrentHero.ShowStats();
    EXPECT_NE(window.hints["imgGongjili"].find("\r范围:0\r"), std::string::npos);
}

TEST_F(ShowStats, ArmourTooltip) {
    run(
        {
            {"agility 20", [](CHero& h, CItem&) { h.InitialAgility = 20, h.InitialDef = 1; },
             "imgHujia", "护甲:3(2.8)\r伤害减少:14%\r移动速度:300"},
            {"agility 75: exactly 10.5",
             [](CHero& h, CItem&) { h.InitialAgility = 75, h.InitialDef = 1; }, "imgHujia",
             "护甲:10(10.5)\r伤害减少:39%\r移动速度:300"},
            {"agility 21, base 2",
             [](CHero& h, CItem&) { h.InitialAgility = 21, h.InitialDef = 2; }, "imgHujia",
             "护甲:4(3.94)\r伤害减少:19%\r移动速度:300"},
            {"agility 50, base 0: no point", [](CHero& h, CItem&) { h.InitialAgility = 50; },
             "imgHujia", "护甲:6(6)\r伤害减少:26%\r移动速度:300"},
            {"zero armour", [](CHero& h, CItem&) { h.InitialDef = 1; }, "imgHujia",
             "护甲:0(0)\r伤害减少:0%\r移动速度:300"},
            {"armour −1", [](CHero&, CItem&) {}, "imgHujia",
             "护甲:-1(-1)\r伤害减少:-6%\r移动速度:300"},
            {"armour −2", [](CHero& h, CItem&) { h.InitialDef = -1; }, "imgHujia",
             "护甲:-2(-2)\r伤害减少:-14%\r移动速度:300"},
            {"bonuses count in the total, not in the bracket",
             [](CHero& h, CItem& i) {
                 h.InitialAgility = 20, h.InitialDef = 1, h.ExtraAgility = 2;
                 i.AgilityAdd = 3, i.ArmorAdd = 5;
             },
             "imgHujia", "护甲:3+ 5.7(2.8)\r伤害减少:34%\r移动速度:300"},
            {"beyond the pole of the curve",
             [](CHero& h, CItem&) { h.InitialDef = 1, h.ExtraArmor = -20; }, "imgHujia",
             "护甲:0+-20.0(0)\r伤害减少:600%\r移动速度:300"},
            {"movement with items",
             [](CHero& h, CItem& i) { h.InitialDef = 1, i.MoveSpeedAdd = 25; }, "imgHujia",
             "护甲:0(0)\r伤害减少:0%\r移动速度:325"},
        },
        true, &RecordingSurface::hints);
}

// Agility 75 gives the 10.5 of the tooltip case; −1 extra and +0.5 from items must total exactly
// 10.0, compared with ==, not within a tolerance.
TEST_F(ShowStats, TotalArmourIsExtendedPrecision) {
    CurrentHero = ArmourHero();
    CurrentHero.InitialAgility = 75;
    CurrentHero.InitialDef = 1;
    CurrentHero.ExtraArmor = -1;
    ItemTotals.ArmorAdd = 0.5f;
    CurrentHero.Calculate();
    CurrentHero.ShowStats();
    EXPECT_EQ(CurrentHero.TotalArmor, 10.0);
}

// Each quality from 1 to 3 colours one label red and two black. The tooltip moves the
// primary-attribute line and the damage line under that attribute.
TEST_F(ShowStats, PrimaryAttributeLabelsAndTooltip) {
    struct Case {
        std::int32_t quality;
        const char* red;
        const char* black[2];
        const char* hint;
    };
    const Case cases[] = {
        {1,
         "StaticText26",
         {"StaticText28", "StaticText30"},
         "英雄属性:\r力量:\r--主要属性\r-每点增加1点伤害\r-每点增加19点生命\r-"
         "每点增加生命回复速度\r敏捷:\r"
         "-每7点增加1点护甲\r-每点增加1%的攻击速度\r智力:\r-每点增加13点魔法\r-"
         "每点增加魔法回复速度"},
        {2,
         "StaticText30",
         {"StaticText26", "StaticText28"},
         "英雄属性:\r力量:\r-每点增加19点生命\r-每点增加生命回复速度\r敏捷:\r--主要属性\r-"
         "每点增加1点伤害\r"
         "-每7点增加1点护甲\r-每点增加1%的攻击速度\r智力:\r-每点增加13点魔法\r-"
         "每点增加魔法回复速度"},
        {3,
         "StaticText28",
         {"StaticText26", "StaticText30"},
         "英雄属性:\r力量:\r-每点增加19点生命\r-每点增加生命回复速度\r敏捷:\r-每7点增加1点护甲\r"
         "-每点增加1%的攻击速度\r智力:\r--主要属性\r-每点增加1点伤害\r-每点增加13点魔法\r-"
         "每点增加魔法回复速度"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        CurrentHero = ShownHero();
        CurrentHero.HeroQuality = c.quality;
        CurrentHero.ShowStats();
        EXPECT_EQ(window.hints["imgHeroAttr2"], c.hint);
        EXPECT_EQ(window.colors[c.red], kRed);
        for (const char* black : c.black) EXPECT_EQ(window.colors[black], kBlack) << black;

        // A quality outside 1 … 3 leaves all of it as it was.
        const RecordingSurface before = window;
        // 4 is outside 1 … 3, so this second ShowStats must leave the tooltip and every colour as
        // the valid quality left them.
        CurrentHero.HeroQuality = 4;
        CurrentHero.ShowStats();
        EXPECT_EQ(window.hints["imgHeroAttr2"], before.hints.at("imgHeroAttr2"));
        EXPECT_EQ(window.colors, before.colors);
    }
}

// Keeps the last step a calculation told.
class LastStep : public StepRecorder {
public:
    void step(const CalculationStep& step) override {
        field = step.field;
        stored = step.stored;
    }
    void note(std::string_view, std::string_view) override {}
    std::string field;
    Extended stored = 0;
};

// Along the curve, the figure and the step the breakdown shows for it agree.
TEST(DamageReduction, FiguresAlongTheCurve) {
    const double inf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        double armor;
        std::int32_t expected;
    } cases[] = {
        {0, 0},
        {2.8, 14},
        {10.5, 39},
        {-1, -6},
        {-2, -14},
        {-16, -2400},
        // Either side of the pole at −50/3, the quotient beyond 32 bits
        // saturates on its own side.
        {-16.666666, kMin},
        {-50.0 / 3, kMax},  // the double lies just below the pole
        // Below the pole the formula's own positive figures, falling back
        // towards 100.
        {-16.7, 50100},
        {-17, 5100},
        {-18.48, 1019},
        {-20, 600},
        {-26.48, 270},
        {-1e300, 100},
        {1e300, 100},
        {inf, 100},
        {-inf, 100},
    };
    // Each armour is computed twice, without and with a recorder. Recording must not change the
    // figure, and the last step must be DamageReduction holding that same value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.armor);
        EXPECT_EQ(DamageReductionPercent(c.armor), c.expected);
        LastStep recorded;
        EXPECT_EQ(DamageReductionPercent(c.armor, &recorded), c.expected);
        EXPECT_EQ(recorded.field, "DamageReduction");
        EXPECT_EQ(recorded.stored, c.expected);
    }
}

class ShowInfo : public WindowFixture {
protected:
    static CHero InfoHero() {
        CHero h;
        h.HeroName = "岚川", h.HeroNameEn = "Lanchuan", h.HeroTitleEn = "Mist Warden";
        h.HeroTitleCN = "雾守", h.HeroStory = "生于北岭。";
        h.InitialHP = 473, h.InitialMP = 182;
        h.InitialStrength = 22, h.InitialAgility = 21, h.InitialIntelligence = 14;
        h.StrengthGrow = 2.4, h.AgilityGrow = 2, h.IntelligenceGrow = 1.85;
        h.InitialDamage1 = 38, h.InitialDamage2 = 44;
        h.InitialArmor = 1.3f, h.MoveSpeed = 300, h.BaseAttackTime = 1.7f;
        h.AttackRange = 600, h.MissileSpeed = 900;
        h.AttackAnimation = "0.3/0.5", h.CastingAnimation = "0.4/0.6", h.SightRange = "1800/800";
        h.Skill1Name = "雾刃", h.Skill1Introduce = "投出雾刃。", h.Skill1Note = "";
        h.Skill1Level1 = "等级1\n冷却12秒", h.Skill1Level2 = "", h.Skill1Level3 = "等级3";
        h.Skill1Level4 = "等级4";
        h.Skill4Name = "雾潮", h.Skill4Level1 = "子", h.Skill4Level2 = "丑", h.Skill4Level3 = "寅";
        return h;
    }

    // Each call starts from a fresh surface and InfoHero, applies one change, runs ShowInfo and
    // returns a single caption.
    std::string show(const std::function<void(CHero&)>& change, const char* control) {
        window = RecordingSurface{};
        CurrentHero = InfoHero();
        change(CurrentHero);
        CurrentHero.ShowInfo();
        return window.caption(control);
    }
};

// The same value is shown differently per tab: damage with and without blanks; range 0 as 近战 on
// the hero tab but as 0 on the detail tab; armour to one decimal; base attack time to two; growth
// and sight as stored.
TEST_F(ShowInfo, Captions) {
    const auto none = [](CHero&) {};
    const struct {
        const char* what;
        std::function<void(CHero&)> change;
        const char* control;
        const char* expected;
    } cases[] = {
        {"hit points and mana", none, "stxtHpMp", "473/182"},
        {"tab caption", none, "TabSheet1", "岚川"},
        {"detail title", none, "stxtTitle3", "岚川"},
        {"Chinese title", none, "stxtName2", "雾守"},
        {"damage without blanks", none, "stxtAtak1", "38-44"},
        {"damage with blanks", none, "stxtAtak2", "38 - 44"},
        {"range", none, "stxtAtakRnge1", "600"},
        {"melee range on the hero tab", [](CHero& h) { h.AttackRange = 0; }, "stxtAtakRnge1",
         "近战"},
        {"melee range on the detail tab", [](CHero& h) { h.AttackRange = 0; }, "stxtAtakRnge2",
         "0"},
        {"missile speed", none, "stxtMislSped", "900"},
        {"melee missile speed", [](CHero& h) { h.MissileSpeed = 0; }, "stxtMislSped", "近战"},
        {"strength growth 2.4", none, "stxtStre2", "22 + 2.4"},
        {"agility growth 2", none, "stxtAgil2", "21 + 2"},
        {"intelligence growth 1.85", none, "stxtInte2", "14 + 1.85"},
        {"armour 1.3", none, "stxtArmr00", "1.3"},
        {"armour 1.3 on the detail tab", none, "stxtArmr01", "1.3"},
        {"armour −1", [](CHero& h) { h.InitialArmor = -1; }, "stxtArmr01", "-1.0"},
        {"base attack time", none, "stxtAtakTime0", "1.70"},
        {"movement", none, "stxtMoveSped", "300"},
        {"sight as stored", none, "stxtsigh", "1800/800"},
        {"skill tab", none, "TabSheet3", "雾刃"},
        {"fourth skill tab", none, "TabSheet6", "雾潮"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(show(c.change, c.control), c.expected);
    }
}

// One ShowInfo call fills the tooltips and every memo; the caption passed to show() is not
// checked.
TEST_F(ShowInfo, TooltipsAndMemos) {
    show([](CHero&) {}, "TabSheet1");
    EXPECT_EQ(window.hints["stxtTitle1"], "Lanchuan");
    EXPECT_EQ(window.hints["stxtName2"], "Mist Warden");
    EXPECT_EQ(window.hints["imgHeroFace"], "生于北岭。");
    // Empty texts keep their lines; the fourth skill has three levels.
    EXPECT_EQ(window.lines["memoSkill11"],
              (std::vector<std::string>{"【雾刃】", "投出雾刃。", ""}));
    EXPECT_EQ(window.lines["memoSkill12"],
              (std::vector<std::string>{"等级1\n冷却12秒", "", "等级3", "等级4"}));
    // The second skill has no texts at all, yet its memo still gets four empty lines.
    EXPECT_EQ(window.lines["memoSkill22"], (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(window.lines["memoSkill41"], (std::vector<std::string>{"【雾潮】", "", ""}));
    EXPECT_EQ(window.lines["memoSkill42"], (std::vector<std::string>{"子", "丑", "寅"}));
}

class RefreshStatsTest : public WindowFixture {};

// Item 1 costs 250 and adds 100 hit points, so a 400-HP hero shows 500 and the item box shows 250.
// Item 2's hit-point column is Null, which can only fail when read as a number.
TEST_F(RefreshStatsTest, SumsCalculatesAndShows) {
    openDatabase({HeroRow({{"HeroSN", Variant::integer(1)}})},
                 {ItemRow({{"ItemSN", Variant::integer(1)},
                           {"ItemPrice", Variant::integer(250)},
                           {"ItemHPAdd", Variant::integer(100)}}),
                  ItemRow({{"ItemSN", Variant::integer(2)}, {"ItemHPAdd", Variant()}})});
    CurrentHero.InitialHP = 400;
    Inventory = {1};
    RefreshStats();
    EXPECT_EQ(window.caption("gboxItem"), "物品栏(250)");
    EXPECT_EQ(window.caption("stxtHPX"), "500");

    // An unprotected failure ends the refresh: nothing is calculated or shown.
    window = RecordingSurface{};
    Inventory = {1, 2};
    EXPECT_THROW_MSG(RefreshStats(), DataError, "ItemData.ItemHPAdd: 空值(Null)无法转换为实数");
    // HP is still the 500 of the first refresh, showing that the failing refresh stored nothing.
    EXPECT_EQ(CurrentHero.HP, 500);
    EXPECT_TRUE(window.captions.empty());
    expectWindowFailures(0);
}

}  // namespace
