#pragma once

#include <vector>

#include "model/optimizer/BuildOptimizer.h"

// A buying order: one inventory per checkpoint (the gold spent by then),
// each holding the one before it, since nothing is sold. The first
// checkpoint's inventory is the best for its gold; each later one is the
// best for its gold among those that hold the inventory before it (ties
// go to the cheaper, as in OptimizeBuild). So the goal is served at the
// first checkpoint first, then at the second given the first, and so on;
// each step is proven as OptimizeBuild proves one.
struct PlanStep {
    std::int64_t checkpoint = 0;
    OptimizerResult best;
    std::vector<std::int32_t> bought;  // what this step adds to the one before, ascending
};

// Throws OptimizerError as OptimizeBuild does, and for checkpoints that do
// not rise. The request's budget and count are ignored; its kept items are
// in the first step, and its free slots bound what the whole plan buys.
std::vector<PlanStep> PlanPurchases(const BuildEvaluator& evaluator,
                                    const OptimizerRequest& request,
                                    const std::vector<std::int64_t>& checkpoints,
                                    const OptimizerProgress& progress = {});

// A buying order that maximises the sum of the goal's values over the
// checkpoints instead, each inventory again holding the one before and
// meeting the limits; proven as a whole. Of plans with the same sum, the
// one PlanPurchases gives, else the first by the optimizer's order at the
// first checkpoint, then at the second, and so on. An inventory whose goal
// has no value counts in no sum; where no plan has a sum, the answer is
// PlanPurchases's. Each step reports the whole search's proof, and the
// first step its evaluations. Throws as PlanPurchases does.
std::vector<PlanStep> PlanPurchasesForTotal(const BuildEvaluator& evaluator,
                                            const OptimizerRequest& request,
                                            const std::vector<std::int64_t>& checkpoints,
                                            const OptimizerProgress& progress = {});
