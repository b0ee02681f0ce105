#pragma once

#include <vector>

#include "model/optimizer/BuildOptimizer.h"

// The trade-off between two figures: every inventory within the request's
// budget (and items, slots and limits; its goal and count aside) that no
// other matches on both figures and beats on one. Each figure counts in its
// sense (a shorter attack interval is better); an inventory with either
// figure undefined never counts. Of inventories equal on both, the cheaper
// one, then the ascending serial-number list that comes first, stands for
// them.
struct FrontierPoint {
    InventorySlots inventory{};
    std::int32_t price = 0;
    long double x = 0, y = 0;  // the figures as the model computes them
};

struct FrontierResult {
    std::vector<FrontierPoint> points;  // the best x first, so the worst y first
    bool proven = false;                // the search ran to its end: the set is complete
    bool cancelled = false;
    std::uint64_t evaluations = 0;
};

// Throws OptimizerError as OptimizeBuild does.
FrontierResult FindFrontier(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                            Figure x, Figure y, const OptimizerProgress& progress = {});
