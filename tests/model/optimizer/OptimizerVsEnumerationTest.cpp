/*
 * Checks OptimizeBuild against the brute-force ExhaustiveSearch on 150 seeded random cases with
 * pools of up to 20 items. The found flag, inventory, price and value must all match, and the
 * optimizer's answer must be proven.
 */
#include <gtest/gtest.h>

#include "model/optimizer/BuildOptimizer.h"
#include "tests/model/ModelFixture.h"
#include "tests/model/optimizer/ExhaustiveSearch.h"
#include "tests/model/optimizer/RandomCase.h"

namespace {

class OptimizerVsEnumeration : public ModelFixture,
                               public ::testing::WithParamInterface<unsigned> {};

TEST_P(OptimizerVsEnumeration, FindsTheSameBestInventory) {
    RandomCase c = MakeRandomCase(GetParam(), 20);
    openDatabase({}, c.items);
    const BuildEvaluator evaluator(OpenedGameRecords(), c.hero, c.level, c.extras);
    SCOPED_TRACE("budget " + std::to_string(c.request.budget));

    OptimizerResult expected;
    try {
        // The oracle must never throw. It simply yields nothing where the optimizer refuses a
        // request.
        expected = ExhaustiveSearch(evaluator, c.request);
    } catch (...) {
        FAIL();
    }
    OptimizerResult found;
    try {
        found = OptimizeBuild(evaluator, c.request);
    } catch (const OptimizerError& e) {
        // Only a kept item over the budget or rejected by the model: then
        // the enumeration accepts nothing either.
        EXPECT_FALSE(expected.found) << e.what();
        return;
    }
    EXPECT_TRUE(found.proven);
    EXPECT_EQ(found.found, expected.found);
    EXPECT_EQ(found.inventory, expected.inventory);
    EXPECT_EQ(found.price, expected.price);
    EXPECT_EQ(found.value, expected.value);
}

INSTANTIATE_TEST_SUITE_P(RandomPools, OptimizerVsEnumeration, ::testing::Range(0u, 150u));

}  // namespace
