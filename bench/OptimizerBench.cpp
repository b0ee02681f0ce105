// The best-build searches on the full sample data, each timed once in
// processor time: the best inventory for every goal over budgets 0 … 40 000
// for three heroes; the same with up to three limits; the ten best; the
// (dps, ehp) frontier; a curve of 41 budgets; a plan of five checkpoints,
// served in turn and for the largest sum.
// The counters give the median and the slowest search, the model
// evaluations it made and the size of the exhaustive enumeration it replaces
// (the affordable inventories of up to six items), and how many searches
// stopped unproven.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "model/OpenedRecords.h"
#include "model/optimizer/BudgetCurve.h"
#include "model/optimizer/BuildOptimizer.h"
#include "model/optimizer/Frontier.h"
#include "model/optimizer/PurchasePlan.h"
#include "tests/support/OpenedSampleData.h"

namespace {

// Every benchmark below runs each of its searches once for each of these three hero serial
// numbers.
constexpr std::int32_t kHeroes[] = {74, 40, 15};  // strength, agility, intelligence
// Every evaluator is built at this level.
constexpr std::int32_t kLevel = 25;
// Budgets run 0, 2 500, … 40 000, which is 17 budgets, so each goal in BM_OptimizeEveryBudget
// makes 51 searches. This is also the widest budget the enumeration table holds, so no timed
// budget may exceed it.
constexpr std::int64_t kMaxBudget = 40'000;
constexpr std::int64_t kBudgetStep = 2'500;

struct SampleData {
    OpenedSampleData opened{VEXLO_SAMPLE_DATA_DIR};
    // This reference points into opened, so it must stay declared after opened; members are
    // initialised in declaration order.
    const std::vector<std::int32_t>& offered = opened.offeredItems();
    std::vector<std::int32_t> prices;
    // Inventories of up to six offered items by budget: [budget].
    std::vector<double> enumeration;

    // The prices are filled in offered order before counting, because countInventories reads them.
    SampleData() {
        for (const std::int32_t sn : offered)
            prices.push_back(opened.source().items.integer(sn, "ItemPrice"));
        countInventories();
    }

    // Multisets by size and exact price, items taken one kind at a time.
    void countInventories() {
        const std::size_t width = kMaxBudget + 1;
        // count[size][gold] is the number of multisets of exactly size items that cost exactly
        // gold, with rows for sizes 0 through kInventorySlots.
        std::vector<std::vector<double>> count(kInventorySlots + 1, std::vector<double>(width));
        // The empty inventory is the one multiset of size 0 and price 0.
        count[0][0] = 1;
        // Each kind is added once, so every multiset is built in a single order of kinds and
        // counted once. The rising size loop lets one kind repeat. With a lone price of 1 000,
        // count[1][1000] becomes 1, and count[2][2000] then adds that 1 for the pair.
        for (std::int32_t price : prices) {
            for (int size = 1; size <= kInventorySlots; ++size) {
                // A price above 40 000 never enters the loop and adds nothing. A price of 0 adds
                // from the same gold column one size down.
                for (std::size_t gold = static_cast<std::size_t>(price); gold < width; ++gold)
                    count[size][gold] += count[size - 1][gold - price];
            }
        }
        // A running sum over gold turns exact prices into "costs at most gold". enumeration[g]
        // then counts every inventory of 0 to kInventorySlots items affordable with g, the empty
        // one included, so enumeration[0] is at least 1. The counts are doubles because they can
        // grow beyond integer range.
        enumeration.assign(width, 0);
        double total = 0;
        for (std::size_t gold = 0; gold < width; ++gold) {
            for (int size = 0; size <= kInventorySlots; ++size) total += count[size][gold];
            enumeration[gold] = total;
        }
    }

    // Each call builds a fresh GameRecords. Callers therefore make one evaluator per hero, outside
    // the timed searches.
    BuildEvaluator evaluator(std::int32_t heroSN) const {
        const GameRecords records = OpenedGameRecords();
        return BuildEvaluator(records, records.heroes().find(heroSN)->base, kLevel, {});
    }
};

// The first call reads the data and counts the inventories. The benchmarks first call it through
// evaluator(), before any timing starts, so this one-time cost is never charged to a search.
SampleData& Sample() {
    static SampleData data;
    return data;
}

// The clock counts processor time across all threads of the process. For example, 2 s and 500 000
// ns gives 2 000.5 ms.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// For an even count this takes the upper middle value: of four sorted values it returns index 2.
// The vector must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The searches' costs, one entry per search.
struct Tally {
    // These are parallel vectors: index i of each describes the same search.
    std::vector<double> milliseconds, evaluations, enumeration;
    int unproven = 0;

    // Runs one search, which returns its evaluations and whether it is
    // proven. Processor time: the machine is shared, and waiting for a
    // processor is not the search's cost.
    template <typename Search>
    void time(std::int64_t budget, Search search) {
        const double start = cpuMilliseconds();
        // Whatever the lambda does falls inside the timing, including building its request.
        const auto [evaluated, proven] = search();
        milliseconds.push_back(cpuMilliseconds() - start);
        evaluations.push_back(static_cast<double>(evaluated));
        // The exhaustive count is looked up at the search's largest budget, which must lie between
        // 0 and kMaxBudget.
        enumeration.push_back(Sample().enumeration[static_cast<std::size_t>(budget)]);
        // Adds 1 for each search that reports itself unproven.
        unproven += !proven;
    }

    void report(benchmark::State& state) const {
        // With Iterations(1), the counters cover exactly one pass over the benchmark's searches.
        state.counters["median_ms"] = median(milliseconds);
        state.counters["max_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
        state.counters["median_evaluations"] = median(evaluations);
        state.counters["max_evaluations"] =
            *std::max_element(evaluations.begin(), evaluations.end());
        state.counters["median_enumeration"] = median(enumeration);
        state.counters["unproven"] = unproven;
    }
};

// The goal text is parsed on every call. The request lists all offered items and caps the search
// at 50 million model evaluations.
OptimizerRequest requestFor(const char* goal, std::int64_t budget) {
    OptimizerRequest request;
    request.budget = budget;
    request.goal = ParseGoal(goal);
    request.offered = Sample().offered;
    request.evaluationLimit = 50'000'000;
    return request;
}

void BM_OptimizeEveryBudget(benchmark::State& state, const char* goal) {
    Tally tally;
    for (auto _ : state) {
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = Sample().evaluator(heroSN);
            for (std::int64_t budget = 0; budget <= kMaxBudget; budget += kBudgetStep) {
                tally.time(budget, [&] {
                    // The request is built inside the lambda, so its construction is part of the
                    // timed cost.
                    const OptimizerResult r = OptimizeBuild(evaluator, requestFor(goal, budget));
                    return std::pair(r.evaluations, r.proven);
                });
            }
        }
    }
    tally.report(state);
}

// A goal with one to three limits that bind: toughness for a damage goal,
// damage and speed for a toughness goal.
struct LimitedGoal {
    const char* goal;
    // Texts in atLeast are parsed with true and texts in atMost with false.
    std::vector<const char*> atLeast, atMost;
};

const LimitedGoal kLimitedGoals[] = {
    {"dps", {"hp=1500"}, {}},
    {"dps", {"hp=1500", "armor=8"}, {}},
    {"dps", {"hp=1500", "armor=8", "movespeed=320"}, {}},
    {"ehp", {"dps=150"}, {"attackinterval=1.2"}},
    {"damage", {"ehp=4000", "mp=600"}, {"attackinterval=1.4"}},
    {"hp", {"attackspeed=40"}, {"mp=900"}},
};

// Three hero sets times six goals times these three budgets gives 54 searches for BM_Limits and 54
// for BM_TopTen.
constexpr std::int64_t kLimitedBudgets[] = {3'000, 8'000, 20'000};

void BM_Limits(benchmark::State& state) {
    Tally tally;
    for (auto _ : state) {
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = Sample().evaluator(heroSN);
            for (const LimitedGoal& limited : kLimitedGoals) {
                for (std::int64_t budget : kLimitedBudgets) {
                    // The request and its limits are parsed before tally.time, so only
                    // OptimizeBuild is timed.
                    OptimizerRequest request = requestFor(limited.goal, budget);
                    for (const char* text : limited.atLeast)
                        request.limits.push_back(ParseFigureLimit(text, true));
                    for (const char* text : limited.atMost)
                        request.limits.push_back(ParseFigureLimit(text, false));
                    tally.time(budget, [&] {
                        const OptimizerResult r = OptimizeBuild(evaluator, request);
                        return std::pair(r.evaluations, r.proven);
                    });
                }
            }
        }
    }
    tally.report(state);
}

const char* const kRankedGoals[] = {"dps", "ehp", "hp", "armor", "attackspeed", "mpregen"};

void BM_TopTen(benchmark::State& state) {
    Tally tally;
    for (auto _ : state) {
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = Sample().evaluator(heroSN);
            for (const char* goal : kRankedGoals) {
                for (std::int64_t budget : kLimitedBudgets) {
                    OptimizerRequest request = requestFor(goal, budget);
                    // Asks for the ten best inventories rather than the single best.
                    request.count = 10;
                    tally.time(budget, [&] {
                        const OptimizerResult r = OptimizeBuild(evaluator, request);
                        return std::pair(r.evaluations, r.proven);
                    });
                }
            }
        }
    }
    tally.report(state);
}

void BM_FrontierDpsEhp(benchmark::State& state) {
    Tally tally;
    // Holds the largest frontier size across every hero and budget, not a total.
    double points = 0;
    for (auto _ : state) {
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = Sample().evaluator(heroSN);
            // Eight budgets from 2 500 to 20 000 across three heroes make 24 frontier searches.
            for (std::int64_t budget = 2'500; budget <= 20'000; budget += 2'500) {
                tally.time(budget, [&] {
                    // The request's goal is dps; the frontier's two axes are given separately as
                    // kDps and kEhp.
                    const FrontierResult r = FindFrontier(evaluator, requestFor("dps", budget),
                                                          Figure::kDps, Figure::kEhp);
                    points = std::max(points, static_cast<double>(r.points.size()));
                    return std::pair(r.evaluations, r.proven);
                });
            }
        }
    }
    tally.report(state);
    state.counters["max_points"] = points;
}

void BM_CurveOf41Budgets(benchmark::State& state) {
    std::vector<std::int64_t> budgets;
    // Budgets 0 to 20 000 in steps of 500 make 41 budgets.
    for (std::int64_t budget = 0; budget <= 20'000; budget += 500) budgets.push_back(budget);
    Tally tally;
    for (auto _ : state) {
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = Sample().evaluator(heroSN);
            for (const char* goal : kRankedGoals) {
                // One curve call covers every budget, so it is compared against the enumeration at
                // its largest budget, 20 000.
                tally.time(budgets.back(), [&] {
                    // The budget in the request is 0 because the curve's budgets are passed as a
                    // separate list.
                    const CurveResult r = BestValueCurve(evaluator, requestFor(goal, 0), budgets);
                    return std::pair(r.evaluations, r.proven);
                });
            }
        }
    }
    tally.report(state);
}

void BM_PlanOfFiveCheckpoints(benchmark::State& state) {
    const std::vector<std::int64_t> checkpoints = {1'000, 2'500, 4'500, 7'000, 10'000};
    Tally tally;
    for (auto _ : state) {
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = Sample().evaluator(heroSN);
            for (const char* goal : kRankedGoals) {
                // The plan reaches 10 000, so its enumeration count is read at that last
                // checkpoint.
                tally.time(checkpoints.back(), [&] {
                    // A plan's cost is the sum over its steps, and the plan counts as proven only
                    // when every step is proven.
                    std::uint64_t evaluations = 0;
                    bool proven = true;
                    for (const PlanStep& step :
                         PlanPurchases(evaluator, requestFor(goal, 0), checkpoints)) {
                        evaluations += step.best.evaluations;
                        proven = proven && step.best.proven;
                    }
                    return std::pair(evaluations, proven);
                });
            }
        }
    }
    tally.report(state);
}

// The buying order with the largest sum, for checkpoint sets from close
// and cheap to far apart.
void BM_PlanForTotal(benchmark::State& state) {
    // The three checkpoint sets end at 1 600, 4 000 and 10 000; each set's last checkpoint selects
    // its enumeration count.
    const std::vector<std::vector<std::int64_t>> checkpointSets = {
        {500, 1'000, 1'600}, {800, 2'000, 4'000}, {1'000, 2'500, 4'500, 7'000, 10'000}};
    Tally tally;
    for (auto _ : state) {
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = Sample().evaluator(heroSN);
            for (const char* goal : kRankedGoals) {
                for (const std::vector<std::int64_t>& checkpoints : checkpointSets) {
                    tally.time(checkpoints.back(), [&] {
                        const std::vector<PlanStep> plan =
                            PlanPurchasesForTotal(evaluator, requestFor(goal, 0), checkpoints);
                        // Only the first step's evaluation count and proof flag are reported for
                        // the whole plan.
                        return std::pair(plan.front().best.evaluations, plan.front().best.proven);
                    });
                }
            }
        }
    }
    tally.report(state);
}

}  // namespace

// The goal name serves both as the benchmark's label and, through #goal, as the goal text.
// Iterations(1) runs each search exactly once, and results are shown in milliseconds.
#define VEXLO_OPTIMIZE(goal)                               \
    BENCHMARK_CAPTURE(BM_OptimizeEveryBudget, goal, #goal) \
        ->Iterations(1)                                    \
        ->Unit(benchmark::kMillisecond)

// Each of the eleven goals gets its own benchmark, each making 51 searches.
VEXLO_OPTIMIZE(dps);
VEXLO_OPTIMIZE(ehp);
VEXLO_OPTIMIZE(hp);
VEXLO_OPTIMIZE(mp);
VEXLO_OPTIMIZE(armor);
VEXLO_OPTIMIZE(attackspeed);
VEXLO_OPTIMIZE(attackinterval);
VEXLO_OPTIMIZE(damage);
VEXLO_OPTIMIZE(hpregen);
VEXLO_OPTIMIZE(mpregen);
VEXLO_OPTIMIZE(movespeed);

// The remaining benchmarks also run a single iteration, because each one already loops over all
// heroes and cases itself.
BENCHMARK(BM_Limits)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopTen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontierDpsEhp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveOf41Budgets)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanOfFiveCheckpoints)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanForTotal)->Iterations(1)->Unit(benchmark::kMillisecond);
