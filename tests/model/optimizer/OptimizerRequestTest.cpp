#include <gtest/gtest.h>

#include "model/optimizer/BuildOptimizer.h"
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
        ASSERT_EQ(goal.terms.size(), c.terms.size());
        for (std::size_t i = 0; i < c.terms.size(); ++i) {
            EXPECT_EQ(goal.terms[i].figure, c.terms[i].first);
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseGoal(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const GoalError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Three plain items and one whose strength cell is Null.
class OptimizerRequests : public ModelFixture {
protected:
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        request.budget = c.budget;
        request.keep = c.keep;
        request.exclude = c.exclude;
        request.freeSlots = c.freeSlots;
        try {
            optimize();
            ADD_FAILURE() << "accepted";
        } catch (const OptimizerError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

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
    request.keep = {3};
    request.exclude = {2};
    request.budget = 300;
    const OptimizerResult result = optimize();
    EXPECT_EQ(result.inventory, (InventorySlots{1, 1, 3, 0, 0, 0}));
    EXPECT_EQ(result.price, 300);
    EXPECT_EQ(result.value, 500 + 9 * 19);
}

TEST_F(OptimizerRequests, AStoppedSearchIsNotProven) {
    request.evaluationLimit = 1;
    EXPECT_FALSE(optimize().proven);

    request.evaluationLimit = 0;
    const OptimizerResult cancelled = optimize([](double) { return false; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.proven);
}

}  // namespace
