/*
 * Drives the main window through the HandlerTest fixture's start, click, clickTimes and type
 * helpers, and checks the tavern grid, hero selection and picture failures against captions,
 * control fields, globals such as CurrentPub and CurrentHero, and the recorded messages. The
 * fixture's heroes table and missingFiles set are changed before start(), so the window is built
 * from the altered data. The parameterised suite is different: it damages a file after the grid is
 * shown, so the failure only surfaces on the hero click. Grid places 1 to 12 are reached through
 * face().
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataPaths.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/ui/HandlerWorld.h"

namespace {

using TavernHandler = HandlerTest;

// Builds the control name for grid place p, so place 3 gives imgHeroFace3.
std::string face(int p) {
    return "imgHeroFace" + std::to_string(p);
}

TEST_F(TavernHandler, Tavern2ListsHeroes13To24AndHero15ShowsSkillListButton) {
    start();
    click("bbtnPub2");
    EXPECT_EQ(CurrentPub, 2);
    EXPECT_EQ(caption("gboxPub"), "暮色酒馆");
    for (int p = 1; p <= 12; ++p) {
        SCOPED_TRACE(face(p));
        // Tavern 2 holds heroes 13 to 24, so place p shows hero 12 + p: place 1 is hero 13 and
        // place 12 is hero 24.
        const int sn = 12 + p;
        EXPECT_TRUE(shown(face(p)));
        EXPECT_EQ(control(face(p)).hint, std::to_string(sn) + "_英雄" + std::to_string(sn));
        EXPECT_EQ(control(face(p)).showHint, HintSwitch::On);
        EXPECT_EQ(control(face(p)).picture, tree.path(DataPaths::HeroPortrait(sn)));
    }

    // Place 3 of tavern 2 is hero 15 (12 + 3), which shows the skill-list button bbtnInvoke; place
    // 4, hero 16, hides it again.
    click("imgHeroFace3");
    EXPECT_EQ(CurrentHero.HeroSN, 15);
    EXPECT_EQ(caption("stxtTeam"), "中立阵营 智力英雄");
    EXPECT_TRUE(shown("bbtnInvoke"));
    click("imgHeroFace4");
    EXPECT_EQ(CurrentHero.HeroSN, 16);
    EXPECT_FALSE(shown("bbtnInvoke"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(TavernHandler, UnavailableOrRowlessHeroLeavesItsPlaceEmptyAndNoOtherMoves) {
    // Hero 14 sits at place 2 of tavern 2, so marking it unavailable must leave place 2 empty.
    heroes[14]["Available"] = Variant::integer(0);
    heroes.erase(17);  // no row: the place must not show hero 16 again
    // An offer that does not read is no offer, as the session has it; the
    // places after it are drawn all the same.
    heroes[18]["Available"] = Variant::text("也许");
    start();
    click("bbtnPub2");
    // Places 2, 5 and 6 hold heroes 14, 17 and 18, the three altered above; each must stay hidden
    // with its tooltip switched off.
    for (int p : {2, 5, 6}) {
        SCOPED_TRACE(face(p));
        EXPECT_FALSE(shown(face(p)));
        EXPECT_EQ(control(face(p)).showHint, HintSwitch::Off);
    }
    // The neighbours and the last place keep their own hero, so the empty places did not shift
    // later heroes forward.
    for (int p : {1, 3, 4, 7, 12}) {
        SCOPED_TRACE(face(p));
        EXPECT_TRUE(shown(face(p)));
        EXPECT_EQ(control(face(p)).hint, std::to_string(12 + p) + "_英雄" + std::to_string(12 + p));
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(TavernHandler, NewHeroKeepsLevelItemsAndExtrasAndSameHeroShowsTheSame) {
    start();
    click("bbtnPub1");
    click("imgHeroFace1");
    // Nine clicks on the raise button take the level from 1 to 10, as checked below.
    clickTimes("bbtnHeroLvl2", 9);
    click("bbtnShop1");
    // Three clicks on shop 1's second item fill the first three inventory slots, which gives
    // Inventory {2, 2, 2, 0, 0, 0} and the total of 60 in the item box caption.
    clickTimes("imgItemFace2", 3);
    type("editExtraStre", "5");
    const std::vector<std::string> stats = {"stxtHPX",   "stxtMPX",   "stxtAtak",  "stxtArmr",
                                            "stxtStreX", "stxtAgilX", "stxtInteX", "gboxItem"};
    std::vector<std::string> before;
    // Hero 1's figure captions are kept so they can be compared after returning to hero 1.
    for (const auto& s : stats) before.push_back(caption(s));

    // Switching to hero 2 must keep the level, the extras and the inventory.
    click("imgHeroFace2");
    EXPECT_EQ(CurrentHero.HeroSN, 2);
    EXPECT_EQ(CurrentHero.Level, 10);
    EXPECT_EQ(caption("stxtLvl"), "10");
    EXPECT_EQ(CurrentHero.ExtraStrength, 5);
    EXPECT_EQ(caption("editExtraStre"), "5");
    EXPECT_EQ(Inventory, (std::array<std::int32_t, 6>{2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(caption("gboxItem"), "物品栏(60)");

    // Back on hero 1, with the same level, items and extras, every figure caption must match the
    // one recorded before.
    click("imgHeroFace1");
    for (std::size_t i = 0; i < stats.size(); ++i) {
        SCOPED_TRACE(stats[i]);
        EXPECT_EQ(caption(stats[i]), before[i]);
    }
}

TEST_F(TavernHandler, MissingPortraitInGridIsReportedAndTheClickStopsThere) {
    // Places run 12 to a tavern, so hero 30 is 24 + 6; drawing tavern 3's grid reaches the missing
    // file at place 6.
    missingFiles.insert(DataPaths::HeroPortrait(30));  // tavern 3, place 6
    start();
    // Tavern 1 is drawn first, so the controls past the failing place can be seen still holding
    // tavern 1's values.
    click("bbtnPub1");
    click("bbtnPub3");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].kind, "error");
    EXPECT_NE(messages()[0].text.find("30"), std::string::npos);
    // A grid failure is reported as an error but does not ask to end, unlike the hero-picture
    // failures below.
    EXPECT_FALSE(terminateRequested());
    EXPECT_EQ(CurrentPub, 3);
    EXPECT_EQ(caption("gboxPub"), "午夜酒馆");
    // Place 5 (hero 29) was drawn before the failure, but place 7 was not drawn after it, so
    // drawing stops at the failing place.
    EXPECT_EQ(control(face(5)).hint, "29_英雄29");
    EXPECT_TRUE(shown(face(6)));                  // made visible before its picture failed
    EXPECT_EQ(control(face(7)).hint, "7_英雄7");  // still tavern 1's
}

// One failure case: name becomes the test suffix, path is the data file damaged after the grid is
// shown, and message is the folder text the user must see.
struct DamagedPicture {
    const char* name;
    std::string path;
    bool corrupt;  // else missing
    const char* message;
};

// Expected texts naming hero 40's own folder and the shared Other folder, used by the cases below.
constexpr const char* kHero40FolderMessage =
    "文件缺失，请检查\\Data\\Image\\Hero\\40\\下是否丢失文件或者有文件损坏";
constexpr const char* kOtherFolderMessage =
    "文件缺失，请检查\\Data\\Image\\Other\\下是否丢失文件或者有文件损坏";

// HandlerTest run once for each DamagedPicture case.
class HeroPictureFailure : public HandlerTest,
                           public ::testing::WithParamInterface<DamagedPicture> {};

// Mended: the user learns which folder lacks a file before the end.
TEST_P(HeroPictureFailure, NamesTheFolderThenEndsAfterRedrawing) {
    // Tavern 4 is opened while every file is intact; its place 4 is hero 40 (36 + 4).
    start();
    click("bbtnPub4");
    // The file goes missing or breaks after the grid has been shown.
    if (GetParam().corrupt)
        tree.writeFile(GetParam().path, "GIF89a not really");
    else
        std::filesystem::remove(tree.path(GetParam().path));
    click("imgHeroFace4");

    ASSERT_EQ(messages().size(), 1u);
    // Unlike the grid's error, this failure has kind message and requests an end.
    EXPECT_EQ(messages()[0].kind, "message");
    EXPECT_EQ(messages()[0].text, GetParam().message);
    EXPECT_TRUE(terminateRequested());
    // The rest of the click still ran for the new hero.
    EXPECT_EQ(CurrentHero.HeroSN, 40);
    EXPECT_EQ(caption("TabSheet1"), "英雄40");
    EXPECT_EQ(caption("stxtLvl"), "1");
}

// The naming lambda turns each case's name into the suffix of its test.
INSTANTIATE_TEST_SUITE_P(
    Pictures, HeroPictureFailure,
    ::testing::Values(
        DamagedPicture{"PortraitMissing", DataPaths::HeroPortrait(40), false, kHero40FolderMessage},
        DamagedPicture{"SkillIcon2Missing", DataPaths::HeroSkillIcon(40, 2), false,
                       kHero40FolderMessage},
        DamagedPicture{"FigureMissing", DataPaths::HeroFigure(40), false, kHero40FolderMessage},
        DamagedPicture{"FigureCorrupt", DataPaths::HeroFigure(40), true, kHero40FolderMessage},
        // Hero 40 is an agility hero: its icon is 2.jpg.
        DamagedPicture{"AttributeIconMissing", DataPaths::AttributeIcon(2), false,
                       kOtherFolderMessage},
        DamagedPicture{"AttributeIconCorrupt", DataPaths::AttributeIcon(2), true,
                       kOtherFolderMessage}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
