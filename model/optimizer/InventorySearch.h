#pragma once

#include <memory>
#include <vector>

#include "model/optimizer/BuildOptimizer.h"
#include "model/optimizer/SearchArchive.h"

// One branch and bound over the inventories a request allows (its budget,
// items, slots and limits; its goal aside), judged by one or two
// objectives, keeping what `archive` admits. Every result the optimizer
// gives (the best few, the frontier, each point of a curve or a plan) is one
// such search.
struct SearchOutcome {
    std::vector<ScoredInventory> kept;  // the archive's entries, best first
    bool found = false;                 // some inventory met every limit
    bool proven = false;
    bool cancelled = false;
    std::uint64_t evaluations = 0;
};

// Throws OptimizerError for a request that cannot be searched (see
// OptimizeBuild). `objectives` holds one goal, or two for a Pareto archive.
// `oneByValue`: the archive never wants an inventory that another matches
// on every objective for less gold (true for the best one and the
// frontier, false for the best few), which lets the search pass over items
// that add nothing and items another beats.
SearchOutcome SearchInventories(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                                const std::vector<Goal>& objectives, SearchArchive& archive,
                                bool oneByValue, const OptimizerProgress& progress = {});
