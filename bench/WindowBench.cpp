// The recomputation behind every change and the clicks that trigger it, on
// the real main window (offscreen): the model part of RefreshStats alone,
// RefreshStats with ShowStats writing into the widgets, and whole clicks as
// the event loop delivers them.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/robustness/ProgramRun.h"
#include "tests/robustness/SmallGameTree.h"
#include "ui/windows/Unit1.h"

namespace {

// The program started once on the small game, with six items in the bag:
// the six-slot sum is the most a recomputation has to do.
struct StartedProgram {
    FixtureDataTree tree;
    std::unique_ptr<ProgramRun> run;

    StartedProgram() {
        SmallGame::Write(tree);
        run = std::make_unique<ProgramRun>(1);
        for (int place = 1; place <= kInventorySlots; ++place)
            click("imgItemFace" + std::to_string(place));
    }
    void click(const std::string& control) {
        TForm1& form = run->form();
        form.controls().fire(form.control(control), ControlEvent::Click);
    }
};

StartedProgram& Program() {
    static StartedProgram program;
    return program;
}

void BM_RefreshStatsModel(benchmark::State& state) {
    Program();
    for (auto _ : state) {
        ItemTotals.Clear();
        ItemTotals.SumInventory();
        CurrentHero.Calculate();
        benchmark::DoNotOptimize(CurrentHero.HP);
    }
}
BENCHMARK(BM_RefreshStatsModel);

void BM_RefreshStatsWindow(benchmark::State& state) {
    Program();
    for (auto _ : state) RefreshStats();
}
BENCHMARK(BM_RefreshStatsWindow)->Unit(benchmark::kMicrosecond);

// A portrait: the slowest click (the hero's row, six pictures from disk, the
// information tabs and the statistics).
void BM_OneClick(benchmark::State& state) {
    StartedProgram& program = Program();
    int place = 0;
    for (auto _ : state) {
        place = place % 9 + 1;
        program.click("imgHeroFace" + std::to_string(place));
    }
}
BENCHMARK(BM_OneClick)->Unit(benchmark::kMillisecond);

void BM_LevelClick(benchmark::State& state) {
    StartedProgram& program = Program();
    bool up = true;
    for (auto _ : state) {
        program.click(up ? "bbtnHeroLvl2" : "bbtnHeroLvl1");
        up = !up;
    }
}
BENCHMARK(BM_LevelClick)->Unit(benchmark::kMicrosecond);

}  // namespace
