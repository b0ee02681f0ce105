/*
 * Computes a hero's derived statistics from its database values, level, extras and item totals,
 * and copies values between CHero and the plain HeroBase, Extras and Statistics structs.
 * CalculateStatistics first fixes strength, agility and intelligence, because HP, MP, armor,
 * damage, attack speed and regeneration all read those attribute values. Each formula is evaluated
 * in 64-bit integers or in Extended precision, then narrowed into Statistics by truncation,
 * saturation, clamping or rounding. When a StepRecorder is passed, every formula is also recorded
 * with its operands, its exact value and the value kept. CHero::Calculate chains HeroBaseOf,
 * ExtrasOf, CalculateStatistics and ApplyStatistics.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "model/Calculation.h"
#include "model/CalculationSteps.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GameRules.h"
#include "model/IntegerRange.h"
#include "model/LevelAttribute.h"

using namespace GameRules;
using IntegerRange::nearestEven;
using IntegerRange::saturate;
using IntegerRange::truncated;

namespace {

using I64 = std::int64_t;
using Ext = Extended;

// Holds the primary attribute's value, its database initial value and its bonus, plus the names
// the steps show them under. The damage subtracts initial from value, so only the attribute gained
// above the initial value adds to the database damage.
struct Primary {
    std::int32_t value, initial, bonus;
    std::string_view field, bonusField;  // where value and bonus are kept
};

// The attribute that adds to the damage; none for a quality outside 1 … 3.
std::optional<Primary> primaryAttribute(std::int32_t quality, const Statistics& s,
                                        const HeroBase& h) {
    switch (quality) {
        case kStrengthHero:
            return Primary{s.Strength, h.InitialStrength, s.BonusStrength, "Strength", "BonusStrength"};
        case kAgilityHero:
            return Primary{s.Agility, h.InitialAgility, s.BonusAgility, "Agility", "BonusAgility"};
        case kIntelligenceHero:
            return Primary{s.Intelligence, h.InitialIntelligence, s.BonusIntelligence,
                           "Intelligence", "BonusIntelligence"};
        default:
            return std::nullopt;
    }
}

// Accepts the same three qualities as the switch in primaryAttribute, for StatisticsOf, which has
// no Statistics to pass. The two must stay in step, or hasDamage will differ between a computed
// hero and a hero that was read back.
bool hasPrimaryAttribute(std::int32_t quality) {
    return quality == kStrengthHero || quality == kAgilityHero || quality == kIntelligenceHero;
}

// The attribute steps: the level's value (a double), its integer part, the
// bonus of items and extras.
void recordAttributes(StepRecorder& steps, const HeroBase& h, std::int32_t level,
                      const Statistics& s, const Extras& extras, const CItem& items,
                      std::array<Ext, 3> levelValues, std::array<I64, 3> bonuses) {
    // Each row pairs the field names the steps print with numbers CalculateStatistics has already
    // computed. stored is the double kept in the Level field, value is its truncation, and bonus
    // is the saturated sum of the item bonus and the extra.
    struct Attribute {
        std::string_view levelField, field, bonusField, itemField;
        std::int32_t initial;
        double grow, stored;
        std::int32_t value, itemBonus, extra, bonus;
    };
    // The rows go strength, agility, intelligence, the same order in which CalculateStatistics
    // builds levelValues and bonuses, because index i pairs a row with both arrays.
    const Attribute attributes[] = {
        {"LevelStrength", "Strength", "BonusStrength", "StrengthAdd", h.InitialStrength, h.StrengthGrow,
         s.LevelStrength, s.Strength, items.StrengthAdd, extras[Build::kStrength], s.BonusStrength},
        {"LevelAgility", "Agility", "BonusAgility", "AgilityAdd", h.InitialAgility, h.AgilityGrow, s.LevelAgility,
         s.Agility, items.AgilityAdd, extras[Build::kAgility], s.BonusAgility},
        {"LevelIntelligence", "Intelligence", "BonusIntelligence", "IntelligenceAdd",
         h.InitialIntelligence,
         h.IntelligenceGrow, s.LevelIntelligence, s.Intelligence, items.IntelligenceAdd,
         extras[Build::kIntelligence], s.BonusIntelligence},
    };
    for (std::size_t i = 0; i < std::size(attributes); ++i) {
        const Attribute& a = attributes[i];
        // Compares the exact level value with the double that is stored, so a recorded step shows
        // any change caused by narrowing to double.
        steps.step({a.levelField,
                    "{} + ({} − 1) × {}",
                    {Ext(a.initial), Ext(level), Ext(a.grow)},
                    levelValues[i],
                    Ext(a.stored),
                    Rounding::ToDouble});
        // Names the stored double by its level field, so the truncation step shows where the
        // integer attribute came from.
        steps.step(
            {a.field, "{}", {{Ext(a.stored), a.levelField}}, Ext(a.stored), Ext(a.value), Rounding::Truncate});
        // Shows the exact 64-bit sum next to the saturated int32 result. The two differ only when
        // the sum leaves the int32 range.
        steps.step({a.bonusField,
                    "{} + {}",
                    {{Ext(a.itemBonus), a.itemField}, Ext(a.extra)},
                    Ext(bonuses[i]),
                    Ext(a.bonus),
                    Rounding::Saturate});
    }
}

// Records the HP and MP formulas using the 64-bit sums computed by the caller, before saturation.
// Each operand list has one entry per {} in its format, in the same order.
void recordPools(StepRecorder& steps, const HeroBase& h, const Statistics& s, const CItem& items,
                 I64 hp, I64 mp) {
    steps.step({"HP",
                "({} + {} − {}) × {} + {} + {}",
                {{Ext(s.Strength), "Strength"}, {Ext(s.BonusStrength), "BonusStrength"},
                 Ext(h.InitialStrength), Ext(kHpPerStrength), Ext(h.InitialHP),
                 {Ext(items.HPAdd), "HPAdd"}},
                Ext(hp),
                Ext(s.HP),
                Rounding::Saturate});
    steps.step({"MP",
                "({} + {} − {}) × {} + {} + {}",
                {{Ext(s.Intelligence), "Intelligence"},
                 {Ext(s.BonusIntelligence), "BonusIntelligence"}, Ext(h.InitialIntelligence),
                 Ext(kMpPerIntelligence), Ext(h.InitialMP), {Ext(items.MPAdd), "MPAdd"}},
                Ext(mp),
                Ext(s.MP),
                Rounding::Saturate});
}

}  // namespace

// Both CalculateStatistics and ShowStats call this, so the rounded BaseArmor and the unrounded
// value shown in the tooltip come from the same expression.
Extended UnroundedBaseArmor(std::int32_t agility, std::int32_t initialDef) {
    return static_cast<Ext>(agility) * kArmorPerAgility + initialDef - 1;
}

// Copies the database fields that CalculateStatistics reads, so a computation can run on a
// HeroBase alone. HeroRecords keeps one per entry.
HeroBase HeroBaseOf(const CHero& h) {
    return {.HeroQuality = h.HeroQuality,
            .InitialStrength = h.InitialStrength,
            .InitialAgility = h.InitialAgility,
            .InitialIntelligence = h.InitialIntelligence,
            .StrengthGrow = h.StrengthGrow,
            .AgilityGrow = h.AgilityGrow,
            .IntelligenceGrow = h.IntelligenceGrow,
            .InitialHP = h.InitialHP,
            .InitialMP = h.InitialMP,
            .InitialDef = h.InitialDef,
            .InitialDamage1 = h.InitialDamage1,
            .InitialDamage2 = h.InitialDamage2,
            .MoveSpeed = h.MoveSpeed,
            .BaseAttackTime = h.BaseAttackTime,
            .BasicHpRegain = h.BasicHpRegain,
            .BasicMpRegain = h.BasicMpRegain};
}

// Fills Extras by position, while SetExtras writes the values back by Build index. The positions
// here must therefore follow the order of those indices, or a round trip would swap values.
Extras ExtrasOf(const CHero& h) {
    return {h.ExtraStrength, h.ExtraAgility,       h.ExtraIntelligence,
            h.ExtraArmor,    h.ExtraDamagePercent, h.ExtraDamage};
}

void SetExtras(CHero& h, const Extras& extras) {
    h.ExtraStrength = extras[Build::kStrength];
    h.ExtraAgility = extras[Build::kAgility];
    h.ExtraIntelligence = extras[Build::kIntelligence];
    h.ExtraArmor = extras[Build::kArmor];
    h.ExtraDamagePercent = extras[Build::kDamagePercent];
    h.ExtraDamage = extras[Build::kDamage];
}

// Reads only its arguments and returns a new Statistics. Pass a null steps pointer to skip
// recording. Steps are recorded in this order: attributes, pools, armor, damage, speed,
// regeneration, movement.
Statistics CalculateStatistics(const HeroBase& h, std::int32_t level, const Extras& extras,
                               const CItem& items, StepRecorder* steps) {
    Statistics s;
    const std::int32_t extraStrength = extras[Build::kStrength];
    const std::int32_t extraAgility = extras[Build::kAgility];
    const std::int32_t extraIntelligence = extras[Build::kIntelligence];

    const Ext levelStrength = LevelAttributeExact(level, h.StrengthGrow, h.InitialStrength);
    const Ext levelAgility = LevelAttributeExact(level, h.AgilityGrow, h.InitialAgility);
    const Ext levelIntelligence =
        LevelAttributeExact(level, h.IntelligenceGrow, h.InitialIntelligence);
    // Every later formula reads the double that is stored here, not the Extended value.
    s.LevelStrength = static_cast<double>(levelStrength);
    s.LevelAgility = static_cast<double>(levelAgility);
    s.LevelIntelligence = static_cast<double>(levelIntelligence);

    // The stored doubles are truncated: 10 × 2.3 + 20 is just below 43 in
    // extended precision but exactly 43 as a double.
    s.Strength = truncated(s.LevelStrength);
    s.Agility = truncated(s.LevelAgility);
    s.Intelligence = truncated(s.LevelIntelligence);

    // Widening to 64 bits keeps the sum of two int32 values from overflowing before saturate
    // brings it back into range. For example, an item bonus of 2147483647 plus an extra of 1 gives
    // 2147483648, which is kept as the int32 maximum.
    const I64 bonusStrength = I64{items.StrengthAdd} + extraStrength;
    const I64 bonusAgility = I64{items.AgilityAdd} + extraAgility;
    const I64 bonusIntelligence = I64{items.IntelligenceAdd} + extraIntelligence;
    s.BonusStrength = saturate(bonusStrength);
    s.BonusAgility = saturate(bonusAgility);
    s.BonusIntelligence = saturate(bonusIntelligence);

    // Only strength above the initial value adds HP. For example, Strength 25 with BonusStrength 5
    // and InitialStrength 20 adds 10 × kHpPerStrength to InitialHP and HPAdd. A negative bonus can
    // push the sum below InitialHP.
    const I64 hp = (I64{s.Strength} + s.BonusStrength - h.InitialStrength) * kHpPerStrength +
                   h.InitialHP + items.HPAdd;
    const I64 mp =
        (I64{s.Intelligence} + s.BonusIntelligence - h.InitialIntelligence) * kMpPerIntelligence +
        h.InitialMP + items.MPAdd;
    s.HP = saturate(hp);
    s.MP = saturate(mp);

    // Base armor comes from Agility alone and is rounded to an integer. Bonus armor comes from
    // BonusAgility, ArmorAdd and the armor extra, and is only narrowed to float.
    const Ext baseArmor = UnroundedBaseArmor(s.Agility, h.InitialDef);
    const Ext bonusArmor = static_cast<Ext>(s.BonusAgility) * kArmorPerAgility + items.ArmorAdd +
                           extras[Build::kArmor];
    s.BaseArmor = nearestEven(baseArmor);
    s.BonusArmor = static_cast<float>(bonusArmor);

    // Recording happens after the values are stored, so each step reports the value actually kept
    // in s.
    if (steps) {
        recordAttributes(*steps, h, level, s, extras, items,
                         {levelStrength, levelAgility, levelIntelligence},
                         {bonusStrength, bonusAgility, bonusIntelligence});
        recordPools(*steps, h, s, items, hp, mp);
        steps->step({"BaseArmor",
                     "{} × {} + {} − 1",
                     {{Ext(s.Agility), "Agility"}, kArmorPerAgility, Ext(h.InitialDef)},
                     baseArmor,
                     Ext(s.BaseArmor),
                     Rounding::NearestEven});
        steps->step({"BonusArmor",
                     "{} × {} + {} + {}",
                     {{Ext(s.BonusAgility), "BonusAgility"}, kArmorPerAgility,
                      {Ext(items.ArmorAdd), "ArmorAdd"}, Ext(extras[Build::kArmor])},
                     bonusArmor,
                     Ext(s.BonusArmor),
                     Rounding::ToSingle});
    }

    // For a quality outside the three, this block leaves hasDamage and the damage fields as
    // Statistics holds them by default. ApplyStatistics then keeps the hero's previous damage.
    if (const std::optional<Primary> p = primaryAttribute(h.HeroQuality, s, h)) {
        s.hasDamage = true;
        // For example, InitialDamage1 30 with a primary value of 25 and an initial value of 20
        // gives DamageMin 35.
        const I64 damageMin = I64{h.InitialDamage1} + p->value - p->initial;
        const I64 damageMax = I64{h.InitialDamage2} + p->value - p->initial;
        s.DamageMin = saturate(damageMin);
        s.DamageMax = saturate(damageMax);
        // The primary bonus counts twice: in the base of the percentage and flat.
        const Ext base = static_cast<Ext>(I64{s.DamageMin} + s.DamageMax) * 0.5 + p->bonus;
        const Ext percent =
            items.DamagePercent * kPercent + extras[Build::kDamagePercent] * kPercent;
        const std::int32_t percentPart = nearestEven(base * percent);
        // The flat part is the rounded percentage, plus AttackAddA, the primary bonus again and
        // the damage extra. It is summed in 64 bits and saturated.
        const I64 damageBonus =
            I64{percentPart} + items.AttackAddA + p->bonus + extras[Build::kDamage];
        s.DamageBonus = saturate(damageBonus);
        if (steps) {
            steps->step({"DamageMin",
                         "{} + {} − {}",
                         {Ext(h.InitialDamage1), {Ext(p->value), p->field}, Ext(p->initial)},
                         Ext(damageMin),
                         Ext(s.DamageMin),
                         Rounding::Saturate});
            steps->step({"DamageMax",
                         "{} + {} − {}",
                         {Ext(h.InitialDamage2), {Ext(p->value), p->field}, Ext(p->initial)},
                         Ext(damageMax),
                         Ext(s.DamageMax),
                         Rounding::Saturate});
            // Two steps share the DamageBonus name: the first records the rounding of the
            // percentage part, the second the saturated total.
            steps->step({"DamageBonus",
                         "(({} + {}) × 0.5 + {}) × ({}% + {}%)",
                         {{Ext(s.DamageMin), "DamageMin"},
                          {Ext(s.DamageMax), "DamageMax"},
                          {Ext(p->bonus), p->bonusField},
                          {Ext(items.DamagePercent), "DamagePercent"},
                          Ext(extras[Build::kDamagePercent])},
                         base * percent,
                         Ext(percentPart),
                         Rounding::NearestEven});
            steps->step({"DamageBonus",
                         "{} + {} + {} + {}",
                         {Ext(percentPart), {Ext(items.AttackAddA), "AttackAddA"},
                          {Ext(p->bonus), p->bonusField}, Ext(extras[Build::kDamage])},
                         Ext(damageBonus),
                         Ext(s.DamageBonus),
                         Rounding::Saturate});
        }
    } else if (steps) {
        // A hero without a primary attribute gets this note in place of the three damage steps.
        steps->note("damagePerHit", "英雄没有主属性，攻击无定义");
    }

    // Agility speeds up every hero's attack, whatever the primary attribute.
    const I64 attackSpeed =
        I64{s.Agility} + kBaseAttackSpeed + s.BonusAgility + items.AttackSpeedAdd;
    // The 64-bit sum is clamped into kMinAttackSpeed … kMaxAttackSpeed before it becomes the
    // divisor below.
    s.AttackSpeed = static_cast<std::int32_t>(
        std::max<I64>(std::min<I64>(attackSpeed, kMaxAttackSpeed), kMinAttackSpeed));
    // AttackSpeed is read as a percentage. For example, BaseAttackTime 1.7 at AttackSpeed 150
    // gives 1.7 / 1.5, about 1.133.
    const Ext attackInterval = h.BaseAttackTime / (static_cast<Ext>(s.AttackSpeed) / 100);
    s.AttackInterval = static_cast<float>(attackInterval);

    // Strength and its bonus are summed as integers first, then scaled in Extended precision, and
    // the total is narrowed to float.
    const Ext hpRegain =
        static_cast<Ext>(I64{s.Strength} + s.BonusStrength) * kHpRegainPerStrength +
        h.BasicHpRegain + items.HPRegainA;
    s.HpRegain = static_cast<float>(hpRegain);
    // The percentage of the items raises only the part that comes from
    // intelligence; the aura adds flat.
    const Ext mpRegain = (static_cast<Ext>(items.MPRegainA) / 100 + 1) *
                             static_cast<Ext>(I64{s.Intelligence} + s.BonusIntelligence) *
                             kMpRegainPerIntelligence +
                         h.BasicMpRegain + items.MPRegainAura;
    s.MpRegain = static_cast<float>(mpRegain);

    // MoveSpeed stays the database value; only the total is capped.
    const Ext moveExact = (static_cast<Ext>(items.MoveSpeedPercent) / 100 + 1) *
                          static_cast<Ext>(I64{items.MoveSpeedAdd} + h.MoveSpeed);
    const std::int32_t moveSpeed = nearestEven(moveExact);
    s.TotalMoveSpeed = std::max(std::min(moveSpeed, kMaxMoveSpeed), kMinMoveSpeed);

    if (steps) {
        steps->step({"AttackSpeed",
                     "{} + {} + {} + {}",
                     {{Ext(s.Agility), "Agility"}, Ext(kBaseAttackSpeed),
                      {Ext(s.BonusAgility), "BonusAgility"},
                      {Ext(items.AttackSpeedAdd), "AttackSpeedAdd"}},
                     Ext(attackSpeed),
                     Ext(s.AttackSpeed),
                     Rounding::Clamp});
        steps->step({"AttackInterval",
                     "{} / ({} / 100)",
                     {Ext(h.BaseAttackTime), {Ext(s.AttackSpeed), "AttackSpeed"}},
                     attackInterval,
                     Ext(s.AttackInterval),
                     Rounding::ToSingle});
        steps->step({"HpRegain",
                     "({} + {}) × {} + {} + {}",
                     {{Ext(s.Strength), "Strength"}, {Ext(s.BonusStrength), "BonusStrength"},
                      kHpRegainPerStrength, Ext(h.BasicHpRegain),
                      {Ext(items.HPRegainA), "HPRegainA"}},
                     hpRegain,
                     Ext(s.HpRegain),
                     Rounding::ToSingle});
        steps->step({"MpRegain",
                     "({}% + 1) × ({} + {}) × {} + {} + {}",
                     {{Ext(items.MPRegainA), "MPRegainA"},
                      {Ext(s.Intelligence), "Intelligence"},
                      {Ext(s.BonusIntelligence), "BonusIntelligence"}, kMpRegainPerIntelligence,
                      Ext(h.BasicMpRegain), {Ext(items.MPRegainAura), "MPRegainAura"}},
                     mpRegain,
                     Ext(s.MpRegain),
                     Rounding::ToSingle});
        steps->step({"TotalMoveSpeed",
                     "({}% + 1) × ({} + {})",
                     {{Ext(items.MoveSpeedPercent), "MoveSpeedPercent"},
                      {Ext(items.MoveSpeedAdd), "MoveSpeedAdd"}, Ext(h.MoveSpeed)},
                     moveExact,
                     Ext(moveSpeed),
                     Rounding::NearestEven});
        // A second step is recorded only when the clamp changed the rounded value, so the clamp
        // appears only when it matters.
        if (moveSpeed != s.TotalMoveSpeed) {
            steps->step({"TotalMoveSpeed",
                         "{}",
                         {Ext(moveSpeed)},
                         Ext(moveSpeed),
                         Ext(s.TotalMoveSpeed),
                         Rounding::Clamp});
        }
    }
    return s;
}

// Reads back the statistics stored on a CHero, reversing ApplyStatistics. hasDamage is derived
// from HeroQuality because no such field is read from the hero.
Statistics StatisticsOf(const CHero& h) {
    return {.LevelStrength = h.LevelStrength,
            .LevelAgility = h.LevelAgility,
            .LevelIntelligence = h.LevelIntelligence,
            .Strength = h.Strength,
            .Agility = h.Agility,
            .Intelligence = h.Intelligence,
            .BonusStrength = h.BonusStrength,
            .BonusAgility = h.BonusAgility,
            .BonusIntelligence = h.BonusIntelligence,
            .HP = h.HP,
            .MP = h.MP,
            .BaseArmor = h.BaseArmor,
            .BonusArmor = h.BonusArmor,
            .hasDamage = hasPrimaryAttribute(h.HeroQuality),
            .DamageMin = h.DamageMin,
            .DamageMax = h.DamageMax,
            .DamageBonus = h.DamageBonus,
            .AttackSpeed = h.AttackSpeed,
            .AttackInterval = h.AttackInterval,
            .HpRegain = h.HpRegain,
            .MpRegain = h.MpRegain,
            .TotalMoveSpeed = h.TotalMoveSpeed};
}

// Recomputes total agility from AgilityAdd, the passed agility and the agility extra, instead of
// using the saturated BonusAgility. Neither the base rounding nor the float narrowing applies
// here, so the result need not equal BaseArmor + BonusArmor.
double TotalArmorOf(const HeroBase& hero, std::int32_t agility, const Extras& extras,
                    const CItem& items, StepRecorder* steps) {
    // The agility terms are summed as integers first, the rest left to right
    // in extended precision.
    const std::int32_t totalAgility =
        saturate(I64{items.AgilityAdd} + agility + extras[Build::kAgility]);
    const Ext exact = static_cast<Ext>(totalAgility) * kArmorPerAgility + hero.InitialDef +
                      extras[Build::kArmor] + items.ArmorAdd - 1;
    const double total = static_cast<double>(exact);
    if (steps) {
        steps->step(
            {"TotalArmor",
             "({} + {} + {}) × {} + {} + {} + {} − 1",
             // agility: the hero's Agility statistic, as every caller passes it
             {{Ext(items.AgilityAdd), "AgilityAdd"}, {Ext(agility), "Agility"},
              Ext(extras[Build::kAgility]), kArmorPerAgility, Ext(hero.InitialDef),
              Ext(extras[Build::kArmor]), {Ext(items.ArmorAdd), "ArmorAdd"}},
             exact,
             Ext(total),
             Rounding::ToDouble});
    }
    return total;
}

// Writes each computed field into the hero. StatisticsOf reads the same fields back.
void ApplyStatistics(CHero& hero, const Statistics& s) {
    hero.LevelStrength = s.LevelStrength;
    hero.LevelAgility = s.LevelAgility;
    hero.LevelIntelligence = s.LevelIntelligence;
    hero.Strength = s.Strength;
    hero.Agility = s.Agility;
    hero.Intelligence = s.Intelligence;
    hero.BonusStrength = s.BonusStrength;
    hero.BonusAgility = s.BonusAgility;
    hero.BonusIntelligence = s.BonusIntelligence;
    hero.HP = s.HP;
    hero.MP = s.MP;
    hero.BaseArmor = s.BaseArmor;
    hero.BonusArmor = s.BonusArmor;
    if (s.hasDamage) {  // otherwise the damage fields keep what they held
        hero.DamageMin = s.DamageMin;
        hero.DamageMax = s.DamageMax;
        hero.DamageBonus = s.DamageBonus;
    }
    hero.AttackSpeed = s.AttackSpeed;
    hero.AttackInterval = s.AttackInterval;
    hero.HpRegain = s.HpRegain;
    hero.MpRegain = s.MpRegain;
    hero.TotalMoveSpeed = s.TotalMoveSpeed;
}

// Reads Level, the hero's extras and ItemTotals as they are now. ItemTotals must already be
// summed, as recompute does before calling this.
void CHero::Calculate() {
    ApplyStatistics(*this,
                    CalculateStatistics(HeroBaseOf(*this), Level, ExtrasOf(*this), ItemTotals));
}
