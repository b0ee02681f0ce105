// One click on the real main window (offscreen) over the sample data, with
// everything it does: the tavern grid's twelve portraits, a hero selection,
// a shop's twelve item pictures and tooltips, buying and selling with their
// recomputation, a typed extra bonus. Target: each under 5 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "data/DataPaths.h"
#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/sampledata/DataTreeBuilder.h"
#include "ui/driver/HeadlessDriver.h"

namespace {

struct SampleProgram {
    TemporaryDirectory directory;
    std::unique_ptr<HeadlessDriver> driver;

    SampleProgram() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "bench_click";
        static char* argv[] = {name, nullptr};
        static QApplication application(argc, argv);
        BuildDataTree(VEXLO_SAMPLE_DATA_DIR, directory.file("Data"),
                      CurrentSettings().databasePassword);
        SetProgramFilePath(directory.file("vexlo-sim"));
        driver = std::make_unique<HeadlessDriver>(1);
    }
};

HeadlessDriver& Driver() {
    static SampleProgram program;
    return *program.driver;
}

// Alternates between two steps so that every click changes something.
void alternate(benchmark::State& state, const char* first, const char* second) {
    HeadlessDriver& driver = Driver();
    bool flip = false;
    for (auto _ : state) {
        driver.step((flip = !flip) ? first : second);
    }
}

void BM_TavernClick(benchmark::State& state) {
    alternate(state, "click:bbtnPub3", "click:bbtnPub8");
}
BENCHMARK(BM_TavernClick)->Unit(benchmark::kMillisecond);

// Selecting a hero: its portrait, attribute icon, four skill icons and full
// figure decoded from the Data tree, then the row read and everything redrawn.
void BM_PortraitClick(benchmark::State& state) {
    Driver().step("click:bbtnPub3");
    alternate(state, "click:imgHeroFace2", "click:imgHeroFace5");
}
BENCHMARK(BM_PortraitClick)->Unit(benchmark::kMillisecond);

void BM_ShopClick(benchmark::State& state) {
    alternate(state, "click:bbtnShop9", "click:bbtnShop4");
}
BENCHMARK(BM_ShopClick)->Unit(benchmark::kMillisecond);

// Buying into slot 1 and selling it again: one click each.
void BM_BuyOrSell(benchmark::State& state) {
    Driver().step("click:bbtnShop9");
    alternate(state, "click:imgItemFace2", "click:imgItem1");
}
BENCHMARK(BM_BuyOrSell)->Unit(benchmark::kMillisecond);

void BM_TypedExtra(benchmark::State& state) {
    alternate(state, "set:editExtraStre=12.5", "set:editExtraStre=3");
}
BENCHMARK(BM_TypedExtra)->Unit(benchmark::kMillisecond);

}  // namespace
