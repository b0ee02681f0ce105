// Undo and redo on the main window: every step taken back through the
// window's own handlers leaves the window exactly as it was.

#include <gtest/gtest.h>

#include <QUndoStack>
#include <random>

#include "model/BuildChanges.h"
#include "model/CommonItem.h"
#include "model/builds/BuildCode.h"
#include "tests/support/BuildOf.h"
#include "tests/ui/HandlerWorld.h"
#include "tests/ui/WindowRecord.h"
#include "ui/platform/DisplayText.h"

namespace {

using Record = std::map<std::string, std::string>;

class BuildHistoryTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        // Unoffered places, so that tavern and shop clicks hide some pictures.
        for (int sn : {14, 20, 40}) heroes[sn]["Available"] = Variant::integer(0);
        for (int sn : {26, 27, 80}) items[sn]["ItemAvailable"] = Variant::integer(0);
    }

    Record window() { return RecordWindow(driver->form1()); }
    QUndoStack& stack() { return driver->buildTools().history().stack(); }
    std::vector<std::string> steps() {
        std::vector<std::string> texts;
        for (int i = 0; i < stack().count(); ++i) texts.push_back(ToStd(stack().text(i)));
        return texts;
    }

    // One of the things a user does, drawn at random: browsing taverns and
    // shops, choosing a hero, a level click, buying, selling, typing. Each is
    // at most one step of the history.
    void randomStep(std::mt19937& random) {
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(1, n)(random); };
        switch (pick(7)) {
            case 1:
                click("bbtnPub" + std::to_string(pick(9)));
                break;
            case 2:
                click("bbtnPub" + std::to_string(pick(9)));
                clickIfShown("imgHeroFace" + std::to_string(pick(12)));
                break;
            case 3:
                click(pick(3) == 1 ? "bbtnHeroLvl1" : "bbtnHeroLvl2");
                break;
            case 4:
                click("bbtnShop" + std::to_string(pick(12)));
                break;
            case 5:
                click("bbtnShop" + std::to_string(pick(12)));
                clickIfShown("imgItemFace" + std::to_string(pick(12)));
                break;
            case 6:
                clickIfShown("imgItem" + std::to_string(pick(6)));
                break;
            default:
                type(kExtraInputs[pick(6) - 1], std::to_string(pick(40) - 10));
        }
    }
};

class RandomSteps : public BuildHistoryTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RandomSteps, UndoneGiveTheStartAndRedoneTheEnd) {
    start(GetParam());
    const Record atStart = window();
    std::mt19937 random(GetParam());
    for (int i = 0; i < 10; ++i) randomStep(random);
    // Browsing after the last step is no step: redoing ends at that step.
    type("editExtraAtakB", "777");
    const Record atEnd = window();
    const int done = stack().index();

    for (int i = 0; i < 11; ++i) driver->buildTools().undo();
    EXPECT_EQ(RecordDifferences(atStart, window()), "");
    for (int i = 0; i < done; ++i) driver->buildTools().redo();
    EXPECT_EQ(RecordDifferences(atEnd, window()), "");
    EXPECT_TRUE(messages().empty());
}

TEST_P(RandomSteps, TenCtrlZGiveTheStart) {
    start(GetParam());
    const Record atStart = window();
    std::mt19937 random(GetParam() + 1);
    for (int i = 0; i < 10; ++i) randomStep(random);
    ASSERT_GT(stack().index(), 0);
    for (int i = 0; i < 10; ++i) driver->step("key:Ctrl+Z");
    EXPECT_EQ(stack().index(), 0);
    EXPECT_EQ(RecordDifferences(atStart, window()), "");
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSteps, ::testing::Values(3u, 11u, 29u, 42u));

TEST_F(BuildHistoryTest, EachChangeIsOneNamedStep) {
    heroes[17]["HeroName"] = Variant::text("雾岭游侠");
    items[77]["ItenNameCN"] = Variant::text("青铜护符");
    start(1);
    click("bbtnPub2");  // browsing alone is no step
    click("imgHeroFace5");
    clickTimes("bbtnHeroLvl2", 2);
    click("bbtnHeroLvl1");
    click("bbtnShop7");
    click("imgItemFace5");
    click("imgItem1");
    type("editExtraStre", "1");
    type("editExtraStre", "12");  // still typing the same value
    type("editExtraAgil", "3");
    EXPECT_EQ(steps(), (std::vector<std::string>{"选择英雄 雾岭游侠", "等级 1 → 2", "等级 2 → 3",
                                                 "等级 3 → 2", "购买 青铜护符", "卖出 青铜护符",
                                                 "附加力量 = 12", "附加敏捷 = 3"}));

    clickTimes("bbtnHeroLvl1", 5);  // at the bottom, the clicks change nothing
    EXPECT_EQ(stack().count(), 9);
}

TEST_F(BuildHistoryTest, ACommittedValueEndsTheStep) {
    start(1);
    type("editExtraArmr", "4");
    driver->buildTools().history().commitTyping();
    type("editExtraArmr", "5");
    EXPECT_EQ(steps(), (std::vector<std::string>{"附加护甲 = 4", "附加护甲 = 5"}));
    driver->buildTools().undo();
    EXPECT_EQ(caption("editExtraArmr"), "4");
}

TEST_F(BuildHistoryTest, APastedCodeIsOneStep) {
    start(1);
    const Record before = window();
    driver->step("clipboard:" + EncodeBuildCode({BuildOf(17, 6, {0, 30, 77}), 0}));
    driver->buildTools().pasteCode();
    EXPECT_EQ(steps(), std::vector<std::string>{"粘贴配装代码"});
    driver->buildTools().undo();
    EXPECT_EQ(RecordDifferences(before, window()), "");

    driver->step("clipboard:not a code");
    driver->buildTools().pasteCode();
    EXPECT_EQ(stack().index(), 0) << "a refused code is no step";
}

}  // namespace
