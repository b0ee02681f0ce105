/*
 * Tests the goal and limit parsers, down to their exact error messages. It then tests the
 * optimizer on small hand-made item tables: refused requests, tie rules, kept and excluded items,
 * stopped and cancelled searches, plan checkpoints, limits out of reach, and goals that no build
 * can value. The values below follow the fixture's figures: hit points are 500 plus 19 per point
 * of item strength.
 */
#include <gtest/gtest.h>

#include "model/optimizer/BuildOptimizer.h"
#include "model/optimizer/PurchasePlan.h"
#include "tests/model/ModelFixture.h"

namespace {

TEST(ParseGoal, NamesAndWeightedSums) {
    const struct {
        const char* text;
        std::vector<std::pair<Figure, long double>> terms;
    } cases[] = {
        {"dps", {{Figure::kDps, 1}}},
        {"attackinterval", {{Figure::kAttackInterval, 1}}},
        {"dps=1,ehp=0.05", {{Figure::kDps, 1}, {Figure::kEhp, 0.05L}}},
        {"mp=-2,movespeed", {{Figure::kMp, -2}, {Figure::kMoveSpeed, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Goal goal = ParseGoal(c.text);
        // The sizes are asserted first so that the loop below never indexes past either list.
        ASSERT_EQ(goal.terms.size(), c.terms.size());
        for (std::size_t i = 0; i < c.terms.size(); ++i) {
            EXPECT_EQ(goal.terms[i].figure, c.terms[i].first);
            // Weights are compared exactly, so "0.05" must parse to the same long double as the
            // literal 0.05L.
            EXPECT_EQ(goal.terms[i].weight, c.terms[i].second);
        }
    }
}

TEST(ParseGoal, RejectsWithAClearMessage) {
    const std::string names =
        "goals are dps, ehp, hp, mp, armor, attackspeed, attackinterval, damage, hpregen, "
        "mpregen, movespeed, or a weighted sum such as dps=1,ehp=0.05";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"", "unknown goal ''; " + names},
        {"speed", "unknown goal 'speed'; " + names},
        {"dps,", "unknown goal ''; " + names},
        {"dps=", "the weight of dps must be a number, not ''"},
        {"hp=lots", "the weight of hp must be a number, not 'lots'"},
        {"hp=inf", "the weight of hp must be a number, not 'inf'"},
        {"hp=1,hp=2", "goal hp is named twice"},
        {"hp=1e4700", "the weight of hp is too large: the weighted figure would overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Returning is a failure. Any exception other than GoalError escapes the catch and
            // fails the test through gtest.
            ParseGoal(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const GoalError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(ParseFigureLimit, ReadsAFigureAndItsBound) {
    // The second argument sets atLeast: false reads an upper limit here, and true below reads a
    // lower one.
    const FigureLimit limit = ParseFigureLimit("attackinterval=0.85", false);
    EXPECT_EQ(limit.figure, Figure::kAttackInterval);
    EXPECT_FALSE(limit.atLeast);
    EXPECT_EQ(limit.value, 0.85L);
}

TEST(ParseFigureLimit, RejectsWithAClearMessage) {
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"speed=3",
         "unknown figure 'speed'; figures are dps, ehp, hp, mp, armor, attackspeed, "
         "attackinterval, damage, hpregen, mpregen, movespeed"},
        {"hp", "the limit on hp must be a number, not ''"},
        {"hp=lots", "the limit on hp must be a number, not 'lots'"},
        {"hp=nan", "the limit on hp must be a number, not 'nan'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseFigureLimit(c.text, true);
            ADD_FAILURE() << "accepted";
        } catch (const GoalError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Three plain items and one whose strength cell is Null.
class OptimizerRequests : public ModelFixture {
protected:
    // Items 1 and 3 are identical (100 gold, 3 strength), item 2 costs 300 for 8 strength, and
    // item 4 costs 10 with a Null strength cell. The goal is hp with a budget of 1000.
    void SetUp() override {
        ModelFixture::SetUp();
        const auto integer = Variant::integer;
        openDatabase({}, {ItemRow({{"ItemSN", integer(1)},
                                   {"ItemPrice", integer(100)},
                                   {"ItemStrengthAdd", integer(3)}}),
                          ItemRow({{"ItemSN", integer(2)},
                                   {"ItemPrice", integer(300)},
                                   {"ItemStrengthAdd", integer(8)}}),
                          ItemRow({{"ItemSN", integer(3)},
                                   {"ItemPrice", integer(100)},
                                   {"ItemStrengthAdd", integer(3)}}),
                          ItemRow({{"ItemSN", integer(4)},
                                   {"ItemPrice", integer(10)},
                                   {"ItemStrengthAdd", Variant()}})});
        hero.InitialStrength = 20;
        hero.InitialHP = 500;
        request.offered = {1, 2, 3, 4};
        request.goal = ParseGoal("hp");
        request.budget = 1000;
    }

    OptimizerResult optimize(const OptimizerProgress& progress = {}) {
        // The evaluator is rebuilt from the current hero on every call, at level 1 with no extras,
        // so a test can change hero or request before calling.
        const BuildEvaluator evaluator(OpenedGameRecords(), hero, 1, {});
        return OptimizeBuild(evaluator, request, progress);
    }

    HeroBase hero;
    OptimizerRequest request;
};

TEST_F(OptimizerRequests, BadRequestsSayWhatIsWrong) {
    const struct {
        const char* name;
        std::int64_t budget;
        std::vector<std::int32_t> keep, exclude;
        std::optional<int> freeSlots;
        std::string message;
        // An optional hook for the request fields that the table has no column for.
        void (*change)(OptimizerRequest&) = nullptr;
    } cases[] = {
        {"negative budget", -1, {}, {}, {}, "the budget must not be negative"},
        {"kept item not offered", 1000, {7}, {}, {}, "item 7 is not on offer"},
        {"excluded item not offered", 1000, {}, {9}, {}, "item 9 is not on offer"},
        {"kept and excluded", 1000, {1}, {1}, {}, "item 1 is both kept and excluded"},
        {"kept over budget", 200, {2}, {}, {}, "the kept items cost 300, more than the budget 200"},
        {"too many slots",
         1000,
         {1, 1},
         {},
         5,
         "2 kept items and 5 free slots exceed the six slots"},
        {"no free slot", 1000, {}, {}, 0, "the free slots must number 1 to 6"},
        {"seven kept", 1000, {1, 1, 1, 1, 1, 1, 1}, {}, {}, "at most six items can be kept"},
        {"kept item fails", 1000, {4}, {}, {}, "the model rejects the kept items"},
        {"min above max", 1000, {}, {}, {},
         "the limits on hp contradict each other: at least 600.5, at most 600",
         [](OptimizerRequest& r) {
             // The mp limit sits between the two hp limits, so the contradiction must be found
             // between limits that are not adjacent.
             r.limits = {{Figure::kHp, true, 600.5L}, {Figure::kMp, false, 0}, {Figure::kHp, false, 600}};
         }},
        {"none of the best", 1000, {}, {}, {}, "the number of inventories must be 1 to 50",
         [](OptimizerRequest& r) { r.count = 0; }},
        {"51 of the best", 1000, {}, {}, {}, "the number of inventories must be 1 to 50",
         [](OptimizerRequest& r) { r.count = 51; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only these four fields are reset for each case. Limits or a count set by a change hook
        // stay in place for every case after it.
        request.budget = c.budget;
        request.keep = c.keep;
        request.exclude = c.exclude;
        request.freeSlots = c.freeSlots;
        if (c.change) c.change(request);
        try {
            optimize();
            ADD_FAILURE() << "accepted";
        } catch (const OptimizerError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Case 100 with one slot: items 1 and 3 tie on value and price, so the first list wins and item 1
// is chosen. Case 99: the only item under 99 gold is item 4, which the model rejects, so the
// answer is empty. Case 300: item 2's 8 strength beats 3.
TEST_F(OptimizerRequests, TiesGoToTheLowerPriceThenTheFirstList) {
    // Items 1 and 3 are alike and cheaper than the stronger item 2.
    const struct {
        std::int64_t budget;
        int freeSlots;
        InventorySlots expected;
    } cases[] = {
        {100, 1, {1, 0, 0, 0, 0, 0}},
        {200, 2, {1, 1, 0, 0, 0, 0}},
        {99, 6, {0, 0, 0, 0, 0, 0}},
        {300, 1, {2, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        request.budget = c.budget;
        request.freeSlots = c.freeSlots;
        const OptimizerResult result = optimize();
        EXPECT_TRUE(result.proven);
        EXPECT_EQ(result.inventory, c.expected);
    }
}

TEST_F(OptimizerRequests, KeepsAndExcludesItems) {
    // Item 3 is kept and takes 100 of the 300 gold. The remaining 200 buys two 3-strength items,
    // and item 1 wins those ties, giving {1, 1, 3} with 9 strength, 500 + 171 hit points.
    request.keep = {3};
    request.exclude = {2};
    request.budget = 300;
    const OptimizerResult result = optimize();
    EXPECT_EQ(result.inventory, (InventorySlots{1, 1, 3, 0, 0, 0}));
    EXPECT_EQ(result.price, 300);
    EXPECT_EQ(result.value, 500 + 9 * 19);
}

TEST_F(OptimizerRequests, AStoppedSearchIsNotProven) {
    // A limit of one evaluation stops the search before it can rule everything out, so nothing is
    // proven.
    request.evaluationLimit = 1;
    EXPECT_FALSE(optimize().proven);

    request.evaluationLimit = 0;
    // A progress callback that returns false cancels the search. The result reports this and is
    // not proven.
    const OptimizerResult cancelled = optimize([](double) { return false; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.proven);
}

TEST_F(OptimizerRequests, CheckpointsMustRise) {
    const BuildEvaluator evaluator(OpenedGameRecords(), hero, 1, {});
    const struct {
        std::vector<std::int64_t> checkpoints;
        std::string message;
    } cases[] = {
        {{1000, 1000}, "the checkpoints must rise: 1000 follows 1000"},
        {{100, 2500, 1000}, "the checkpoints must rise: 1000 follows 2500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            PlanPurchases(evaluator, request, c.checkpoints);
            ADD_FAILURE() << "accepted";
        } catch (const OptimizerError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Each step of a plan holds the step before it, and the plan maximizes the sum of the step values.
// With one slot, buying item 1 at 100 locks it in: 557 three times makes 1671. Buying nothing
// first, then item 2, makes 500 + 652 + 652 = 1804. With two slots, item 1 added last gives 500 +
// 652 + 709.
TEST_F(OptimizerRequests, PlanForTotalGivesUpEarlyValueAndTiesGoToTheFirstList) {
    const BuildEvaluator evaluator(OpenedGameRecords(), hero, 1, {});
    // Items 1 and 3 are alike: every plan buying one has a twin of the same sum.
    const struct {
        const char* name;
        std::vector<std::int64_t> checkpoints;
        int freeSlots;
        std::vector<InventorySlots> expected;
    } cases[] = {
        {"the plan served in turn is best", {100, 200, 300}, 6,
         {{1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}}},
        {"one slot: nothing first, then item 2", {100, 300, 400}, 1,
         {{0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}}},
        {"two slots: item 2, then the first of its twins", {100, 300, 400}, 2,
         {{0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        request.freeSlots = c.freeSlots;
        const std::vector<PlanStep> plan = PlanPurchasesForTotal(evaluator, request, c.checkpoints);
        ASSERT_EQ(plan.size(), c.expected.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_TRUE(plan[i].best.proven);
            EXPECT_EQ(plan[i].best.inventory, c.expected[i]);
        }
    }
}

TEST_F(OptimizerRequests, OutOfReachLimitIsNamedWithTheBestReached) {
    // 1000 gold buys at most 28 strength in six slots (two of item 2, four
    // 100-gold items): 500 + 28 × 19 hit points. The limit on mp before it
    // is met by every inventory.
    request.limits = {{Figure::kMp, false, 1e9L}, {Figure::kHp, true, 1100}};
    const OptimizerResult result = optimize();
    // No inventory meets both limits, yet the search still completed, so the result is proven. The
    // shortfall names the hp limit, index 1, and the best hp reached under the limits before it.
    EXPECT_FALSE(result.found);
    EXPECT_TRUE(result.proven);
    ASSERT_TRUE(result.shortfall);
    EXPECT_EQ(result.shortfall->index, 1u);
    EXPECT_EQ(result.shortfall->reached, 500 + 28 * 19);
}

// Forty cheap plain items: a search that enumerated would take minutes.
class UndefinedGoals : public ModelFixture {
protected:
    // Prices run from 11 to 50, so a budget of 100000 affords any six items.
    void SetUp() override {
        ModelFixture::SetUp();
        std::vector<std::vector<Variant>> items;
        for (std::int32_t sn = 1; sn <= 40; ++sn) {
            items.push_back(ItemRow({{"ItemSN", Variant::integer(sn)},
                                     {"ItemPrice", Variant::integer(10 + sn)},
                                     {"ItemStrengthAdd", Variant::integer(sn % 7)},
                                     {"ItemAttackAddA", Variant::integer(sn % 5)},
                                     {"ItemHPAdd", Variant::integer(sn * 3)}}));
            request.offered.push_back(sn);
        }
        openDatabase({}, items);
        hero.HeroQuality = 1;
        hero.InitialHP = 500;
        hero.InitialDamage1 = hero.InitialDamage2 = 20;
        hero.BaseAttackTime = 1.7f;
        request.budget = 100000;
    }

    HeroBase hero;
    OptimizerRequest request;
};

// Undefined values arise from an attack time of zero or below for dps, and from an armour extra
// past the pole for ehp.
TEST_F(UndefinedGoals, NoBuildHasAValueAnswersAtOnce) {
    const struct {
        const char* name;
        const char* goal;
        float attackTime;
        Extras extras;
    } cases[] = {
        {"attack time 0", "dps", 0.0f, {}},
        {"negative attack time", "dps=1,hp=2", -1.0f, {}},
        {"armour past the pole", "ehp", 1.7f, {0, 0, 0, -100, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero.BaseAttackTime = c.attackTime;
        request.goal = ParseGoal(c.goal);
        const BuildEvaluator evaluator(OpenedGameRecords(), hero, 1, c.extras);
        const OptimizerResult result = OptimizeBuild(evaluator, request);
        EXPECT_TRUE(result.proven);
        // The value is empty, not zero: no inventory gets one.
        EXPECT_FALSE(result.value);
        // Nothing has a value: the cheapest inventory, the empty one.
        EXPECT_EQ(result.inventory, InventorySlots{});
        // The 40 items in six slots make C(46, 6), about 9.4 million multisets. Staying under 2000
        // evaluations shows the search settles the case without enumerating them.
        EXPECT_LT(result.evaluations, 2000u);
    }
}

}  // namespace
