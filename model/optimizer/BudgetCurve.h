#pragma once

#include <vector>

#include "model/optimizer/BuildOptimizer.h"

// What more gold buys: the request's best inventory at each of several
// budgets (the request's own budget and count aside), exactly what
// OptimizeBuild finds for each, found by one search over them all.
struct CurvePoint {
    std::int64_t budget = 0;
    bool found = false;  // some inventory within this budget was accepted and met the limits
    RankedInventory best;
};

struct CurveResult {
    std::vector<CurvePoint> points;  // in the order of the budgets given
    bool proven = false;             // the search ran to its end: every point is the best
    bool cancelled = false;
    std::uint64_t evaluations = 0;
};

// Throws OptimizerError as OptimizeBuild does, for a negative budget, and
// for kept items over every budget.
CurveResult BestValueCurve(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                           const std::vector<std::int64_t>& budgets,
                           const OptimizerProgress& progress = {});
