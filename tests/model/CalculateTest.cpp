/*
 * Tests for CHero::Calculate, which turns a hero's initial values, level growth, typed extras and
 * the shared ItemTotals row into derived attributes, HP, MP, armour, damage, attack speed,
 * regeneration and movement. Every test fills ItemTotals first and only then calls Calculate on a
 * hero, because Calculate takes the item bonuses from that shared row. The two full tests check
 * every field against hand-traced values. The table tests cover rounding, clamping and the field
 * rules one case at a time. The last table checks that 32-bit overflow saturates.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "numeric/Extended.h"
#include "tests/model/RecordCompare.h"

namespace {

// kMax and kMin are the saturation bounds the extreme cases expect from every 32-bit result.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// ItemTotals is shared state that Calculate reads, so it is cleared before and after each test and
// one test's items never reach another.
class Calculate : public ::testing::Test {
protected:
    void SetUp() override { ItemTotals = CItem{}; }
    void TearDown() override { ItemTotals = CItem{}; }
};

// An agility hero (quality 2) at level 8, so each attribute gains seven growth steps over its
// initial value.
CHero AgilityHero() {
    CHero h;
    h.Level = 8;
    h.HeroQuality = 2;
    h.InitialStrength = 17, h.InitialAgility = 21, h.InitialIntelligence = 14;
    h.StrengthGrow = 1.7, h.AgilityGrow = 2.6, h.IntelligenceGrow = 1.5;
    h.InitialHP = 473, h.InitialMP = 182;
    h.InitialDef = 1;
    h.InitialDamage1 = 24, h.InitialDamage2 = 30;
    h.MoveSpeed = 300;
    h.BaseAttackTime = 1.7f;
    h.BasicHpRegain = 0.25f, h.BasicMpRegain = 0.01f;
    h.ExtraDamagePercent = 10;
    return h;
}

TEST_F(Calculate, AgilityHeroEveryField) {
    // These items give 6 bonus points to each attribute, and they feed the HP, MP, armour, damage,
    // attack-speed and regeneration values expected below.
    ItemTotals = CItem{.StrengthAdd = 6,
                       .AgilityAdd = 6,
                       .IntelligenceAdd = 6,
                       .AttackAddA = 9,
                       .ArmorAdd = 2,
                       .MoveSpeedAdd = 50,
                       .AttackSpeedAdd = 15};
    CHero hero = AgilityHero();
    CHero expected = hero;
    hero.Calculate();

    // Each level value is initial + growth × (level − 1): 17 + 1.7 × 7 = 28.9, 21 + 2.6 × 7 =
    // 39.2, 14 + 1.5 × 7 = 24.5; the whole attributes drop the fraction.
    expected.LevelStrength = 28.9, expected.LevelAgility = 39.2, expected.LevelIntelligence = 24.5;
    expected.Strength = 28, expected.Agility = 39, expected.Intelligence = 24;
    expected.BonusStrength = 6, expected.BonusAgility = 6, expected.BonusIntelligence = 6;
    // HP gains 19 and MP gains 13 per point gained over the initial value, bonus included: 473 +
    // 19 × (11 + 6) = 796 and 182 + 13 × (10 + 6) = 390.
    expected.HP = 796, expected.MP = 390;
    // Base armour is initial defence − 1 + agility × 0.14, rounded: 1 − 1 + 5.46 gives 5; the
    // bonus is ArmorAdd + bonus agility × 0.14 = 2 + 0.84.
    expected.BaseArmor = 5;
    expected.BonusArmor = 2.84f;
    // The primary gain 39 − 21 = 18 is added to 24 and 30; the bonus is round((45 + 6) × 10%) = 5,
    // plus bonus agility 6 and AttackAddA 9, giving 20.
    expected.DamageMin = 42, expected.DamageMax = 48, expected.DamageBonus = 20;
    // Attack speed is 100 + agility + bonus agility + AttackSpeedAdd = 100 + 39 + 6 + 15; the
    // interval is 1.7 / 1.60.
    expected.AttackSpeed = 160;
    expected.AttackInterval = 1.0625f;
    // HP regeneration is base + 0.03 per strength point (28 + 6 = 34 gives 1.02); MP regeneration
    // is base + 0.04 per intelligence point (30 gives 1.2).
    expected.HpRegain = 1.27f;
    expected.MpRegain = 1.21f;
    expected.TotalMoveSpeed = 350;
    ExpectSameHero(hero, expected);
    // This checks the float bit for bit: 2.83999991f is the float nearest 2.84.
    EXPECT_EQ(hero.BonusArmor, 2.83999991f);
}

TEST_F(Calculate, StrengthHeroAtTheMovementCapEveryField) {
    // Strength, damage percentage, flat HP and armour, movement, attack speed and both
    // regeneration items are set here, each with a nonzero value.
    ItemTotals = CItem{.StrengthAdd = 20,
                       .DamagePercent = 15,
                       .HPAdd = 250,
                       .ArmorAdd = 20,
                       .MoveSpeedAdd = 120,
                       .MoveSpeedPercent = 12,
                       .AttackSpeedAdd = 30,
                       .HPRegainA = 10,
                       .MPRegainA = 50,
                       .MPRegainAura = 0.8f};
    CHero hero;
    hero.Level = 25;
    hero.HeroQuality = 1;
    hero.InitialStrength = 25, hero.InitialAgility = 15, hero.InitialIntelligence = 16;
    hero.StrengthGrow = 3.0, hero.AgilityGrow = 1.5, hero.IntelligenceGrow = 1.8;
    hero.InitialHP = 625, hero.InitialMP = 208;
    hero.InitialDef = 3;
    hero.InitialDamage1 = 50, hero.InitialDamage2 = 56;
    hero.MoveSpeed = 350;
    hero.BaseAttackTime = 1.7f;
    hero.BasicHpRegain = 0.75f, hero.BasicMpRegain = 0.01f;
    hero.ExtraArmor = 3;
    CHero expected = hero;
    hero.Calculate();

    // Growth 3.0 over 24 steps gives exactly 97, while 16 + 1.8 × 24 = 59.2 truncates to 59.
    expected.LevelStrength = 97, expected.LevelAgility = 51, expected.LevelIntelligence = 59.2;
    expected.Strength = 97, expected.Agility = 51, expected.Intelligence = 59;
    expected.BonusStrength = 20;
    // HP is 625 + 19 × (72 + 20) + 250 = 2623, and MP is 208 + 13 × 43 = 767.
    expected.HP = 2623, expected.MP = 767;
    expected.BaseArmor = 9;
    expected.BonusArmor = 23;
    // The strength gain of 72 lifts 50 and 56. The bonus is round((125 + 20) × 15%) = round(21.75)
    // = 22, plus the bonus strength 20.
    expected.DamageMin = 122, expected.DamageMax = 128, expected.DamageBonus = 42;
    expected.AttackSpeed = 181;
    expected.AttackInterval = 0.939226568f;  // the single nearest 1.7f / 1.81, shown 0.9392266
    // HP regeneration is 0.75 + 117 × 0.03 + 10. In MP regeneration, MPRegainA 50 raises only the
    // intelligence part: 59 × 0.04 × 1.5 + 0.01 + 0.8 = 4.35.
    expected.HpRegain = 14.26f;
    expected.MpRegain = 4.35f;
    // (350 + 120) × 1.12 = 526.4, which the 522 cap brings down.
    expected.TotalMoveSpeed = 522;
    ExpectSameHero(hero, expected);
}

// A table row: its label for SCOPED_TRACE, a setter for the hero and the items, and the
// expectations run after Calculate.
struct EdgeCase {
    const char* what;
    std::function<void(CHero&, CItem&)> setUp;
    std::function<void(const CHero&)> check;
};

// A hero at level 1 whose every input is zero unless a case sets it.
CHero PlainHero() {
    CHero h;
    h.HeroQuality = 2;
    h.BaseAttackTime = 1.5f;
    h.MoveSpeed = 300;
    return h;
}

// A plain hero has zero attributes, so each case isolates one rule. The half cases show that exact
// halves round to the even neighbour (10.5 → 10, 368.5 → 368, 2.5 → 2, 3.5 → 4).
TEST_F(Calculate, EdgeCases) {
    const EdgeCase cases[] = {
        {"level 1: attributes are the initial ones, HP gains 19 per bonus strength",
         [](CHero& h, CItem& i) {
             h.InitialStrength = 20, h.StrengthGrow = 2.5, h.InitialHP = 500;
             h.ExtraStrength = 2, i.StrengthAdd = 3, i.HPAdd = 40;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.LevelStrength, 20);
             EXPECT_EQ(h.Strength, 20);
             EXPECT_EQ(h.HP, 500 + 19 * 5 + 40);
         }},
        {"75 × 0.14 is exactly 10.5 in extended precision: base armour 10",
         [](CHero& h, CItem&) { h.InitialAgility = 75, h.InitialDef = 1; },
         [](const CHero& h) { EXPECT_EQ(h.BaseArmor, 10); }},
        {"76 × 0.14 = 10.64 rounds up",
         [](CHero& h, CItem&) { h.InitialAgility = 76, h.InitialDef = 1; },
         [](const CHero& h) { EXPECT_EQ(h.BaseArmor, 11); }},
        {"335 × 1.1 is exactly 368.5: 368",
         [](CHero& h, CItem& i) {
             h.MoveSpeed = 300, i.MoveSpeedAdd = 35, i.MoveSpeedPercent = 10;
         },
         [](const CHero& h) { EXPECT_EQ(h.TotalMoveSpeed, 368); }},
        {"the stored double is truncated: 10 × 2.3 + 20 gives 43",
         [](CHero& h, CItem&) { h.Level = 11, h.StrengthGrow = 2.3, h.InitialStrength = 20; },
         [](const CHero& h) {
             EXPECT_EQ(h.LevelStrength, 43.0);
             EXPECT_EQ(h.Strength, 43);
         }},
        {"attack speed above 500 is 500",
         [](CHero& h, CItem& i) { h.InitialAgility = 100, i.AttackSpeedAdd = 400; },
         [](const CHero& h) {
             EXPECT_EQ(h.AttackSpeed, 500);
             EXPECT_EQ(h.AttackInterval, 0.3f);
         }},
        {"attack speed below 20 is 20", [](CHero& h, CItem&) { h.ExtraAgility = -200; },
         [](const CHero& h) {
             EXPECT_EQ(h.AttackSpeed, 20);
             EXPECT_EQ(h.AttackInterval, 7.5f);
         }},
        {"movement above 522 is capped and MoveSpeed keeps its value",
         [](CHero& h, CItem& i) { h.MoveSpeed = 500, i.MoveSpeedAdd = 95; },
         [](const CHero& h) {
             EXPECT_EQ(h.TotalMoveSpeed, 522);
             EXPECT_EQ(h.MoveSpeed, 500);
         }},
        {"negative bonuses have no floor for HP, MP and damage",
         [](CHero& h, CItem&) {
             h.InitialHP = 100, h.InitialMP = 50, h.InitialDamage1 = 10, h.InitialDamage2 = 12;
             h.ExtraStrength = -10, h.ExtraIntelligence = -10, h.ExtraDamage = -30;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.HP, 100 - 190);
             EXPECT_EQ(h.MP, 50 - 130);
             EXPECT_EQ(h.DamageBonus, -30);
         }},
        {"quality outside 1 … 3 leaves the damage fields",
         [](CHero& h, CItem&) {
             h.HeroQuality = 4, h.InitialDamage1 = 30, h.InitialDamage2 = 40;
             h.DamageMin = 7, h.DamageMax = 8, h.DamageBonus = 9;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.DamageMin, 7);
             EXPECT_EQ(h.DamageMax, 8);
             EXPECT_EQ(h.DamageBonus, 9);
         }},
        {"intelligence hero: the intelligence bonus counts twice in the damage bonus",
         [](CHero& h, CItem& i) {
             h.HeroQuality = 3, h.InitialIntelligence = 20, h.InitialDamage1 = 30,
             h.InitialDamage2 = 40, h.ExtraIntelligence = 10, i.DamagePercent = 15;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.DamageMin, 30);
             EXPECT_EQ(h.DamageBonus, 7 + 10);  // (35 + 10) × 0.15 = 6.75
         }},
        {"damage percentage: the exact half 10 × 0.25 goes to 2",
         [](CHero& h, CItem&) {
             h.InitialDamage1 = 10, h.InitialDamage2 = 10, h.ExtraDamagePercent = 25;
         },
         [](const CHero& h) { EXPECT_EQ(h.DamageBonus, 2); }},
        {"damage percentage: the exact half 14 × 0.25 goes to 4",
         [](CHero& h, CItem&) {
             h.InitialDamage1 = 14, h.InitialDamage2 = 14, h.ExtraDamagePercent = 25;
         },
         [](const CHero& h) { EXPECT_EQ(h.DamageBonus, 4); }},
        {"mana percentage raises only the intelligence part; the aura adds flat",
         [](CHero& h, CItem& i) {
             h.InitialIntelligence = 10, h.BasicMpRegain = 0.5f;
             i.MPRegainA = 100, i.MPRegainAura = 0.65f;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.MpRegain, static_cast<float>(2 * 10 * (Extended(4) / 100) + 0.5f + 0.65f));
         }},
        {"movement never goes below 0", [](CHero& h, CItem&) { h.MoveSpeed = -50; },
         [](const CHero& h) { EXPECT_EQ(h.TotalMoveSpeed, 0); }},
    };
    // Every case builds a new hero and an empty ItemTotals, so nothing set by an earlier case
    // carries over.
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CHero hero = PlainHero();
        ItemTotals = CItem{};
        c.setUp(hero, ItemTotals);
        hero.Calculate();
        c.check(hero);
    }
}

// Extreme typed bonuses and item rows give the nearest 32-bit values; the
// sanitizer build turns any overflow here into a failure.
TEST_F(Calculate, ExtremeInputsSaturate) {
    // Extras and item rows at the 32-bit limits must saturate instead of wrapping, while attack
    // speed and movement still keep their 20 … 500 and 0 … 522 ranges.
    const EdgeCase cases[] = {
        {"largest extras",
         [](CHero& h, CItem& i) {
             h.ExtraStrength = h.ExtraAgility = h.ExtraIntelligence = kMax;
             h.ExtraArmor = h.ExtraDamagePercent = h.ExtraDamage = kMax;
             i.StrengthAdd = i.AgilityAdd = i.IntelligenceAdd = i.HPAdd = i.MPAdd = kMax;
             i.AttackAddA = i.AttackSpeedAdd = i.MoveSpeedAdd = i.MoveSpeedPercent = kMax;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.BonusStrength, kMax);
             EXPECT_EQ(h.BonusAgility, kMax);
             EXPECT_EQ(h.HP, kMax);
             EXPECT_EQ(h.MP, kMax);
             EXPECT_EQ(h.DamageBonus, kMax);
             EXPECT_EQ(h.AttackSpeed, 500);
             EXPECT_EQ(h.TotalMoveSpeed, 522);
         }},
        {"smallest extras",
         [](CHero& h, CItem& i) {
             h.ExtraStrength = h.ExtraAgility = h.ExtraIntelligence = kMin;
             h.ExtraArmor = h.ExtraDamagePercent = h.ExtraDamage = kMin;
             i.StrengthAdd = i.AgilityAdd = i.IntelligenceAdd = i.HPAdd = i.MPAdd = kMin;
             i.AttackAddA = i.AttackSpeedAdd = i.MoveSpeedAdd = kMin;
             // A huge positive percentage applied to a huge negative flat movement must still
             // floor at 0.
             i.MoveSpeedPercent = kMax;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.BonusStrength, kMin);
             EXPECT_EQ(h.HP, kMin);
             EXPECT_EQ(h.MP, kMin);
             EXPECT_EQ(h.DamageBonus, kMin);
             EXPECT_EQ(h.AttackSpeed, 20);
             EXPECT_EQ(h.TotalMoveSpeed, 0);
         }},
        {"a huge percentage of a huge base saturates the damage",
         [](CHero& h, CItem&) {
             // With initial agility kMax at level 1, the agility gain is 0, so DamageMin stays
             // kMax and only the percentage saturates.
             h.InitialDamage1 = h.InitialDamage2 = kMax;
             h.InitialAgility = kMax, h.ExtraDamagePercent = kMax;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.DamageMin, kMax);
             EXPECT_EQ(h.DamageBonus, kMax);
         }},
        {"an enormous growth saturates the whole attributes",
         [](CHero& h, CItem&) { h.Level = 25, h.StrengthGrow = 1e300, h.AgilityGrow = -1e300; },
         [](const CHero& h) {
             EXPECT_EQ(h.Strength, kMax);
             EXPECT_EQ(h.Agility, kMin);
             EXPECT_EQ(h.BaseArmor, -300647712);  // kMin × 0.14 − 1 = −300647711.72
         }},
        {"largest level and initial values",
         [](CHero& h, CItem&) {
             // Level kMin makes (level − 1) × growth fall far below kMin. Strength saturates
             // there, and so does HP through its 19-per-point term. MP stays kMax because
             // intelligence gains nothing over its initial value.
             h.Level = kMin, h.StrengthGrow = 1;
             h.InitialIntelligence = kMax, h.InitialHP = kMax, h.InitialMP = kMax,
             h.InitialDef = kMin;
         },
         [](const CHero& h) {
             EXPECT_EQ(h.Strength, kMin);
             EXPECT_EQ(h.HP, kMin);
             EXPECT_EQ(h.MP, kMax);
         }},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CHero hero = PlainHero();
        ItemTotals = CItem{};
        c.setUp(hero, ItemTotals);
        hero.Calculate();
        c.check(hero);
    }
}

}  // namespace
