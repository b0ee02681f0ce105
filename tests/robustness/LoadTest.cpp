// A shorter run of the load session (make load runs 100 000 steps): random
// clicks, inputs and purchases on the real window, the model cross-checked
// against a recomputation from scratch after every step.
#include <gtest/gtest.h>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/robustness/LoadSession.h"
#include "tests/robustness/ProgramRun.h"
#include "tests/robustness/SmallGameTree.h"

namespace {

constexpr std::uint64_t kSeed = 20261216;
constexpr int kSteps = 2000;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

class LoadTest : public ::testing::Test {
protected:
    void SetUp() override { SmallGame::Write(m_tree); }
    FixtureDataTree m_tree;
};

TEST_F(LoadTest, RandomSessionKeepsWindowAndModelInStep) {
    ProgramRun run(kSeed);
    ASSERT_TRUE(run.platform().messages().empty());
    LoadSession session(run.form(), kSeed);
    for (int i = 0; i < kSteps; ++i) {
        const std::string step = std::to_string(i) + " " + session.step();
        const auto differences = session.check(step);
        ASSERT_TRUE(differences.empty()) << Joined(differences);
        ASSERT_TRUE(run.platform().messages().empty())
            << step << ": " << run.platform().messages().front().text;
        ASSERT_FALSE(run.platform().terminateRequested()) << step;
    }
}

// The cross-check must see a drift when there is one: each row spoils one
// part of the window's state behind its back, as a stale or half-done
// recomputation would.
TEST_F(LoadTest, CrossCheckSeesEveryKindOfDrift) {
    struct Drift {
        const char* name;
        void (*spoil)(TForm1&);
        const char* reported;
    };
    const Drift drifts[] = {
        {"hit points one off", [](TForm1&) { CurrentHero.HP += 1; }, "HP"},
        {"item totals stale", [](TForm1&) { ItemTotals.StrengthAdd += 3; }, "StrengthAdd"},
        {"level not stored", [](TForm1&) { CurrentHero.Level = CurrentHero.Level % 25 + 1; },
         "level"},
        {"inventory slot lost", [](TForm1&) { Inventory[0] = 7; }, "inventory"},
        {"caption not redrawn", [](TForm1& form) { form.setCaption("stxtLvl", "99"); },
         "level caption"},
    };
    for (const Drift& drift : drifts) {
        SCOPED_TRACE(drift.name);
        ProgramRun run(kSeed);
        LoadSession session(run.form(), kSeed);
        for (int i = 0; i < 20; ++i) session.step();
        ASSERT_TRUE(session.check("clean").empty());
        drift.spoil(run.form());
        const std::string differences = Joined(session.check("spoilt"));
        EXPECT_NE(differences.find(std::string("spoilt: ") + drift.reported), std::string::npos)
            << differences;
    }
}

}  // namespace
