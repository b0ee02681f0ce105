/*
 * Runs the branch-and-bound search for a request and copies its kept inventories into a ranked
 * result. When a proven search found nothing meeting the limits, it searches again limit by limit
 * to report the first limit that fails. BeatsInventory gives the total order of results that
 * BudgetCurve also uses.
 */
#include "model/optimizer/BuildOptimizer.h"

#include "model/optimizer/InventorySearch.h"

namespace {

// The best value of one limit's figure, in the limit's direction, among the
// inventories meeting the limits before it.
std::optional<long double> bestReached(const BuildEvaluator& evaluator,
                                       const OptimizerRequest& request, std::size_t index) {
    const FigureLimit& limit = request.limits[index];
    OptimizerRequest earlier = request;
    // Only the limits before this one still apply, so each limit is tested against the ones it
    // follows.
    earlier.limits.resize(index);
    const long double sense = FigureSense(limit.figure);
    const std::vector<Goal> objective = {
        {{{limit.figure, limit.atLeast ? sense : -sense}}}};
    const std::unique_ptr<SearchArchive> best = MakeRankedArchive(1);
    const SearchOutcome outcome = SearchInventories(evaluator, earlier, objective, *best, true);
    if (outcome.kept.empty() || !outcome.kept[0].values[0]) return std::nullopt;
    const long double value = *outcome.kept[0].values[0];
    // Undoes the flip made for an upper limit.
    return limit.atLeast ? value : -value;
}

std::optional<LimitShortfall> shortfallOf(const BuildEvaluator& evaluator,
                                          const OptimizerRequest& request) {
    for (std::size_t i = 0; i < request.limits.size(); ++i) {
        const FigureLimit& limit = request.limits[i];
        const std::optional<long double> reached = bestReached(evaluator, request, i);
        // A limit with no reachable value is unmet. For example, atLeast 500 with a best of 480 is
        // unmet and is reported with 480.
        const bool met = reached && (limit.atLeast ? *reached >= limit.value
                                                   : *reached <= limit.value);
        if (!met) return LimitShortfall{i, limit, reached};
    }
    return std::nullopt;
}

}  // namespace

OptimizerResult OptimizeBuild(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                              const OptimizerProgress& progress) {
    // The count is checked before anything else because it sizes the archive.
    if (request.count < 1 || request.count > kMostRanked) {
        throw OptimizerError(OptimizerError::Reason::CountOutOfRange,
                             "the number of inventories must be 1 to " +
                                 std::to_string(kMostRanked));
    }
    const std::unique_ptr<SearchArchive> archive = MakeRankedArchive(request.count);
    const SearchOutcome outcome = SearchInventories(evaluator, request, {request.goal}, *archive,
                                                    request.count == 1, progress);
    OptimizerResult result;
    result.found = outcome.found;
    result.proven = outcome.proven;
    result.cancelled = outcome.cancelled;
    result.evaluations = outcome.evaluations;
    for (const ScoredInventory& kept : outcome.kept)
        result.ranked.push_back({kept.inventory, kept.price, kept.values[0]});
    if (!result.ranked.empty()) {
        result.inventory = result.ranked[0].inventory;
        result.price = result.ranked[0].price;
        result.value = result.ranked[0].value;
    }
    // A shortfall is looked for only after a proven search; an unproven search may simply not have
    // reached an inventory that meets the limits.
    if (!outcome.found && outcome.proven && !request.limits.empty()) {
        const std::uint64_t before = evaluator.evaluations();
        result.shortfall = shortfallOf(evaluator, request);
        // The evaluations of the extra searches are added to the reported count.
        result.evaluations += evaluator.evaluations() - before;
    }
    return result;
}

bool BeatsInventory(const std::optional<long double>& aValue, std::int32_t aPrice,
                    const InventorySlots& aInventory, const std::optional<long double>& bValue,
                    std::int32_t bPrice, const InventorySlots& bInventory) {
    if (aValue != bValue) {
        // Only one value is defined, and the defined one wins.
        if (!aValue || !bValue) return aValue.has_value();
        return *aValue > *bValue;
    }
    // Equal values, or two undefined ones, go to the cheaper inventory.
    if (aPrice != bPrice) return aPrice < bPrice;
    // Ascending lists with the empty slots last: a shorter list that is a
    // prefix of the other comes first.
    for (std::size_t i = 0; i < aInventory.size(); ++i) {
        if (aInventory[i] == bInventory[i]) continue;
        // For example, {3, 7} beats {4} at the first slot, before any empty slot is compared.
        if (aInventory[i] == 0 || bInventory[i] == 0) return aInventory[i] == 0;
        return aInventory[i] < bInventory[i];
    }
    // The inventories are identical, so neither beats the other.
    return false;
}
