#include "tests/robustness/ProgramRun.h"

#include <QApplication>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/FirstSelection.h"
#include "ui/platform/RandomSource.h"
#include "ui/windows/Unit1.h"

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "vexlo-robustness";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

ProgramRun::ProgramRun(std::uint64_t seed) {
    EnsureApplication();
    CurrentHero = CHero{};
    ItemTotals = CItem{};
    Inventory = {};
    CurrentShop = 0;
    CurrentPub = 1;
    SetPlatform(&m_platform);
    Randomness().fixSeed(seed);
    m_program = StartProgram();
}

ProgramRun::~ProgramRun() {
    m_program.reset();
    SetPlatform(nullptr);
    Randomness().fixSeed(std::nullopt);
}

FirstDraws DrawsOf(std::uint64_t seed) {
    // Start-up seeds the generator and then draws nothing before the first
    // selection does.
    RandomSource source;
    source.fixSeed(seed);
    source.seedFromClock();
    const FirstSelection drawn = DrawFirstSelection([&](int n) { return source.Random(n); });
    return {drawn.pub, drawn.portrait, drawn.shop};
}
