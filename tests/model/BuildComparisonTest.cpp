// Two builds figure by figure, and the builds a purchase or a sale would
// leave: the pieces the comparison and the preview show.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/BuildRules.h"
#include "model/builds/FigureComparison.h"
#include "model/session/Session.h"
#include "numeric/Extended.h"
#include "tests/support/BuildOf.h"

namespace {

// A plain evaluation to change one figure of: a hero with damage.
Evaluation base() {
    // The derived figures agree with the statistics: (30 + 40) / 2 = 35 per hit, 1 / 1.5 attacks
    // per second, 35 / 1.5 DPS, and HP times 1.234 for EHP.
    Evaluation e;
    Statistics& s = e.stats;
    s.HP = 500;
    s.MP = 200;
    s.Strength = s.Agility = s.Intelligence = 20;
    s.hasDamage = true;
    s.DamageMin = 30;
    s.DamageMax = 40;
    s.AttackSpeed = 100;
    s.AttackInterval = 1.5f;
    s.HpRegain = 0.75f;
    s.MpRegain = 0.5f;
    s.TotalMoveSpeed = 300;
    e.TotalArmor = 3.9;  // 19% damage reduction, as 3.95 has
    e.derived.damagePerHit = 35;
    e.derived.attacksPerSecond = 1 / Extended(1.5);
    e.derived.dps = 35 / Extended(1.5);
    e.derived.ehp = 500 * (Extended(1234) / 1000);
    return e;
}

// Finds a figure's row by its header. A missing header throws, which fails the test that asked for
// it.
const FigureChange& row(const std::vector<FigureChange>& changes, const std::string& header) {
    for (const FigureChange& change : changes)
        if (change.header == header) return change;
    throw std::logic_error("no row " + header);
}

TEST(CompareFigures, SaysTheDifferenceAndWhetherItIsBetter) {
    const struct {
        const char* shows;
        const char* figure;
        std::function<void(Evaluation&)> change;  // to the second evaluation
        const char* difference;
        Change expected;
    } cases[] = {
        {"more hit points", "生命", [](Evaluation& e) { e.stats.HP += 95; }, "+95", Change::Better},
        {"less mana", "魔法", [](Evaluation& e) { e.stats.MP -= 30; }, "-30", Change::Worse},
        {"a bonus counts in the attribute", "力量",
         [](Evaluation& e) { e.stats.BonusStrength = 7; }, "+7", Change::Better},
        {"a shorter attack interval is better", "攻击间隔",
         [](Evaluation& e) { e.stats.AttackInterval = 1.2f; }, "-0.30", Change::Better},
        {"a longer one worse", "攻击间隔", [](Evaluation& e) { e.stats.AttackInterval = 1.75f; },
         "+0.25", Change::Worse},
        {"half a point of damage per hit", "攻击",
         [](Evaluation& e) {
             // The maximum and the per-hit figure move together, (30 + 41) / 2 = 35.5, so the
             // statistics stay consistent with the derived figure.
             e.stats.DamageMax = 41;
             e.derived.damagePerHit = 35.5;
         },
         "+0.5", Change::Better},
        {"armour to two decimals", "护甲", [](Evaluation& e) { e.TotalArmor = 3.95; }, "+0.05",
         Change::Better},
        {"DPS to one decimal", "每秒伤害", [](Evaluation& e) { *e.derived.dps += Extended(26) / 100; }, "+0.3",
         Change::Better},
        {"a difference too small to show is none", "生命回复",
         [](Evaluation& e) { e.stats.HpRegain += 0.001f; }, "0", Change::None},
        {"undefined on one side", "有效生命", [](Evaluation& e) { e.derived.ehp.reset(); }, "—",
         Change::None},
        {"not a number on one side", "魔法回复",
         [](Evaluation& e) { e.stats.MpRegain = std::numeric_limits<float>::quiet_NaN(); }, "—",
         Change::None},
    };
    // Each case alters one figure of a fresh copy. Every other row must then read "0", so a case
    // that touches two columns fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Evaluation after = base();
        c.change(after);
        const std::vector<FigureChange> changes = CompareFigures(base(), after);
        // One row per figure column, whatever was changed.
        ASSERT_EQ(changes.size(), kFigureColumns.size());
        const FigureChange& changed = row(changes, c.figure);
        EXPECT_EQ(changed.difference, c.difference);
        EXPECT_EQ(changed.change, c.expected);
        for (const FigureChange& other : changes) {
            if (&other == &changed) continue;
            EXPECT_EQ(other.difference, "0") << other.header;
        }
    }
}

TEST(CompareFigures, ABuildThatDoesNotEvaluateIsUndefinedThroughout) {
    // No evaluation before, so every row's before text and difference read undefined, and no row
    // counts as better or worse.
    for (const FigureChange& change : CompareFigures(std::nullopt, base())) {
        EXPECT_EQ(change.before.text, kUndefinedText) << change.header;
        EXPECT_EQ(change.difference, kUndefinedText) << change.header;
        EXPECT_EQ(change.change, Change::None) << change.header;
    }
}

TEST(BuildEdits, APurchaseFillsTheFirstEmptySlotAndASaleEmptiesItsOwn) {
    // The numbers fit serial = (grid − 1) × 12 + place: grid 7, place 5 gives 77, and 84 is grid
    // 7, place 12.
    EXPECT_EQ(BuildRules::SerialAt(7, 5), 77);
    EXPECT_EQ(BuildRules::SerialAt(1, 1), 1);
    EXPECT_EQ(BuildRules::GridOf(77), 7);
    EXPECT_EQ(BuildRules::PlaceOf(77), 5);
    EXPECT_EQ(BuildRules::PlaceOf(84), 12);
    // The purchase takes the second slot, the first one that is empty. With all six slots full
    // there is nowhere to put item 9, so the result is nullopt.
    EXPECT_EQ(Session::withItemBought(BuildOf(15, 3, {74, 0, 77}), 5),
              BuildOf(15, 3, {74, 5, 77}));
    EXPECT_EQ(Session::withItemBought(BuildOf(15, 3, {1, 2, 3, 4, 5, 6}), 9), std::nullopt);
    // The last slot, holding item 6, becomes 0; the other slots keep their items.
    EXPECT_EQ(Session::withSlotEmptied(BuildOf(15, 3, {1, 2, 3, 4, 5, 6}), 6),
              BuildOf(15, 3, {1, 2, 3, 4, 5, 0}));
}

}  // namespace
