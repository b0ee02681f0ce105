// The best-build search on the full sample data: every goal over budgets
// 0 … 40 000 for three heroes, each search timed once in processor time.
// The counters give the median and the slowest search, the model
// evaluations it made and the size of the exhaustive enumeration it replaces
// (the affordable inventories of up to six items), and how many searches
// stopped unproven.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "model/OpenedRecords.h"
#include "model/optimizer/BuildOptimizer.h"
#include "tests/support/OpenedSampleData.h"

namespace {

constexpr std::int32_t kHeroes[] = {74, 40, 15};  // strength, agility, intelligence
constexpr std::int32_t kLevel = 25;
constexpr std::int64_t kMaxBudget = 40'000;
constexpr std::int64_t kBudgetStep = 2'500;

struct SampleData {
    OpenedSampleData opened{VEXLO_SAMPLE_DATA_DIR};
    const std::vector<std::int32_t>& offered = opened.offeredItems();
    std::vector<std::int32_t> prices;
    // Inventories of up to six offered items by budget: [budget].
    std::vector<double> enumeration;

    SampleData() {
        for (const std::int32_t sn : offered)
            prices.push_back(opened.source().items.integer(sn, "ItemPrice"));
        countInventories();
    }

    // Multisets by size and exact price, items taken one kind at a time.
    void countInventories() {
        const std::size_t width = kMaxBudget + 1;
        std::vector<std::vector<double>> count(kInventorySlots + 1, std::vector<double>(width));
        count[0][0] = 1;
        for (std::int32_t price : prices) {
            for (int size = 1; size <= kInventorySlots; ++size) {
                for (std::size_t gold = static_cast<std::size_t>(price); gold < width; ++gold)
                    count[size][gold] += count[size - 1][gold - price];
            }
        }
        enumeration.assign(width, 0);
        double total = 0;
        for (std::size_t gold = 0; gold < width; ++gold) {
            for (int size = 0; size <= kInventorySlots; ++size) total += count[size][gold];
            enumeration[gold] = total;
        }
    }

    BuildEvaluator evaluator(std::int32_t heroSN) const {
        const GameRecords records = OpenedGameRecords();
        return BuildEvaluator(records, records.heroes().find(heroSN)->base, kLevel, {});
    }
};

SampleData& Sample() {
    static SampleData data;
    return data;
}

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_OptimizeEveryBudget(benchmark::State& state, const char* goal) {
    SampleData& data = Sample();
    std::vector<double> milliseconds, evaluations, enumeration;
    int unproven = 0;
    for (auto _ : state) {
        milliseconds.clear();
        for (std::int32_t heroSN : kHeroes) {
            const BuildEvaluator evaluator = data.evaluator(heroSN);
            for (std::int64_t budget = 0; budget <= kMaxBudget; budget += kBudgetStep) {
                OptimizerRequest request;
                request.budget = budget;
                request.goal = ParseGoal(goal);
                request.offered = data.offered;
                request.evaluationLimit = 50'000'000;
                // Processor time: the machine is shared, and waiting for a
                // processor is not the search's cost.
                const double start = cpuMilliseconds();
                const OptimizerResult result = OptimizeBuild(evaluator, request);
                milliseconds.push_back(cpuMilliseconds() - start);
                evaluations.push_back(static_cast<double>(result.evaluations));
                enumeration.push_back(data.enumeration[static_cast<std::size_t>(budget)]);
                unproven += !result.proven;
            }
        }
    }
    state.counters["median_ms"] = median(milliseconds);
    state.counters["max_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
    state.counters["median_evaluations"] = median(evaluations);
    state.counters["median_enumeration"] = median(enumeration);
    state.counters["unproven"] = unproven;
}

}  // namespace

#define VEXLO_OPTIMIZE(goal)                               \
    BENCHMARK_CAPTURE(BM_OptimizeEveryBudget, goal, #goal) \
        ->Iterations(1)                                    \
        ->Unit(benchmark::kMillisecond)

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
