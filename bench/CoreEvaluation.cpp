// The calculation of a build from its hero and item totals (statistics,
// total armour, derived figures), built into a loadable module once with
// each extended arithmetic, so that one benchmark run can time both
// (bench/ExtendedBenchmark.cpp). The module exports one C function.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Calculation.h"

namespace {

struct Input {
    HeroBase hero;
    std::int32_t level;
    Extras extras;
    CItem items;
};

HeroBase hero(std::int32_t quality, double grow) {
    return {.HeroQuality = quality, .InitialStrength = 19, .InitialAgility = 23,
            .InitialIntelligence = 15, .StrengthGrow = grow, .AgilityGrow = 2.45,
            .IntelligenceGrow = 1.65, .InitialHP = 430, .InitialMP = 195, .InitialDef = 2,
            .InitialDamage1 = 36, .InitialDamage2 = 42, .MoveSpeed = 300,
            .BaseAttackTime = 1.7f, .BasicHpRegain = 0.25f, .BasicMpRegain = 0.01f};
}

CItem items(std::int32_t scale) {
    CItem t;
    t.StrengthAdd = 3 * scale, t.AgilityAdd = 5 * scale, t.IntelligenceAdd = 2 * scale;
    t.AttackAddA = 9 * scale, t.DamagePercent = scale % 2 == 0 ? 15 : 0, t.HPAdd = 150 * scale;
    t.MPAdd = 75 * scale, t.ArmorAdd = 1.5f * static_cast<float>(scale), t.MoveSpeedAdd = 50;
    t.MoveSpeedPercent = 10, t.AttackSpeedAdd = 12 * scale;
    t.HPRegainA = 0.75f * static_cast<float>(scale), t.MPRegainA = 25.0f, t.MPRegainAura = 0.65f;
    return t;
}

const std::array<Input, 4> kInputs = {{
    {hero(1, 2.3), 1, {}, items(0)},
    {hero(2, 1.85), 12, {0, 4, 0, 2, 10, 5}, items(2)},
    {hero(3, 2.05), 25, {}, items(4)},
    {hero(1, 3.1), 18, {6, 6, 6, 0, 0, 0}, items(6)},
}};

}  // namespace

// Figures of the i-th of a few fixed builds; the result only keeps the
// compiler from leaving the work out.
extern "C" [[gnu::visibility("default")]] std::int64_t vexlo_evaluate_core(std::size_t i) {
    const Input& in = kInputs[i % kInputs.size()];
    const Statistics s = CalculateStatistics(in.hero, in.level, in.extras, in.items);
    const double armor = TotalArmorOf(in.hero, s.Agility, in.extras, in.items);
    const DerivedFigures d = DeriveFigures(s, armor);
    return s.HP + s.DamageBonus + static_cast<std::int64_t>(d.dps ? static_cast<double>(*d.dps) : 0);
}
