#include "tests/model/optimizer/ExhaustiveSearch.h"

#include <algorithm>
#include <functional>

namespace {

struct Enumeration {
    const BuildEvaluator& evaluator;
    const OptimizerRequest& request;
    std::vector<std::int32_t> items;
    OptimizerResult best;

    void consider(const std::vector<std::int32_t>& chosen) {
        std::vector<std::int32_t> sorted = chosen;
        sorted.insert(sorted.end(), request.keep.begin(), request.keep.end());
        std::sort(sorted.begin(), sorted.end());
        InventorySlots inventory{};
        std::copy(sorted.begin(), sorted.end(), inventory.begin());
        CItem totals;
        if (!evaluator.sumItems(inventory, totals) || totals.PriceTotal > request.budget) return;
        const std::optional<long double> value =
            GoalValue(request.goal, evaluator.figures(evaluator.statistics(totals)));
        if (best.found && !BeatsInventory(value, totals.PriceTotal, inventory, best.value,
                                          best.price, best.inventory))
            return;
        best.found = true;
        best.inventory = inventory;
        best.price = totals.PriceTotal;
        best.value = value;
    }

    void extend(std::vector<std::int32_t>& chosen, std::size_t from, int slotsLeft) {
        consider(chosen);
        if (slotsLeft == 0) return;
        for (std::size_t i = from; i < items.size(); ++i) {
            chosen.push_back(items[i]);
            extend(chosen, i, slotsLeft - 1);
            chosen.pop_back();
        }
    }
};

}  // namespace

OptimizerResult ExhaustiveSearch(const BuildEvaluator& evaluator, const OptimizerRequest& request) {
    Enumeration e{evaluator, request, {}, {}};
    for (std::int32_t sn : request.offered) {
        if (std::find(request.exclude.begin(), request.exclude.end(), sn) == request.exclude.end())
            e.items.push_back(sn);
    }
    std::sort(e.items.begin(), e.items.end());
    e.items.erase(std::unique(e.items.begin(), e.items.end()), e.items.end());
    std::vector<std::int32_t> chosen;
    const int kept = static_cast<int>(request.keep.size());
    e.extend(chosen, 0, request.freeSlots.value_or(kInventorySlots - kept));
    e.best.proven = true;
    return e.best;
}
