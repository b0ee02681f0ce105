/*
 * Answers several budgets with one search. The inventory search runs once at the largest budget
 * and keeps inventories through a ladder archive built from the distinct budgets. Then, for each
 * budget in the caller's order, the best kept inventory priced within that budget is chosen by
 * BeatsInventory.
 */
#include "model/optimizer/BudgetCurve.h"

#include <algorithm>

#include "model/optimizer/InventorySearch.h"

CurveResult BestValueCurve(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                           const std::vector<std::int64_t>& budgets,
                           const OptimizerProgress& progress) {
    CurveResult curve;
    if (budgets.empty()) return curve;
    std::vector<std::int64_t> ascending = budgets;
    std::sort(ascending.begin(), ascending.end());
    // The ladder gets the budgets sorted and without repeats: {300, 100, 300} becomes {100, 300}.
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    OptimizerRequest largest = request;
    // A negative budget is refused as the search refuses one.
    largest.budget = ascending.front() < 0 ? ascending.front() : ascending.back();
    largest.count = 1;
    const std::unique_ptr<SearchArchive> ladder = MakeBudgetLadder(ascending);
    const SearchOutcome outcome =
        SearchInventories(evaluator, largest, {request.goal}, *ladder, true, progress);
    curve.proven = outcome.proven;
    curve.cancelled = outcome.cancelled;
    curve.evaluations = outcome.evaluations;
    // Each budget's best is the best of the ladder's inventories it affords.
    for (std::int64_t budget : budgets) {
        CurvePoint point{budget, false, {}};
        for (const ScoredInventory& kept : outcome.kept) {
            // An inventory over this budget is skipped; if every kept one is over, the point stays
            // not found.
            if (kept.price > budget) continue;
            // values[0] is the goal's value, the single objective the search was given.
            const RankedInventory candidate{kept.inventory, kept.price, kept.values[0]};
            // Ties break by value, then price, then slot list, as OptimizeBuild's ranking does, so
            // the choice among equal inventories is fixed.
            if (!point.found || BeatsInventory(candidate.value, candidate.price,
                                               candidate.inventory, point.best.value,
                                               point.best.price, point.best.inventory)) {
                point.best = candidate;
                point.found = true;
            }
        }
        curve.points.push_back(point);
    }
    return curve;
}
