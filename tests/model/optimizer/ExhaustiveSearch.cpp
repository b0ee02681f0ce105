/*
 * Brute-force oracle for the optimizer tests. EnumerateInventories filters out the excluded items,
 * sorts and deduplicates the rest, and has Enumeration walk every multiset of them up to the free
 * slot count. Each multiset gets the kept items added and is kept only when the evaluator can sum
 * it, it fits the budget and it meets the limits. RankInventories scores the survivors by the goal
 * and orders them with the optimizer's own BeatsInventory. ExhaustiveSearch reports the first of
 * that order as the best.
 */
#include "tests/model/optimizer/ExhaustiveSearch.h"

#include <algorithm>

namespace {

struct Enumeration {
    const BuildEvaluator& evaluator;
    const OptimizerRequest& request;
    std::vector<std::int32_t> items;
    std::vector<EnumeratedInventory> found;

    bool meetsLimits(const FigureValues& figures) const {
        return std::all_of(request.limits.begin(), request.limits.end(), [&](const FigureLimit& l) {
            // A figure with no value fails every limit on it, whether lower or upper.
            const std::optional<long double>& value = figures[static_cast<std::size_t>(l.figure)];
            return value && (l.atLeast ? *value >= l.value : *value <= l.value);
        });
    }

    void consider(const std::vector<std::int32_t>& chosen) {
        // Kept and chosen items are sorted into the leading slots, with zeros after them. This
        // gives each multiset a single slot order, the form the tie rules compare.
        std::vector<std::int32_t> sorted = chosen;
        sorted.insert(sorted.end(), request.keep.begin(), request.keep.end());
        std::sort(sorted.begin(), sorted.end());
        InventorySlots inventory{};
        std::copy(sorted.begin(), sorted.end(), inventory.begin());
        CItem totals;
        // A false result from sumItems is the model rejecting the inventory, which is dropped just
        // like one over the budget.
        if (!evaluator.sumItems(inventory, totals) || totals.PriceTotal > request.budget) return;
        const FigureValues figures = evaluator.figures(evaluator.statistics(totals));
        if (meetsLimits(figures)) found.push_back({inventory, totals.PriceTotal, figures});
    }

    void extend(std::vector<std::int32_t>& chosen, std::size_t from, int slotsLeft) {
        // Every prefix is considered, so multisets of fewer items are candidates too, including
        // the empty one (plus any kept items).
        consider(chosen);
        if (slotsLeft == 0) return;
        for (std::size_t i = from; i < items.size(); ++i) {
            chosen.push_back(items[i]);
            // Recursing from i rather than i + 1 lets an item repeat, and never going back below i
            // skips reorderings. For example, items {1, 2} with 2 slots give {}, {1}, {1,1},
            // {1,2}, {2}, {2,2}.
            extend(chosen, i, slotsLeft - 1);
            chosen.pop_back();
        }
    }
};

}  // namespace

std::vector<EnumeratedInventory> EnumerateInventories(const BuildEvaluator& evaluator,
                                                      const OptimizerRequest& request) {
    Enumeration e{evaluator, request, {}, {}};
    for (std::int32_t sn : request.offered) {
        if (std::find(request.exclude.begin(), request.exclude.end(), sn) == request.exclude.end())
            e.items.push_back(sn);
    }
    std::sort(e.items.begin(), e.items.end());
    // Removing duplicates keeps an item offered twice from producing each multiset twice.
    e.items.erase(std::unique(e.items.begin(), e.items.end()), e.items.end());
    std::vector<std::int32_t> chosen;
    const int kept = static_cast<int>(request.keep.size());
    // Without an explicit free slot count, whatever the kept items leave of the six slots is
    // searched.
    e.extend(chosen, 0, request.freeSlots.value_or(kInventorySlots - kept));
    return e.found;
}

std::vector<RankedInventory> RankInventories(const std::vector<EnumeratedInventory>& all,
                                             const Goal& goal) {
    std::vector<RankedInventory> ranked;
    for (const EnumeratedInventory& e : all)
        ranked.push_back({e.inventory, e.price, GoalValue(goal, e.figures)});
    std::sort(ranked.begin(), ranked.end(), [](const RankedInventory& a, const RankedInventory& b) {
        return BeatsInventory(a.value, a.price, a.inventory, b.value, b.price, b.inventory);
    });
    return ranked;
}

OptimizerResult ExhaustiveSearch(const BuildEvaluator& evaluator, const OptimizerRequest& request) {
    const std::vector<RankedInventory> ranked =
        RankInventories(EnumerateInventories(evaluator, request), request.goal);
    OptimizerResult best;
    best.proven = true;
    // An empty list is still a complete answer, so the result stays proven with found unset.
    if (ranked.empty()) return best;
    best.found = true;
    best.inventory = ranked[0].inventory;
    best.price = ranked[0].price;
    best.value = ranked[0].value;
    return best;
}
