#include <algorithm>
#include <optional>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GameRules.h"
#include "model/IntegerRange.h"

using namespace GameRules;
using IntegerRange::nearestEven;
using IntegerRange::saturate;
using IntegerRange::truncated;

namespace {

using I64 = std::int64_t;
using Ext = long double;

// (Level − 1) × grow + initial in extended precision, stored as a double.
double levelAttribute(std::int32_t level, double grow, std::int32_t initial) {
    return static_cast<double>(static_cast<Ext>(I64{level} - 1) * grow + initial);
}

struct Primary {
    std::int32_t value, initial, bonus;
};

// The attribute that adds to the damage; none for a quality outside 1 … 3,
// and then the damage fields keep what they held.
std::optional<Primary> primaryAttribute(const CHero& h) {
    switch (h.HeroQuality) {
        case kStrengthHero:
            return Primary{h.Strength, h.InitialStrength, h.BonusStrength};
        case kAgilityHero:
            return Primary{h.Agility, h.InitialAgility, h.BonusAgility};
        case kIntelligenceHero:
            return Primary{h.Intelligence, h.InitialIntelligence, h.BonusIntelligence};
        default:
            return std::nullopt;
    }
}

}  // namespace

void CHero::Calculate() {
    const CItem& items = ItemTotals;

    LevelStrength = levelAttribute(Level, StrengthGrow, InitialStrength);
    LevelAgility = levelAttribute(Level, AgilityGrow, InitialAgility);
    LevelIntelligence = levelAttribute(Level, IntelligenceGrow, InitialIntelligence);

    // The stored doubles are truncated: 10 × 2.3 + 20 is just below 43 in
    // extended precision but exactly 43 as a double.
    Strength = truncated(LevelStrength);
    Agility = truncated(LevelAgility);
    Intelligence = truncated(LevelIntelligence);

    BonusStrength = saturate(I64{items.StrengthAdd} + ExtraStrength);
    BonusAgility = saturate(I64{items.AgilityAdd} + ExtraAgility);
    BonusIntelligence = saturate(I64{items.IntelligenceAdd} + ExtraIntelligence);

    HP = saturate((I64{Strength} + BonusStrength - InitialStrength) * kHpPerStrength + InitialHP +
                  items.HPAdd);
    MP = saturate((I64{Intelligence} + BonusIntelligence - InitialIntelligence) *
                      kMpPerIntelligence +
                  InitialMP + items.MPAdd);

    BaseArmor = nearestEven(static_cast<Ext>(Agility) * kArmorPerAgility + InitialDef - 1);
    BonusArmor = static_cast<float>(static_cast<Ext>(BonusAgility) * kArmorPerAgility +
                                    items.ArmorAdd + ExtraArmor);

    if (const std::optional<Primary> p = primaryAttribute(*this)) {
        DamageMin = saturate(I64{InitialDamage1} + p->value - p->initial);
        DamageMax = saturate(I64{InitialDamage2} + p->value - p->initial);
        // The primary bonus counts twice: in the base of the percentage and flat.
        const Ext base = static_cast<Ext>(I64{DamageMin} + DamageMax) * 0.5L + p->bonus;
        const Ext percent = items.DamagePercent * kPercent + ExtraDamagePercent * kPercent;
        const std::int32_t percentPart = nearestEven(base * percent);
        DamageBonus = saturate(I64{percentPart} + items.AttackAddA + p->bonus + ExtraDamage);
    }

    // Agility speeds up every hero's attack, whatever the primary attribute.
    const I64 attackSpeed = I64{Agility} + kBaseAttackSpeed + BonusAgility + items.AttackSpeedAdd;
    AttackSpeed = static_cast<std::int32_t>(
        std::max<I64>(std::min<I64>(attackSpeed, kMaxAttackSpeed), kMinAttackSpeed));
    AttackInterval = static_cast<float>(BaseAttackTime / (static_cast<Ext>(AttackSpeed) / 100));

    HpRegain =
        static_cast<float>(static_cast<Ext>(I64{Strength} + BonusStrength) * kHpRegainPerStrength +
                           BasicHpRegain + items.HPRegainA);
    // The percentage of the items raises only the part that comes from
    // intelligence; the aura adds flat.
    MpRegain = static_cast<float>((static_cast<Ext>(items.MPRegainA) / 100 + 1) *
                                      static_cast<Ext>(I64{Intelligence} + BonusIntelligence) *
                                      kMpRegainPerIntelligence +
                                  BasicMpRegain + items.MPRegainAura);

    // MoveSpeed stays the database value; only the total is capped.
    const std::int32_t moveSpeed =
        nearestEven((static_cast<Ext>(items.MoveSpeedPercent) / 100 + 1) *
                    static_cast<Ext>(I64{items.MoveSpeedAdd} + MoveSpeed));
    TotalMoveSpeed = std::max(std::min(moveSpeed, kMaxMoveSpeed), kMinMoveSpeed);
}
