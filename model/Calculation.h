#pragma once

// The game's calculation as pure functions: inputs in, a small value out, no
// globals, no data-set cursor, no window. The main window's operations
// (RefreshStats, CItem::SumInventory, CHero::Calculate, CHero::ShowStats) are
// thin wrappers over these; anything else that needs figures for a build
// that is not on screen (a growth table, a ranking, a preview, an optimizer
// on a worker thread) calls them on its own copies.
//
// The road, step by step:
//   GameRecords records = OpenedGameRecords();          // model/OpenedRecords.h
//   CItem items = SumItems(records.items(), slots, sink);
//   Statistics stats = CalculateStatistics(base, level, extras, items);
//   double armor = TotalArmorOf(base, stats.Agility, extras, items);
//   DerivedFigures derived = DeriveFigures(stats, armor);
// or all at once: Evaluate(records, build, sink).
//
// Failures: a Null or unconvertible cell in one of the sum's protected
// reads goes to the FailureSink and the sum goes on; one in an unprotected
// read throws DataError out of SumItems/SumItemsInto, as the window's
// recomputation always has. Evaluate catches that too and reports every
// failure to the sink, so its caller sees a value or a rejection.
//
// Speed: Evaluate allocates nothing unless something fails; with the
// records built once, a six-item build costs a few hundred instructions.
// Thread safety: GameRecords are immutable and may be shared; the sink is
// the caller's.
//
// Breakdown: each function takes an optional StepRecorder
// (model/CalculationSteps.h) that it tells every value it stores, as it
// stores it; without one (the default) it does exactly the same arithmetic
// and allocates nothing.

#include <optional>

#include "numeric/Extended.h"

#include "model/Build.h"
#include "model/CommonItem.h"
#include "model/HeroBase.h"

class FailureSink;
class GameRecords;
class ItemRecords;
class StepRecorder;

// The extra bonuses in Build's order (Build::kStrength …).
using Extras = std::array<std::int32_t, GameLimits::kExtraCount>;
Extras ExtrasOf(const CHero& hero);
void SetExtras(CHero& hero, const Extras& extras);

// Adds the items of the slots to totals (which should start cleared), with
// the special rules of the non-stacking items. A slot whose serial number
// has no row adds nothing (movement items still count by their number).
// What is summed before an escaping DataError stays in totals.
void SumItemsInto(CItem& totals, const ItemRecords& items, const InventorySlots& slots,
                  FailureSink& failures, StepRecorder* steps = nullptr);
CItem SumItems(const ItemRecords& items, const InventorySlots& slots, FailureSink& failures);
// Whether the sum treats the item by a rule of its own (an aura, a bonus
// that counts once, a movement bonus) instead of only adding its cells: the
// items above, known by their serial numbers.
bool HasItemRule(std::int32_t sn);

// The live statistics of a hero, with CHero's names and types.
struct Statistics {
    double LevelStrength = 0, LevelAgility = 0, LevelIntelligence = 0;
    std::int32_t Strength = 0, Agility = 0, Intelligence = 0;
    std::int32_t BonusStrength = 0, BonusAgility = 0, BonusIntelligence = 0;
    std::int32_t HP = 0, MP = 0;
    std::int32_t BaseArmor = 0;
    float BonusArmor = 0;
    // False for a quality outside 1 … 3: no attribute adds to the damage and
    // the three damage fields are 0 here (the window keeps the previous
    // hero's figures then).
    bool hasDamage = false;
    std::int32_t DamageMin = 0, DamageMax = 0, DamageBonus = 0;
    std::int32_t AttackSpeed = 0;
    float AttackInterval = 0;
    float HpRegain = 0, MpRegain = 0;
    std::int32_t TotalMoveSpeed = 0;
};

// In extended precision, as the game defines it. Any level is computed; the
// game's range is GameLimits::kMinLevel … kMaxLevel.
Statistics CalculateStatistics(const HeroBase& hero, std::int32_t level, const Extras& extras,
                               const CItem& items, StepRecorder* steps = nullptr);
// The statistics a CHero holds (hasDamage from its quality).
Statistics StatisticsOf(const CHero& hero);
// Stores them into a hero as the window's recomputation does: the damage
// fields only where there is damage.
void ApplyStatistics(CHero& hero, const Statistics& stats);

// The base armour before the statistics area rounds it: 0.14 per point of
// the hero's own agility, plus the initial defence, minus 1.
Extended UnroundedBaseArmor(std::int32_t agility, std::int32_t initialDef);

// The armour the damage reduction is computed from: all agility (base,
// items, extra) at 0.14 each, plus the initial defence, the extra and the
// items' armour, minus 1.
double TotalArmorOf(const HeroBase& hero, std::int32_t agility, const Extras& extras,
                    const CItem& items, StepRecorder* steps = nullptr);

// Figures the main window does not show, in extended precision. Empty where
// undefined: no damage without a primary attribute; no attacks per second
// (nor DPS) unless the attack interval is positive and finite; no EHP where
// 1 + 0.06 × total armour ≤ 0.
struct DerivedFigures {
    std::optional<Extended> damagePerHit;      // (DamageMin + DamageMax) / 2 + DamageBonus
    std::optional<Extended> attacksPerSecond;  // 1 / AttackInterval
    std::optional<Extended> dps;               // damage per hit × attacks per second
    std::optional<Extended> ehp;               // HP × (1 + 0.06 × TotalArmor)
};
DerivedFigures DeriveFigures(const Statistics& stats, double totalArmor,
                             StepRecorder* steps = nullptr);

// Everything a build gives.
struct Evaluation {
    CItem items;
    Statistics stats;
    double TotalArmor = 0;
    DerivedFigures derived;
};

// The build's figures from the records, or nothing when it fails: a hero
// without a row or whose row does not load (the database message, as
// LoadHero reports it), or any failure of the item sum (each message to the
// sink). Never throws DataError.
std::optional<Evaluation> Evaluate(const GameRecords& records, const Build& build,
                                   FailureSink& failures, StepRecorder* steps = nullptr);
