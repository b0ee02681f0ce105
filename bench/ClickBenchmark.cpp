// One click on the real main window (offscreen) over the sample data, with
// everything it does: the tavern grid's twelve portraits, a hero selection,
// a shop's twelve item pictures and tooltips, buying and selling with their
// recomputation, a typed extra bonus. Each click is timed until the window
// has repainted what it changed, as a user sees it; the counter "painted"
// says how many controls painted per click, so that a repaint left out of
// the time would show as 0. Target: each under 5 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <cstdlib>
#include <memory>

#include "bench/SampleDriver.h"
#include "data/DataPaths.h"
#include "ui/driver/HeadlessDriver.h"

namespace {

// Counts the paint events that any widget of the program receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Alternates between two steps so that every click changes something. A step
// ends by delivering the events it posted, the window's repaint among them.
void alternate(benchmark::State& state, const char* first, const char* second) {
    HeadlessDriver& driver = SampleDriver();
    PaintCounter painted;
    QApplication::instance()->installEventFilter(&painted);
    bool flip = false;
    for (auto _ : state) {
        driver.step((flip = !flip) ? first : second);
    }
    QApplication::instance()->removeEventFilter(&painted);
    state.counters["painted"] =
        benchmark::Counter(painted.count, benchmark::Counter::kAvgIterations);
}

void BM_TavernClick(benchmark::State& state) {
    alternate(state, "click:bbtnPub3", "click:bbtnPub8");
}
BENCHMARK(BM_TavernClick)->Unit(benchmark::kMillisecond);

// Selecting a hero: its portrait, attribute icon, four skill icons and full
// figure decoded from the Data tree, then the row read and everything redrawn.
void BM_PortraitClick(benchmark::State& state) {
    SampleDriver().step("click:bbtnPub3");
    alternate(state, "click:imgHeroFace2", "click:imgHeroFace5");
}
BENCHMARK(BM_PortraitClick)->Unit(benchmark::kMillisecond);

void BM_ShopClick(benchmark::State& state) {
    alternate(state, "click:bbtnShop9", "click:bbtnShop4");
}
BENCHMARK(BM_ShopClick)->Unit(benchmark::kMillisecond);

// Buying into slot 1 and selling it again: one click each.
void BM_BuyOrSell(benchmark::State& state) {
    SampleDriver().step("click:bbtnShop9");
    alternate(state, "click:imgItemFace2", "click:imgItem1");
}
BENCHMARK(BM_BuyOrSell)->Unit(benchmark::kMillisecond);

void BM_TypedExtra(benchmark::State& state) {
    alternate(state, "set:editExtraStre=12.5", "set:editExtraStre=3");
}
BENCHMARK(BM_TypedExtra)->Unit(benchmark::kMillisecond);

}  // namespace
