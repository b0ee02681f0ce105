/*
 * Evaluates a build: finds the hero, sums the slotted items, computes statistics and total armour,
 * then derives average hit, attack rate, damage per second and effective hit points. Failures go
 * to the caller's sink. A missing or incomplete hero, a DataError, or any failure reported during
 * the item sum yields nullopt. With a recorder, each step is told to it in calculation order.
 */
#include <cmath>

#include "data/DataError.h"
#include "model/Calculation.h"
#include "model/CalculationSteps.h"
#include "model/DamageReduction.h"
#include "model/FailureSink.h"
#include "model/GameRules.h"
#include "model/Messages.h"
#include "model/OpenedRecords.h"

namespace {

using Ext = Extended;

// Passes failures on and remembers that there were some.
class NoticingSink final : public FailureSink {
public:
    // Wraps the caller's sink for the item sum only, so a build can be rejected even though the
    // sum itself carried on after a failure.
    explicit NoticingSink(FailureSink& next) : m_next(next) {}
    void fail(std::string_view message) override {
        m_failed = true;
        m_next.fail(message);
    }
    bool failed() const { return m_failed; }

private:
    FailureSink& m_next;
    bool m_failed = false;
};

}  // namespace

// Starts from a default-constructed CItem whose fields are all zero, so no Clear is needed first.
CItem SumItems(const ItemRecords& items, const InventorySlots& slots, FailureSink& failures) {
    CItem totals;
    SumItemsInto(totals, items, slots, failures);
    return totals;
}

DerivedFigures DeriveFigures(const Statistics& s, double totalArmor, StepRecorder* steps) {
    DerivedFigures d;
    if (s.hasDamage) {
        // The first operand is converted to extended, so the whole sum is formed in extended
        // precision; minimum 20, maximum 25 and bonus 10 give 32.5.
        d.damagePerHit = (static_cast<Ext>(s.DamageMin) + s.DamageMax) / 2 + s.DamageBonus;
        if (steps) {
            steps->step({"damagePerHit",
                         "({} + {}) / 2 + {}",
                         {{Ext(s.DamageMin), "DamageMin"},
                          {Ext(s.DamageMax), "DamageMax"},
                          {Ext(s.DamageBonus), "DamageBonus"}},
                         *d.damagePerHit,
                         *d.damagePerHit});
        }
    }
    // Zero, negative, infinite or NaN intervals leave attacksPerSecond unset, and dps with it.
    if (s.AttackInterval > 0 && std::isfinite(s.AttackInterval)) {
        d.attacksPerSecond = 1 / static_cast<Ext>(s.AttackInterval);
        if (steps) {
            steps->step({"attacksPerSecond",
                         "1 / {}",
                         {{Ext(s.AttackInterval), "AttackInterval"}},
                         *d.attacksPerSecond,
                         *d.attacksPerSecond});
        }
    }
    if (d.damagePerHit && d.attacksPerSecond) {
        d.dps = *d.damagePerHit * *d.attacksPerSecond;
        if (steps) {
            steps->step({"dps",
                         "{} × {}",
                         {{*d.damagePerHit, "damagePerHit"}, {*d.attacksPerSecond, "attacksPerSecond"}},
                         *d.dps,
                         *d.dps});
        }
    }
    // At armour 10 the factor is 1.6, so 500 HP gives 800; at or below armour −50/3 the factor is
    // not positive, and ehp stays unset.
    const Ext armorFactor = 1 + GameRules::kDamageReductionPerArmor * totalArmor;
    if (armorFactor > 0 && ExtendedMath::isFinite(armorFactor)) {
        d.ehp = s.HP * armorFactor;
        if (steps) {
            steps->step(
                {"ehp",
                 "{} × (1 + 0.06 × {})",
                 {{Ext(s.HP), "HP"}, {Ext(totalArmor), "TotalArmor"}},
                 *d.ehp,
                 *d.ehp});
        }
    } else if (steps) {
        steps->note("ehp", "1 + 0.06 × 总护甲 ≤ 0，无定义");
    }
    return d;
}

std::optional<Evaluation> Evaluate(const GameRecords& records, const Build& build,
                                   FailureSink& failures, StepRecorder* steps) {
    const HeroRecords::Entry* hero = records.heroes().find(build.heroSN);
    if (hero == nullptr || !hero->complete) {
        failures.fail(Messages::kDatabaseModelError);
        return std::nullopt;
    }
    Evaluation e;
    NoticingSink noticing(failures);
    try {
        SumItemsInto(e.items, records.items(), build.slots, noticing, steps);
    } catch (const DataError& error) {
        failures.fail(error.what());
        return std::nullopt;
    }
    if (noticing.failed()) return std::nullopt;
    // Total armour reads the statistics' agility, so statistics must come first; derived figures
    // need both.
    e.stats = CalculateStatistics(hero->base, build.level, build.extras, e.items, steps);
    e.TotalArmor = TotalArmorOf(hero->base, e.stats.Agility, build.extras, e.items, steps);
    // The statistics area shows the armour's damage reduction; no figure here
    // keeps it, but an account of the build tells how it is formed.
    if (steps) DamageReductionPercent(e.TotalArmor, steps);
    e.derived = DeriveFigures(e.stats, e.TotalArmor, steps);
    return e;
}
