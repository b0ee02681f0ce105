#pragma once

#include <vector>

#include "model/optimizer/BuildEvaluator.h"
#include "model/optimizer/OptimizerGoal.h"
#include "model/optimizer/TotalsFields.h"

// An upper bound of a goal over every item totals in a box, from the model
// alone: each statistic is evaluated at the corners of the box in the
// fields it reads, and each derived figure at the corners of the
// statistics' ranges.
//
// Why corners suffice. Every statistic the goals use is, in each field it
// reads, monotone while the other fields stay fixed (the direction may
// depend on them): HP in the strength and hit-point totals, mana likewise,
// the total armour in agility and armour, attack speed and interval in
// agility and attack speed (the clamp and the division keep the order),
// regeneration in its attribute, percentage and aura, movement in its flat
// and percentage parts, and the damage bonus in the attributes, the flat
// damage and the damage percentage (the percentage part moves by less than
// one per attribute point while |percentage| < 1, by more than one while it
// exceeds 1, and the flat bonus adds exactly one, so the sum keeps one
// direction). Every rounding and clamp on the way is monotone. A function
// monotone in each coordinate separately takes its extremes over a box at
// corners: from any point, move one coordinate at a time to the better end.
// The derived figures (damage per hit, DPS, EHP) are such functions of the
// statistics they read, so their corners bound them too; where EHP is
// undefined at a corner (armour past the pole) its defined values there
// approach 0 from either side, so 0 joins the upper candidates. The bound
// holds while no 32-bit total saturates; the search widens a field to the
// whole 32-bit range where it might.
//
// The damage bonus reads only the attribute of the hero's quality; the
// other two are left at the box's base.
class FigureBounds {
public:
    FigureBounds(const BuildEvaluator& evaluator, const Goal& goal);

    // The totals fields the goal reads; the others never change its value.
    const std::vector<TotalsField>& fields() const { return m_fields; }
    // At least the goal's value for every totals in the box (undefined
    // values aside); +∞ when nothing is known, −∞ (kNoDefinedValue) when the
    // goal is undefined throughout the box.
    long double goalUpperBound(const TotalsBox& box) const;
    // Whether the goal never falls as any field it reads rises, anywhere in
    // the box: then an item that adds at least as much to every such field
    // as another, for no more gold, can take the other's place.
    bool goalRisesThroughout(const TotalsBox& box) const;

private:
    const BuildEvaluator& m_evaluator;
    Goal m_goal;
    BuildStatistics m_template;  // calculated statistics, to set corners into
    std::vector<TotalsField> m_fields;
};
