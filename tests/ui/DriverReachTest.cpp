// The headless driver does only what a user can do: a step on a control out
// of the user's reach is refused, naming the control and why, and changes
// nothing; forced, it goes through.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/DataPaths.h"
#include "tests/ui/HandlerWorld.h"

namespace {

class DriverReach : public HandlerTest {};

TEST_F(DriverReach, RefusesStepsOutOfTheUsersReach) {
    start();
    const struct {
        const char* what;
        std::vector<std::string> before;  // steps a user can do
        std::string step;
        std::string error;
    } cases[] = {
        {"an empty inventory slot is hidden",
         {},
         "click:imgItem1",
         "click:imgItem1 refused: imgItem1 is hidden"},
        {"the skill-list window is not shown",
         {},
         "click:Form2.Image2",
         "click:Form2.Image2 refused: Image2 is in the hidden window Form2"},
        {"the export button's sheet is behind the first",
         {},
         "click:bbtnSave",
         "click:bbtnSave refused: bbtnSave is on the tab sheet TabSheet2, which is not in front"},
        {"a left skill text box takes no typing",
         {"click:TabSheet3"},
         "set:memoSkill11=x",
         "set:memoSkill11=x refused: memoSkill11 is read-only"},
        {"the export button after an export",
         {"click:TabSheet2", "click:bbtnSave"},
         "click:bbtnSave",
         "click:bbtnSave refused: bbtnSave is disabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& step : c.before) driver->step(step);
        const bool exported = std::filesystem::exists(tree.path(DataPaths::ExportDirectory()));
        const std::string skillText = caption("memoSkill11");
        try {
            driver->step(c.step);
            ADD_FAILURE() << "not refused";
        } catch (const StepRefused& refused) {
            EXPECT_EQ(refused.what(), c.error);
        }
        // Nothing happened: no export, no typing, no shown window.
        EXPECT_EQ(std::filesystem::exists(tree.path(DataPaths::ExportDirectory())), exported);
        EXPECT_EQ(caption("memoSkill11"), skillText);
        EXPECT_FALSE(driver->form2().isVisible());
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(DriverReach, ForcedStepsGoThrough) {
    start();
    driver->step("click:bbtnSave", HeadlessDriver::Reach::Forced);  // its sheet is behind
    EXPECT_TRUE(std::filesystem::exists(tree.path(DataPaths::ExportDirectory())));
    driver->step("set:memoSkill11=typed", HeadlessDriver::Reach::Forced);
    EXPECT_EQ(caption("memoSkill11"), "typed");
}

}  // namespace
