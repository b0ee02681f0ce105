// The model's share of every click: RefreshStats without the window (clear,
// sum six slots with their special rules, calculate), the statistics
// display over a surface that keeps nothing, which is all formatting, and
// the pure evaluation of a build that an optimizer repeats, and a command of
// the window's session.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "data/DataAccess.h"
#include "data/store/GameDatabase.h"
#include "model/BuildChanges.h"
#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/FailureSink.h"
#include "model/OpenedRecords.h"
#include "model/session/ShownSession.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"

namespace {

// Allocations made by this thread, so that the evaluation's benchmark shows
// that its path makes none.
thread_local std::uint64_t t_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++t_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Full shops of items with every summed column filled, so that each slot
// reads real numbers; the inventory holds aura, regeneration and movement
// items besides a plain one.
constexpr int kItems = 144;
constexpr std::array<std::int32_t, kInventorySlots> kInventory = {73, 98, 105, 18, 87, 5};

struct ModelData {
    FixtureDataTree tree;
    std::unique_ptr<TDataMo> dataModule;

    ModelData() {
        std::vector<std::vector<Variant>> items;
        for (int sn = 1; sn <= kItems; ++sn) {
            items.push_back(ItemRow({{"ItemSN", Variant::integer(sn)},
                                     {"ItemPrice", Variant::integer(sn * 25)},
                                     {"ItemStrengthAdd", Variant::integer(sn % 7)},
                                     {"ItemAgilityAdd", Variant::integer(sn % 5)},
                                     {"ItemIntelligenceAdd", Variant::integer(sn % 3)},
                                     {"ItemAttackAddA", Variant::integer(sn % 11)},
                                     {"ItemHPAdd", Variant::integer(sn * 2)},
                                     {"ItemMPAdd", Variant::integer(sn)},
                                     {"ItemAttackSpeedAdd", Variant::integer(sn % 13)},
                                     {"ItemHPRegainA", Variant::real(sn * 0.25)},
                                     {"ItemMPRegainA", Variant::real(sn % 4 * 25.0)},
                                     {"ItemArmorAdd", Variant::real(sn % 6 * 0.5)}}));
        }
        tree.writeDatabase({HeroTable({HeroRow({{"HeroSN", Variant::integer(1)},
                                                {"HeroQuality", Variant::integer(2)},
                                                {"initialStrength", Variant::integer(17)},
                                                {"initialAgility", Variant::integer(21)},
                                                {"initialIntelligence", Variant::integer(14)},
                                                {"StrengthGrow", Variant::real(1.7)},
                                                {"AgilityGrow", Variant::real(2.6)},
                                                {"IntelligenceGrow", Variant::real(1.5)},
                                                {"initialHP", Variant::integer(473)},
                                                {"initialMP", Variant::integer(182)},
                                                {"initialDef", Variant::integer(1)},
                                                {"initialDamage1", Variant::integer(24)},
                                                {"initialDamage2", Variant::integer(30)},
                                                {"MoveSpeed", Variant::integer(300)},
                                                {"BaseAttackTime", Variant::real(1.7)},
                                                {"basicHpRegain", Variant::real(0.25)},
                                                {"basicMpRegain", Variant::real(0.01)}})}),
                            ItemTable(std::move(items))});
        dataModule = std::make_unique<TDataMo>([](const std::string&) {}, OpenGameDatabase);
        DataMo = dataModule.get();
        DataMo->ADODataSetHero.Open();
        DataMo->ADODataSetItem.Open();

        Inventory = kInventory;
        CurrentHero.HeroSN = 1;
        CurrentHero.LoadHero();
        CurrentHero.Level = 14;
        CurrentHero.ExtraDamagePercent = 10;
    }
};

void EnsureModelData() {
    static const ModelData data;
}

void BM_RecomputeModel(benchmark::State& state) {
    EnsureModelData();
    for (auto _ : state) {
        ItemTotals.Clear();
        ItemTotals.SumInventory();
        CurrentHero.Calculate();
        benchmark::DoNotOptimize(CurrentHero.AttackInterval);
    }
}
BENCHMARK(BM_RecomputeModel);

void BM_ShowStatsNullSurface(benchmark::State& state) {
    EnsureModelData();
    ItemTotals.Clear();
    ItemTotals.SumInventory();
    CurrentHero.Calculate();
    for (auto _ : state) {
        CurrentHero.ShowStats();
        benchmark::DoNotOptimize(CurrentHero.TotalArmor);
    }
}
BENCHMARK(BM_ShowStatsNullSurface);

// Everything a build gives (item totals, statistics, total armour, derived
// figures) from the records read once; the goal is 250 ns with no
// allocation.
void BM_EvaluateBuild(benchmark::State& state) {
    EnsureModelData();
    const GameRecords records = OpenedGameRecords();
    const Build build = CurrentBuild();
    RecordingFailureSink failures;
    const std::uint64_t allocationsBefore = t_allocations;
    for (auto _ : state) {
        std::optional<Evaluation> evaluation = Evaluate(records, build, failures);
        benchmark::DoNotOptimize(evaluation);
    }
    const std::uint64_t allocations = t_allocations - allocationsBefore;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (failures.failed()) state.SkipWithError("the build does not evaluate");
    if (allocations != 0) state.SkipWithError("the evaluation allocates");
}
BENCHMARK(BM_EvaluateBuild);

// What the window's session adds to a click: one command on the shown
// session (a level step, evaluated and written to the globals) and its undo.
void BM_ShownSessionCommand(benchmark::State& state) {
    EnsureModelData();
    const Build build = CurrentBuild();
    OpenShownSession();
    Session& session = ShownSession();
    if (!session.apply(build)) state.SkipWithError("the build is refused");
    for (auto _ : state) {
        session.stepLevel(1);
        session.undo();
    }
    if (CurrentBuild() != build) state.SkipWithError("the globals do not show the session");
}
BENCHMARK(BM_ShownSessionCommand);

}  // namespace
