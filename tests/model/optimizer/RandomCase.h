#pragma once

#include <vector>

#include "data/Variant.h"
#include "model/optimizer/BuildOptimizer.h"

// A random world for checking the searches against plain enumeration: a pool
// of items (rule items and plain ones, now and then a negative value or
// price), a hero, a level, extras and a request over the pool. Every choice
// is drawn from the seed, so a failing seed replays.
struct RandomCase {
    std::vector<std::vector<Variant>> items;
    HeroBase hero;
    std::int32_t level = 1;
    Extras extras{};
    OptimizerRequest request;
};

// The goals the cases cycle through, by seed: every figure, and weighted sums.
extern const char* const kRandomCaseGoals[13];

// A pool of 3 … largestPool items; slots cut so that the enumeration stays
// below a few thousand inventories.
RandomCase MakeRandomCase(unsigned seed, int largestPool);
