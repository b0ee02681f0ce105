#include "model/optimizer/PurchasePlan.h"

#include <algorithm>

namespace {

// Shares the progress between the steps: the `part`-th reports its share
// within its own slice.
OptimizerProgress partOfProgress(const OptimizerProgress& progress, std::size_t part,
                                 std::size_t parts) {
    if (!progress) return {};
    return [progress, part, parts](double done) {
        return progress((static_cast<double>(part) + done) / static_cast<double>(parts));
    };
}

std::vector<std::int32_t> heldItems(const InventorySlots& inventory) {
    std::vector<std::int32_t> items;
    for (std::int32_t sn : inventory) {
        if (sn != 0) items.push_back(sn);
    }
    return items;
}

// The items of `after` beyond those of `before` (both ascending).
std::vector<std::int32_t> addedItems(const std::vector<std::int32_t>& before,
                                     const std::vector<std::int32_t>& after) {
    std::vector<std::int32_t> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    return added;
}

}  // namespace

std::vector<PlanStep> PlanPurchases(const BuildEvaluator& evaluator,
                                    const OptimizerRequest& request,
                                    const std::vector<std::int64_t>& checkpoints,
                                    const OptimizerProgress& progress) {
    for (std::size_t i = 1; i < checkpoints.size(); ++i) {
        if (checkpoints[i] <= checkpoints[i - 1])
            throw OptimizerError(OptimizerError::Reason::CheckpointsNotRising,
                                 "the checkpoints must rise: " + std::to_string(checkpoints[i]) +
                                     " follows " + std::to_string(checkpoints[i - 1]));
    }
    std::vector<PlanStep> plan;
    OptimizerRequest step = request;
    step.count = 1;
    std::vector<std::int32_t> held = request.keep;
    std::sort(held.begin(), held.end());
    // The kept items and the free slots bound the whole plan's items.
    const int slots = static_cast<int>(held.size()) +
                      request.freeSlots.value_or(kInventorySlots - static_cast<int>(held.size()));
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (i > 0 && static_cast<int>(held.size()) >= slots) {
            // Every slot taken: more gold buys nothing.
            plan.push_back({checkpoints[i], plan.back().best, {}});
            continue;
        }
        step.budget = checkpoints[i];
        step.keep = held;
        if (i > 0 && request.freeSlots) step.freeSlots = slots - static_cast<int>(held.size());
        OptimizerResult best =
            OptimizeBuild(evaluator, step, partOfProgress(progress, i, checkpoints.size()));
        const std::vector<std::int32_t> now = heldItems(best.inventory);
        plan.push_back({checkpoints[i], best, addedItems(held, now)});
        if (best.cancelled || !best.found) break;
        held = now;
    }
    return plan;
}
