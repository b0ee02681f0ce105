/*
 * Starts and stops the program in-process with the model's globals reset and a recording platform
 * installed, and predicts a seed's first draws.
 */
#include "tests/robustness/ProgramRun.h"

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/FirstSelection.h"
#include "tests/support/TestApplication.h"
#include "ui/platform/RandomSource.h"
#include "ui/windows/Unit1.h"

// The globals are reset before StartProgram so start-up sees them as in a fresh process.
ProgramRun::ProgramRun(std::uint64_t seed) {
    TestApplication();
    CurrentHero = CHero{};
    ItemTotals = CItem{};
    Inventory = {};
    CurrentShop = 0;
    CurrentPub = 1;
    SetPlatform(&m_platform);
    Randomness().fixSeed(seed);
    m_program = StartProgram();
}

// The program is destroyed while the recording platform is still installed; the platform and the
// fixed seed are cleared afterwards for the next run.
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
