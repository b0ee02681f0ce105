// The analysis window's costs over the sample data: the model's share of a
// growth table and of the hero list, a breakdown, opening the window the
// first time, and the slowest clicks of the main window with the window
// closed and open (run in this order, in one process, so that the pairs
// share the machine's state). A click with the window open is split in two:
// the main window's answer, up to the moment the analysis window starts to
// catch up (it waits until the main window has been repainted), and the
// catch-up itself; the clicks with the window closed and open are measured
// in turns.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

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
enum Companion { kClosed, kGrowthInFront, kBreakdownInFront, kHeroesInFront, kCompanions };
const char* const kCompanionNames[kCompanions] = {"closed", "growth", "breakdown", "heroes"};

// The clicks are measured in rounds, each round in every state of the
// analysis window, the states in turn: a pair compares clicks made moments
// apart, as the clock of this shared machine drifts by half over a minute.
constexpr int kRounds = 25;
constexpr int kClicksPerRound = 20;
constexpr int kWarmUpClicks = 2;  // after a change of state, not measured

bool isInFront(Companion companion, AnalysisPage* page) {
    switch (companion) {
        case kGrowthInFront:
            return dynamic_cast<GrowthPage*>(page) != nullptr;
        case kBreakdownInFront:
            return dynamic_cast<BreakdownPage*>(page) != nullptr;
        case kHeroesInFront:
            return dynamic_cast<HeroesPage*>(page) != nullptr;
        case kClosed:
        case kCompanions:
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

// Does everything there is to do, the work that the work just done started
// included (a view lays its rows out on a timer of no delay, started while it
// paints): as if the user waited for the next click.
void finishAllWork() {
    QAbstractEventDispatcher& dispatcher = *QAbstractEventDispatcher::instance();
    while (dispatcher.processEvents(QEventLoop::AllEvents)) {
    }
}

// Processor time of this thread, as the benchmark's own CPU column counts.
double threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Notes when the analysis window starts catching up with a change: the one
// event of its own type it is sent.
class CatchUpClock : public QObject {
public:
    std::optional<double> startedNs;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() >= QEvent::User && !startedNs) startedNs = threadCpuNs();
        return false;
    }
};

// A click's processor time: the main window's answer, up to the moment the
// analysis window starts to catch up (or to the end, when it is closed), and
// the catch-up.
struct ClickCost {
    double answerNs = 0, catchUpNs = 0;
};

// The mean cost of clicks alternating between two steps, so that every click
// changes something, with the analysis window in one state.
ClickCost measureClicks(HeadlessDriver& driver, Companion companion, const char* first,
                        const char* second) {
    arrange(driver, companion);
    CatchUpClock clock;
    AnalysisWindow* window = companion == kClosed ? nullptr : driver.analysis().window();
    if (window) window->installEventFilter(&clock);
    ClickCost sum;
    bool flip = false;
    for (int click = 0; click < kWarmUpClicks + kClicksPerRound; ++click) {
        clock.startedNs.reset();
        const double start = threadCpuNs();
        driver.step((flip = !flip) ? first : second);
        finishAllWork();
        const double end = threadCpuNs();
        if (click < kWarmUpClicks) continue;
        const double caughtUpFrom = clock.startedNs.value_or(end);
        sum.answerNs += caughtUpFrom - start;
        sum.catchUpNs += end - caughtUpFrom;
    }
    if (window) window->removeEventFilter(&clock);
    return {sum.answerNs / kClicksPerRound, sum.catchUpNs / kClicksPerRound};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Counters per state of the analysis window, medians of the rounds:
// <state>AnswerNs and <state>CatchUpNs per click, and for each open state
// <state>Ratio, its answer over the closed window's in the same round.
void pairedClicks(benchmark::State& state, const char* first, const char* second) {
    HeadlessDriver& driver = SampleDriver();
    std::vector<std::array<ClickCost, kCompanions>> rounds;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            std::array<ClickCost, kCompanions> costs;
            for (int turn = 0; turn < kCompanions; ++turn) {
                // Each round starts from another state: none is always first.
                const auto companion = static_cast<Companion>((round + turn) % kCompanions);
                costs[companion] = measureClicks(driver, companion, first, second);
            }
            rounds.push_back(costs);
        }
    }
    arrange(driver, kClosed);
    for (int c = 0; c < kCompanions; ++c) {
        std::vector<double> answers, catchUps, ratios;
        for (const auto& costs : rounds) {
            answers.push_back(costs[c].answerNs);
            catchUps.push_back(costs[c].catchUpNs);
            ratios.push_back(costs[c].answerNs / costs[kClosed].answerNs);
        }
        const std::string name = kCompanionNames[c];
        state.counters[name + "AnswerNs"] = median(answers);
        state.counters[name + "CatchUpNs"] = median(catchUps);
        if (c != kClosed) state.counters[name + "Ratio"] = median(ratios);
    }
}

// A portrait: a new hero, the slowest click of the main window.
void BM_PortraitClick(benchmark::State& state) {
    SampleDriver().step("click:bbtnPub3");
    pairedClicks(state, "click:imgHeroFace2", "click:imgHeroFace5");
}
BENCHMARK(BM_PortraitClick)->Iterations(1)->Unit(benchmark::kMillisecond);

// Buying and selling: new items for every hero in the list.
void BM_BuyOrSell(benchmark::State& state) {
    SampleDriver().step("click:bbtnShop9");
    pairedClicks(state, "click:imgItemFace2", "click:imgItem1");
}
BENCHMARK(BM_BuyOrSell)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
