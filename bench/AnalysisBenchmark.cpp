// The analysis window's costs over the sample data: the model's share of a
// growth table and of the hero list, a breakdown, opening the window the
// first time, and the slowest clicks of the main window with the window
// closed and open (run in this order, in one process, so that the pairs
// share the machine's state).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTabWidget>
#include <cstdlib>
#include <memory>

#include "bench/SampleDriver.h"
#include "model/OpenedRecords.h"
#include "model/analysis/Breakdown.h"
#include "model/analysis/Figures.h"
#include "model/analysis/Growth.h"
#include "model/analysis/HeroList.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/BreakdownPage.h"
#include "ui/analysis/GrowthPage.h"
#include "ui/analysis/HeroesPage.h"
#include "ui/driver/HeadlessDriver.h"

namespace {

// Six items, the special ones among them: two auras, regeneration once,
// two movement items and a plain one.
const Build kBuild{.heroSN = 15, .level = 16, .slots = {73, 98, 105, 18, 87, 5}, .extras = {}};

// First: nothing of the window has run in this process yet. Beside the
// times, where the wall time went that the processor did not spend: the
// times the process waited (for a file, say) or was put aside for another,
// and the pages read from disk.
void BM_OpenFirstTime(benchmark::State& state) {
    HeadlessDriver& driver = SampleDriver();
    rusage before{}, after{};
    for (auto _ : state) {
        getrusage(RUSAGE_SELF, &before);
        driver.step("key:F2");  // the window, its tabs, the chart, the first figures, painted
        getrusage(RUSAGE_SELF, &after);
    }
    state.counters["waits"] = static_cast<double>(after.ru_nvcsw - before.ru_nvcsw);
    state.counters["preempted"] = static_cast<double>(after.ru_nivcsw - before.ru_nivcsw);
    state.counters["pagesRead"] = static_cast<double>(after.ru_majflt - before.ru_majflt);
    driver.step("key:Esc");
}
BENCHMARK(BM_OpenFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GrowthModel(benchmark::State& state) {
    SampleDriver();
    const GameRecords records = OpenedGameRecords();
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateGrowth(records, kBuild));
}
BENCHMARK(BM_GrowthModel)->Unit(benchmark::kMicrosecond);

void BM_GrowthWithTexts(benchmark::State& state) {
    SampleDriver();
    const GameRecords records = OpenedGameRecords();
    for (auto _ : state) {
        for (const std::optional<Evaluation>& level : EvaluateGrowth(records, kBuild))
            benchmark::DoNotOptimize(FigureCells(level));
    }
}
BENCHMARK(BM_GrowthWithTexts)->Unit(benchmark::kMicrosecond);

void BM_HeroListModel(benchmark::State& state) {
    SampleDriver();
    const GameRecords records = OpenedGameRecords();
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateAllHeroes(records, kBuild));
}
BENCHMARK(BM_HeroListModel)->Unit(benchmark::kMicrosecond);

void BM_HeroListWithTexts(benchmark::State& state) {
    SampleDriver();
    const GameRecords records = OpenedGameRecords();
    for (auto _ : state) {
        for (const ListedHero& hero : EvaluateAllHeroes(records, kBuild))
            benchmark::DoNotOptimize(FigureCells(hero.evaluation));
    }
}
BENCHMARK(BM_HeroListWithTexts)->Unit(benchmark::kMicrosecond);

void BM_Breakdown(benchmark::State& state) {
    SampleDriver();
    const GameRecords records = OpenedGameRecords();
    for (auto _ : state) benchmark::DoNotOptimize(BreakDown(records, kBuild));
}
BENCHMARK(BM_Breakdown)->Unit(benchmark::kMicrosecond);

// Which tab is in front while the main window is clicked; none: closed.
enum Companion { kClosed, kGrowthInFront, kBreakdownInFront, kHeroesInFront };

bool isInFront(Companion companion, AnalysisPage* page) {
    switch (companion) {
        case kGrowthInFront:
            return dynamic_cast<GrowthPage*>(page) != nullptr;
        case kBreakdownInFront:
            return dynamic_cast<BreakdownPage*>(page) != nullptr;
        case kHeroesInFront:
            return dynamic_cast<HeroesPage*>(page) != nullptr;
        case kClosed:
            break;
    }
    return false;
}

void arrange(HeadlessDriver& driver, Companion companion) {
    if (companion == kClosed) {
        driver.analysis().close();
        return;
    }
    driver.analysis().open();
    AnalysisWindow& window = *driver.analysis().window();
    for (AnalysisPage* page : window.pages())
        if (isInFront(companion, page)) window.tabs().setCurrentWidget(page);
    QApplication::processEvents();
}

// Alternates between two steps so that every click changes something; the
// posted work (painting included) is done before the clock stops.
void alternate(benchmark::State& state, const char* first, const char* second) {
    HeadlessDriver& driver = SampleDriver();
    arrange(driver, static_cast<Companion>(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        driver.step((flip = !flip) ? first : second);
        QApplication::processEvents();
    }
    arrange(driver, kClosed);
}

// A portrait: a new hero, the slowest click of the main window.
void BM_PortraitClick(benchmark::State& state) {
    SampleDriver().step("click:bbtnPub3");
    alternate(state, "click:imgHeroFace2", "click:imgHeroFace5");
}
BENCHMARK(BM_PortraitClick)
    ->Arg(kClosed)
    ->Arg(kGrowthInFront)
    ->Arg(kBreakdownInFront)
    ->Arg(kHeroesInFront)
    ->Unit(benchmark::kMicrosecond);

// Buying and selling: new items for every hero in the list.
void BM_BuyOrSell(benchmark::State& state) {
    SampleDriver().step("click:bbtnShop9");
    alternate(state, "click:imgItemFace2", "click:imgItem1");
}
BENCHMARK(BM_BuyOrSell)
    ->Arg(kClosed)
    ->Arg(kGrowthInFront)
    ->Arg(kBreakdownInFront)
    ->Arg(kHeroesInFront)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
