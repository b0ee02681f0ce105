#pragma once

#include "model/optimizer/BuildOptimizer.h"

// The oracle: every multiset of the request's items, each evaluated by the
// model, the best kept by the optimizer's own order.
OptimizerResult ExhaustiveSearch(const BuildEvaluator& evaluator, const OptimizerRequest& request);
