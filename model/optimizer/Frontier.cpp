/*
 * Runs the inventory search with one single-figure goal per axis and a Pareto archive, then turns
 * each kept inventory into a frontier point, scaling each value by its figure's sense once more.
 */
#include "model/optimizer/Frontier.h"

#include "model/optimizer/InventorySearch.h"

FrontierResult FindFrontier(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                            Figure x, Figure y, const OptimizerProgress& progress) {
    // Each figure weighted by its sense: larger is better on both axes.
    const auto objective = [](Figure figure) {
        return Goal{{{figure, 1.0L}}};
    };
    const std::unique_ptr<SearchArchive> archive = MakeParetoArchive();
    // Passing true makes the search keep one inventory per value, so an inventory another matches
    // for less gold is never kept.
    const SearchOutcome outcome = SearchInventories(evaluator, request, {objective(x), objective(y)},
                                                    *archive, true, progress);
    FrontierResult result;
    result.proven = outcome.proven;
    result.cancelled = outcome.cancelled;
    result.evaluations = outcome.evaluations;
    for (const ScoredInventory& kept : outcome.kept) {
        result.points.push_back({kept.inventory, kept.price, FigureSense(x) * *kept.values[0],
                                 FigureSense(y) * *kept.values[1]});
    }
    return result;
}
