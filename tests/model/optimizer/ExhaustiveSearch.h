#pragma once

#include <vector>

#include "model/optimizer/BuildOptimizer.h"

// The oracle: every multiset of the request's items, each evaluated by the
// model, and the answers of every search worked out from that list alone.

struct EnumeratedInventory {
    InventorySlots inventory{};
    std::int32_t price = 0;
    FigureValues figures{};
};

// Every inventory within the request's budget that the model accepts and
// that meets the request's limits.
std::vector<EnumeratedInventory> EnumerateInventories(const BuildEvaluator& evaluator,
                                                      const OptimizerRequest& request);

// The best inventory by the optimizer's order.
OptimizerResult ExhaustiveSearch(const BuildEvaluator& evaluator, const OptimizerRequest& request);

// Every inventory, best first by the optimizer's order of `goal`.
std::vector<RankedInventory> RankInventories(const std::vector<EnumeratedInventory>& all,
                                             const Goal& goal);
