#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "model/optimizer/BuildOptimizer.h"
#include "model/optimizer/OptimizerGoal.h"
#include "ui/analysis/ShopItems.h"

// Why the optimizer would not search, in the window's words: the reasons the
// optimizer gives (the command line's English lines) told in Chinese, items
// by the names the shops show.
QString RefusalText(const OptimizerError& refused, std::int64_t budget,
                    const std::vector<ShopItem>& items);
QString GoalErrorText(const GoalError& wrong);
