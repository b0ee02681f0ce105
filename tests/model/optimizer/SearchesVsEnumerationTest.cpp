#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "model/optimizer/BudgetCurve.h"
#include "model/optimizer/BuildOptimizer.h"
#include "model/optimizer/Frontier.h"
#include "model/optimizer/PurchasePlan.h"
#include "tests/model/ModelFixture.h"
#include "tests/model/optimizer/ExhaustiveSearch.h"
#include "tests/model/optimizer/RandomCase.h"

namespace {

// Every search beside the best one (limits, the best few, the frontier,
// the curve, the plan) against plain enumeration of random pools of at most
// 14 items, rule items, negative values and prices included.
class SearchesVsEnumeration : public ModelFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        c = MakeRandomCase(GetParam(), 14);
        openDatabase({}, c.items);
        evaluator.emplace(OpenedGameRecords(), c.hero, c.level, c.extras);
        random.seed(GetParam());
        all = EnumerateInventories(*evaluator, c.request);
        // A kept item over the budget or rejected leaves nothing to search:
        // the refusal is OptimizerVsEnumeration's case, so here the pool is
        // searched without the kept item.
        if (all.empty()) {
            c.request.keep.clear();
            all = EnumerateInventories(*evaluator, c.request);
        }
        ASSERT_FALSE(all.empty()) << "the empty inventory is always within the budget";
    }

    std::size_t pick(std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    }

    // One to three limits, each at the figure of an enumerated inventory, so
    // that they are met now and then, sometimes only just, sometimes not at all.
    std::vector<FigureLimit> drawLimits() {
        std::vector<FigureLimit> limits;
        const std::size_t count = 1 + pick(3);
        for (std::size_t i = 0; i < count; ++i) {
            const Figure figure = static_cast<Figure>(pick(kFigureCount));
            const std::optional<long double> value =
                all[pick(all.size())].figures[static_cast<std::size_t>(figure)];
            const FigureLimit limit{figure, pick(2) == 0, value.value_or(0)};
            // A lower limit above an upper one is refused (OptimizerRequests).
            const bool contradicts = std::any_of(limits.begin(), limits.end(), [&](const auto& l) {
                return l.figure == figure && l.atLeast != limit.atLeast &&
                       (l.atLeast ? l.value > limit.value : limit.value > l.value);
            });
            if (!contradicts) limits.push_back(limit);
        }
        return limits;
    }

    RandomCase c;
    std::optional<BuildEvaluator> evaluator;
    std::mt19937 random;
    std::vector<EnumeratedInventory> all;
};

void expectSameRanking(const std::vector<RankedInventory>& found,
                       const std::vector<RankedInventory>& expected) {
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE("rank " + std::to_string(i + 1));
        EXPECT_EQ(found[i].inventory, expected[i].inventory);
        EXPECT_EQ(found[i].price, expected[i].price);
        EXPECT_EQ(found[i].value, expected[i].value);
    }
}

TEST_P(SearchesVsEnumeration, LimitsKeepOnlyTheInventoriesMeetingThem) {
    OptimizerRequest request = c.request;
    request.limits = drawLimits();
    const std::vector<RankedInventory> expected =
        RankInventories(EnumerateInventories(*evaluator, request), request.goal);
    const OptimizerResult found = OptimizeBuild(*evaluator, request);
    EXPECT_TRUE(found.proven);
    ASSERT_EQ(found.found, !expected.empty());
    if (found.found) {
        expectSameRanking(found.ranked, {expected[0]});
        EXPECT_FALSE(found.shortfall);
        return;
    }
    // The limit named is out of reach with those before it, which are not.
    ASSERT_TRUE(found.shortfall);
    const std::size_t index = found.shortfall->index;
    OptimizerRequest before = request;
    before.limits.resize(index);
    const FigureLimit& limit = request.limits[index];
    long double best = limit.atLeast ? -INFINITY : INFINITY;
    bool any = false;
    for (const EnumeratedInventory& e : EnumerateInventories(*evaluator, before)) {
        if (const auto& value = e.figures[static_cast<std::size_t>(limit.figure)]) {
            best = limit.atLeast ? std::max(best, *value) : std::min(best, *value);
            any = true;
        }
    }
    ASSERT_EQ(found.shortfall->reached.has_value(), any);
    if (any) {
        EXPECT_EQ(*found.shortfall->reached, best);
        EXPECT_TRUE(limit.atLeast ? best < limit.value : best > limit.value);
    }
}

TEST_P(SearchesVsEnumeration, TheBestFewAreTheFirstOfAllInventoriesRanked) {
    OptimizerRequest request = c.request;
    request.count = 1 + static_cast<int>(pick(10));
    // Now and then with limits, which the few must meet too.
    if (pick(3) == 0) request.limits = drawLimits();
    const OptimizerResult found = OptimizeBuild(*evaluator, request);
    std::vector<RankedInventory> expected =
        RankInventories(EnumerateInventories(*evaluator, request), request.goal);
    expected.resize(std::min(expected.size(), static_cast<std::size_t>(request.count)));
    EXPECT_TRUE(found.proven);
    expectSameRanking(found.ranked, expected);
}

// Pairs of figures, each with its own sense, derived and plain.
constexpr std::pair<Figure, Figure> kFrontierAxes[] = {
    {Figure::kDps, Figure::kEhp},          {Figure::kAttackInterval, Figure::kHp},
    {Figure::kArmor, Figure::kMpRegen},    {Figure::kMoveSpeed, Figure::kDamage},
    {Figure::kEhp, Figure::kAttackSpeed},  {Figure::kHpRegen, Figure::kMp},
};

TEST_P(SearchesVsEnumeration, FrontierIsEveryInventoryNoOtherBeatsOnBoth) {
    const auto [x, y] = kFrontierAxes[GetParam() % std::size(kFrontierAxes)];
    const FrontierResult found = FindFrontier(*evaluator, c.request, x, y);
    // Best x first (each in its sense), then best y, cheapest, first list:
    // an inventory is on the frontier when its y beats every one before it.
    struct Point {
        long double x, y;
        const EnumeratedInventory* e;
    };
    std::vector<Point> points;
    for (const EnumeratedInventory& e : all) {
        const auto& vx = e.figures[static_cast<std::size_t>(x)];
        const auto& vy = e.figures[static_cast<std::size_t>(y)];
        if (vx && vy) points.push_back({FigureSense(x) * *vx, FigureSense(y) * *vy, &e});
    }
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        if (a.x != b.x) return a.x > b.x;
        if (a.y != b.y) return a.y > b.y;
        return BeatsInventory(0.0L, a.e->price, a.e->inventory, 0.0L, b.e->price, b.e->inventory);
    });
    std::vector<const Point*> expected;
    for (const Point& p : points) {
        if (expected.empty() || p.y > expected.back()->y) expected.push_back(&p);
    }
    EXPECT_TRUE(found.proven);
    ASSERT_EQ(found.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(found.points[i].inventory, expected[i]->e->inventory);
        EXPECT_EQ(found.points[i].price, expected[i]->e->price);
        EXPECT_EQ(found.points[i].x, FigureSense(x) * expected[i]->x);
        EXPECT_EQ(found.points[i].y, FigureSense(y) * expected[i]->y);
    }
}

TEST_P(SearchesVsEnumeration, CurveIsTheBestAtEachBudget) {
    const std::int64_t budget = c.request.budget;
    // Out of order, one twice: each point answers its own budget.
    const std::vector<std::int64_t> budgets = {budget + 2500, budget,
                                               budget + 1 + static_cast<int>(pick(900)), budget};
    const CurveResult curve = BestValueCurve(*evaluator, c.request, budgets);
    EXPECT_TRUE(curve.proven);
    ASSERT_EQ(curve.points.size(), budgets.size());
    for (std::size_t i = 0; i < budgets.size(); ++i) {
        SCOPED_TRACE("budget " + std::to_string(budgets[i]));
        OptimizerRequest atBudget = c.request;
        atBudget.budget = budgets[i];
        const OptimizerResult expected = ExhaustiveSearch(*evaluator, atBudget);
        const CurvePoint& point = curve.points[i];
        EXPECT_EQ(point.budget, budgets[i]);
        EXPECT_EQ(point.found, expected.found);
        EXPECT_EQ(point.best.inventory, expected.inventory);
        EXPECT_EQ(point.best.price, expected.price);
        EXPECT_EQ(point.best.value, expected.value);
    }
}

// Whether every item of `part` is in `whole`, as many times.
bool holds(const InventorySlots& whole, const InventorySlots& part) {
    std::vector<std::int32_t> w(whole.begin(), whole.end()), p(part.begin(), part.end());
    std::erase(w, 0);
    std::erase(p, 0);
    std::sort(w.begin(), w.end());
    std::sort(p.begin(), p.end());
    return std::includes(w.begin(), w.end(), p.begin(), p.end());
}

TEST_P(SearchesVsEnumeration, PlanServesEachCheckpointGivenTheOneBefore) {
    const std::int64_t last = c.request.budget + 1500;
    const std::vector<std::int64_t> checkpoints = {c.request.budget, c.request.budget + 600, last};
    const std::vector<PlanStep> plan = PlanPurchases(*evaluator, c.request, checkpoints);
    ASSERT_EQ(plan.size(), checkpoints.size());
    std::optional<InventorySlots> before;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        SCOPED_TRACE("checkpoint " + std::to_string(checkpoints[i]));
        OptimizerRequest atCheckpoint = c.request;
        atCheckpoint.budget = checkpoints[i];
        // The best of every inventory for this gold that holds the step before.
        std::vector<EnumeratedInventory> candidates;
        for (const EnumeratedInventory& e : EnumerateInventories(*evaluator, atCheckpoint)) {
            if (!before || holds(e.inventory, *before)) candidates.push_back(e);
        }
        const std::vector<RankedInventory> expected = RankInventories(candidates, c.request.goal);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(plan[i].best.proven);
        EXPECT_EQ(plan[i].best.inventory, expected[0].inventory);
        EXPECT_EQ(plan[i].best.value, expected[0].value);
        // What the step buys is what it adds.
        InventorySlots bought{};
        std::copy(plan[i].bought.begin(), plan[i].bought.end(), bought.begin());
        EXPECT_TRUE(holds(plan[i].best.inventory, bought));
        const auto heldCount = [](const InventorySlots& s) {
            return std::count_if(s.begin(), s.end(), [](std::int32_t sn) { return sn != 0; });
        };
        EXPECT_EQ(heldCount(plan[i].best.inventory),
                  (before ? heldCount(*before) : static_cast<long>(c.request.keep.size())) +
                      static_cast<long>(plan[i].bought.size()));
        before = plan[i].best.inventory;
    }
}

// The sub-multisets of an inventory, each as ascending slots.
std::vector<InventorySlots> partsOf(const InventorySlots& whole) {
    std::vector<std::int32_t> items(whole.begin(), whole.end());
    std::erase(items, 0);
    std::vector<InventorySlots> parts;
    for (unsigned mask = 0; mask < (1u << items.size()); ++mask) {
        InventorySlots part{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (mask >> i & 1u) part[n++] = items[i];
        }
        parts.push_back(part);
    }
    return parts;
}

TEST_P(SearchesVsEnumeration, PlanForTotalHasTheLargestSumOfAnyPlan) {
    const std::vector<std::int64_t> checkpoints = {c.request.budget, c.request.budget + 400,
                                                   c.request.budget + 1100};
    // Now and then with limits, which every step must meet.
    OptimizerRequest request = c.request;
    if (pick(3) == 0) request.limits = drawLimits();
    const std::vector<PlanStep> plan = PlanPurchasesForTotal(*evaluator, request, checkpoints);

    // The best sum of a plan ending in each inventory, checkpoint by
    // checkpoint, summed in checkpoint order as the planner sums.
    std::map<InventorySlots, long double> best;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        OptimizerRequest atCheckpoint = request;
        atCheckpoint.budget = checkpoints[i];
        std::map<InventorySlots, long double> next;
        for (const EnumeratedInventory& e : EnumerateInventories(*evaluator, atCheckpoint)) {
            const std::optional<long double> value = GoalValue(request.goal, e.figures);
            if (!value) continue;
            if (i == 0) {
                next[e.inventory] = *value;
                continue;
            }
            std::optional<long double> before;
            for (const InventorySlots& part : partsOf(e.inventory)) {
                if (const auto held = best.find(part); held != best.end())
                    before = std::max(before.value_or(-INFINITY), held->second);
            }
            if (before) next[e.inventory] = *before + *value;
        }
        best = std::move(next);
    }
    std::optional<long double> expected;
    for (const auto& [inventory, sum] : best) expected = std::max(expected.value_or(-INFINITY), sum);

    const std::vector<PlanStep> inTurn = PlanPurchases(*evaluator, request, checkpoints);
    std::optional<long double> inTurnSum = 0;
    for (const PlanStep& step : inTurn) {
        if (inTurnSum && step.best.found && step.best.value)
            *inTurnSum += *step.best.value;
        else
            inTurnSum.reset();
    }
    if (inTurn.size() != checkpoints.size()) inTurnSum.reset();
    // No plan has a sum, or the plan served in turn has the best: the
    // answer is the plan served in turn.
    if (!expected || inTurnSum == expected) {
        ASSERT_EQ(plan.size(), inTurn.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].best.inventory, inTurn[i].best.inventory);
        }
        if (!expected) return;
    }
    ASSERT_EQ(plan.size(), checkpoints.size());
    long double sum = 0;
    std::optional<InventorySlots> before;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        SCOPED_TRACE("checkpoint " + std::to_string(checkpoints[i]));
        const OptimizerResult& step = plan[i].best;
        EXPECT_TRUE(step.proven);
        EXPECT_LE(step.price, checkpoints[i]);
        if (before) {
            EXPECT_TRUE(holds(step.inventory, *before));
        }
        ASSERT_TRUE(step.value);
        sum += *step.value;
        before = step.inventory;
    }
    EXPECT_EQ(sum, *expected);
}

INSTANTIATE_TEST_SUITE_P(RandomPools, SearchesVsEnumeration, ::testing::Range(0u, 60u));

}  // namespace
