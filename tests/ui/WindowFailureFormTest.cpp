// The model's operations report a database failure through the form the
// main window installs with its surface, and through nothing of the window
// once it is gone.

#include <gtest/gtest.h>

#include "model/CommonHero.h"
#include "tests/ui/WindowFixture.h"

namespace {

class WindowFailureForm : public WindowFixture {};

TEST_F(WindowFailureForm, HidesTheWindowShowsTheMessageAndAsksToQuitWhileTheWindowIsSet) {
    openDatabase({HeroRow({{"HeroSN", Variant::integer(1)}})}, {});
    CurrentHero.HeroSN = 2;  // no row
    CurrentHero.LoadHero();
    expectWindowFailures(1);
    EXPECT_TRUE(failures.messages.empty());

    SetMainWindow(nullptr);
    CurrentHero.LoadHero();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.terminateRequests, 1);
}

}  // namespace
