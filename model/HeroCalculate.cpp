#include <algorithm>
#include <optional>

#include "model/Calculation.h"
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
using Ext = long double;

struct Primary {
    std::int32_t value, initial, bonus;
};

// The attribute that adds to the damage; none for a quality outside 1 … 3.
std::optional<Primary> primaryAttribute(std::int32_t quality, const Statistics& s,
                                        const HeroBase& h) {
    switch (quality) {
        case kStrengthHero:
            return Primary{s.Strength, h.InitialStrength, s.BonusStrength};
        case kAgilityHero:
            return Primary{s.Agility, h.InitialAgility, s.BonusAgility};
        case kIntelligenceHero:
            return Primary{s.Intelligence, h.InitialIntelligence, s.BonusIntelligence};
        default:
            return std::nullopt;
    }
}

bool hasPrimaryAttribute(std::int32_t quality) {
    return quality == kStrengthHero || quality == kAgilityHero || quality == kIntelligenceHero;
}

}  // namespace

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

Extras ExtrasOf(const CHero& h) {
    return {h.ExtraStrength, h.ExtraAgility,       h.ExtraIntelligence,
            h.ExtraArmor,    h.ExtraDamagePercent, h.ExtraDamage};
}

Statistics CalculateStatistics(const HeroBase& h, std::int32_t level, const Extras& extras,
                               const CItem& items) {
    Statistics s;
    const std::int32_t extraStrength = extras[Build::kStrength];
    const std::int32_t extraAgility = extras[Build::kAgility];
    const std::int32_t extraIntelligence = extras[Build::kIntelligence];

    s.LevelStrength = LevelAttribute(level, h.StrengthGrow, h.InitialStrength);
    s.LevelAgility = LevelAttribute(level, h.AgilityGrow, h.InitialAgility);
    s.LevelIntelligence = LevelAttribute(level, h.IntelligenceGrow, h.InitialIntelligence);

    // The stored doubles are truncated: 10 × 2.3 + 20 is just below 43 in
    // extended precision but exactly 43 as a double.
    s.Strength = truncated(s.LevelStrength);
    s.Agility = truncated(s.LevelAgility);
    s.Intelligence = truncated(s.LevelIntelligence);

    s.BonusStrength = saturate(I64{items.StrengthAdd} + extraStrength);
    s.BonusAgility = saturate(I64{items.AgilityAdd} + extraAgility);
    s.BonusIntelligence = saturate(I64{items.IntelligenceAdd} + extraIntelligence);

    s.HP = saturate((I64{s.Strength} + s.BonusStrength - h.InitialStrength) * kHpPerStrength +
                    h.InitialHP + items.HPAdd);
    s.MP = saturate((I64{s.Intelligence} + s.BonusIntelligence - h.InitialIntelligence) *
                        kMpPerIntelligence +
                    h.InitialMP + items.MPAdd);

    s.BaseArmor = nearestEven(static_cast<Ext>(s.Agility) * kArmorPerAgility + h.InitialDef - 1);
    s.BonusArmor = static_cast<float>(static_cast<Ext>(s.BonusAgility) * kArmorPerAgility +
                                      items.ArmorAdd + extras[Build::kArmor]);

    if (const std::optional<Primary> p = primaryAttribute(h.HeroQuality, s, h)) {
        s.hasDamage = true;
        s.DamageMin = saturate(I64{h.InitialDamage1} + p->value - p->initial);
        s.DamageMax = saturate(I64{h.InitialDamage2} + p->value - p->initial);
        // The primary bonus counts twice: in the base of the percentage and flat.
        const Ext base = static_cast<Ext>(I64{s.DamageMin} + s.DamageMax) * 0.5L + p->bonus;
        const Ext percent =
            items.DamagePercent * kPercent + extras[Build::kDamagePercent] * kPercent;
        const std::int32_t percentPart = nearestEven(base * percent);
        s.DamageBonus =
            saturate(I64{percentPart} + items.AttackAddA + p->bonus + extras[Build::kDamage]);
    }

    // Agility speeds up every hero's attack, whatever the primary attribute.
    const I64 attackSpeed =
        I64{s.Agility} + kBaseAttackSpeed + s.BonusAgility + items.AttackSpeedAdd;
    s.AttackSpeed = static_cast<std::int32_t>(
        std::max<I64>(std::min<I64>(attackSpeed, kMaxAttackSpeed), kMinAttackSpeed));
    s.AttackInterval =
        static_cast<float>(h.BaseAttackTime / (static_cast<Ext>(s.AttackSpeed) / 100));

    s.HpRegain = static_cast<float>(static_cast<Ext>(I64{s.Strength} + s.BonusStrength) *
                                        kHpRegainPerStrength +
                                    h.BasicHpRegain + items.HPRegainA);
    // The percentage of the items raises only the part that comes from
    // intelligence; the aura adds flat.
    s.MpRegain = static_cast<float>(
        (static_cast<Ext>(items.MPRegainA) / 100 + 1) *
            static_cast<Ext>(I64{s.Intelligence} + s.BonusIntelligence) * kMpRegainPerIntelligence +
        h.BasicMpRegain + items.MPRegainAura);

    // MoveSpeed stays the database value; only the total is capped.
    const std::int32_t moveSpeed =
        nearestEven((static_cast<Ext>(items.MoveSpeedPercent) / 100 + 1) *
                    static_cast<Ext>(I64{items.MoveSpeedAdd} + h.MoveSpeed));
    s.TotalMoveSpeed = std::max(std::min(moveSpeed, kMaxMoveSpeed), kMinMoveSpeed);
    return s;
}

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

double TotalArmorOf(const HeroBase& hero, std::int32_t agility, const Extras& extras,
                    const CItem& items) {
    // The agility terms are summed as integers first, the rest left to right
    // in extended precision.
    const std::int32_t totalAgility =
        saturate(I64{items.AgilityAdd} + agility + extras[Build::kAgility]);
    return static_cast<double>(static_cast<Ext>(totalAgility) * kArmorPerAgility + hero.InitialDef +
                               extras[Build::kArmor] + items.ArmorAdd - 1);
}

void CHero::Calculate() {
    const Statistics s = CalculateStatistics(HeroBaseOf(*this), Level, ExtrasOf(*this), ItemTotals);
    LevelStrength = s.LevelStrength;
    LevelAgility = s.LevelAgility;
    LevelIntelligence = s.LevelIntelligence;
    Strength = s.Strength;
    Agility = s.Agility;
    Intelligence = s.Intelligence;
    BonusStrength = s.BonusStrength;
    BonusAgility = s.BonusAgility;
    BonusIntelligence = s.BonusIntelligence;
    HP = s.HP;
    MP = s.MP;
    BaseArmor = s.BaseArmor;
    BonusArmor = s.BonusArmor;
    if (s.hasDamage) {  // otherwise the damage fields keep what they held
        DamageMin = s.DamageMin;
        DamageMax = s.DamageMax;
        DamageBonus = s.DamageBonus;
    }
    AttackSpeed = s.AttackSpeed;
    AttackInterval = s.AttackInterval;
    HpRegain = s.HpRegain;
    MpRegain = s.MpRegain;
    TotalMoveSpeed = s.TotalMoveSpeed;
}
