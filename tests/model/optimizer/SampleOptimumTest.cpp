/*
 * On the shipped sample data, runs OptimizeBuild for three hero, level, budget and goal cases. It
 * rescores the answer through the full Evaluate path and checks that replacing any one slot with
 * any offered item never raises the goal value, provided the swapped build evaluates and stays
 * within the budget. This is a local check of the answer, separate from the enumeration oracle.
 */
#include <gtest/gtest.h>

#include "model/FailureSink.h"
#include "model/optimizer/BuildOptimizer.h"
#include "tests/support/OpenedSampleData.h"

namespace {

// The shipped data set: the search's answer is what the model computes, and
// no single item swapped for another within the budget does better.
class SampleOptimum : public ::testing::Test {
protected:
    OpenedSampleData sample{VEXLO_SAMPLE_DATA_DIR};
    const std::vector<std::int32_t>& offered = sample.offeredItems();
};

TEST_F(SampleOptimum, NoSingleSwapWithinTheBudgetDoesBetter) {
    const struct {
        std::int32_t hero, level, budget;
        const char* goal;
    } cases[] = {
        {74, 25, 6000, "dps"},
        {40, 16, 9000, "ehp"},
        {15, 8, 4000, "dps=1,ehp=0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal);
        const GameRecords records = OpenedGameRecords();
        const Build build{c.hero, c.level, {}, {}};
        const BuildEvaluator evaluator(records, records.heroes().find(c.hero)->base, c.level, {});
        OptimizerRequest request;
        request.budget = c.budget;
        request.goal = ParseGoal(c.goal);
        request.offered = offered;
        const OptimizerResult result = OptimizeBuild(evaluator, request);
        ASSERT_TRUE(result.proven);
        ASSERT_TRUE(result.value);

        const auto valueOf = [&](const InventorySlots& inventory) -> std::optional<long double> {
            RecordingFailureSink sink;
            Build b = build;
            b.slots = inventory;
            const std::optional<Evaluation> e = Evaluate(records, b, sink);
            // An inventory the model rejects or the budget cannot cover has no value, so such
            // swaps are skipped below.
            if (!e || e->items.PriceTotal > c.budget) return std::nullopt;
            FigureValues figures = evaluator.figures({e->stats, e->TotalArmor});
            return GoalValue(request.goal, figures);
        };
        // The values must match exactly, which ties the evaluator's figures to what Evaluate
        // computes for the same slots.
        EXPECT_EQ(valueOf(result.inventory), result.value);
        for (std::size_t slot = 0; slot < result.inventory.size(); ++slot) {
            for (std::int32_t sn : offered) {
                InventorySlots swapped = result.inventory;
                // Only offered items are tried in a slot; emptying a slot is not one of the swaps.
                swapped[slot] = sn;
                const std::optional<long double> value = valueOf(swapped);
                if (value) {
                    EXPECT_LE(*value, *result.value) << "item " << sn << " in slot " << slot;
                }
            }
        }
    }
}

}  // namespace
