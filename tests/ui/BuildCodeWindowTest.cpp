// Build codes on the main window: copying the build's code, and applying a
// code through the handlers a user's clicks run.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "data/DataAccess.h"
#include "model/BuildChanges.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/builds/BuildCode.h"
#include "model/builds/DataFingerprint.h"
#include "tests/support/BuildOf.h"
#include "tests/ui/HandlerWorld.h"
#include "tests/ui/WindowRecord.h"
#include "ui/platform/DisplayText.h"

namespace {

using Slots = std::array<std::int32_t, 6>;
using Record = std::map<std::string, std::string>;

// Drives the real main window through the HandlerTest driver, so every step runs the handlers a
// user's clicks would.
class BuildCodeWindow : public HandlerTest {
protected:
    // Derived from the hero and item tables the data module holds; a code carrying any other value
    // is applied with a warning.
    std::uint32_t fingerprint() {
        return DataFingerprint(DataMo->ADODataSetHero.table(), DataMo->ADODataSetItem.table());
    }

    // The code reaches the clipboard through the driver's own step, then is applied just as the
    // paste command would apply it.
    void paste(const std::string& code) {
        driver->step("clipboard:" + code);
        driver->buildTools().pasteCode();
    }

    std::string clipboard() { return ToStd(QGuiApplication::clipboard()->text()); }
    // A snapshot of the main window as name-to-text pairs, compared with RecordDifferences, which
    // gives an empty string when nothing differs.
    Record window() { return RecordWindow(driver->form1()); }
};

// Hero 17 is tavern 2, place 5; items 30 and 31 are shop 3, places 6 and 7;
// item 77 is shop 7, place 5.
const Build kBuild = BuildOf(17, 4, {30, 77, 31}, {3, -2, 0, 0, 10, 5});

// Three level clicks from level 1 give level 4, and only item 77 is bought, so the decoded code
// must hold exactly that build and this data's fingerprint.
TEST_F(BuildCodeWindow, CopiesTheCodeOfTheBuildShown) {
    start(1);
    click("bbtnPub2");
    click("imgHeroFace5");
    clickTimes("bbtnHeroLvl2", 3);
    click("bbtnShop7");
    click("imgItemFace5");
    type("editExtraAtak", "12");
    driver->buildTools().copyCode();

    const BuildCodeContent copied = DecodeBuildCode(clipboard());
    EXPECT_EQ(copied.build, (BuildOf(17, 4, {77}, {0, 0, 0, 0, 12, 0})));
    EXPECT_EQ(copied.dataFingerprint, fingerprint());
}

// The code is pasted, then after a restart the same build is clicked in by hand (items 30, 77, 31
// from shops 3 and 7); an empty difference shows pasting leaves the window exactly as those clicks
// do.
TEST_F(BuildCodeWindow, PastingIsClickingTheBuildByHand) {
    start(1);
    paste(EncodeBuildCode({kBuild, fingerprint()}));
    const Record pasted = window();
    EXPECT_TRUE(messages().empty());

    restart(1);
    click("bbtnPub2");
    click("imgHeroFace5");
    clickTimes("bbtnHeroLvl2", 3);
    click("bbtnShop3");
    click("imgItemFace6");
    click("bbtnShop7");
    click("imgItemFace5");
    click("bbtnShop3");
    click("imgItemFace7");
    type("editExtraStre", "3");
    type("editExtraAgil", "-2");
    type("editExtraAtak", "10");
    type("editExtraAtakB", "5");
    EXPECT_EQ(RecordDifferences(pasted, window()), "");
}

TEST_F(BuildCodeWindow, ACodeCopiedInOneRunGivesTheSameFiguresInAnother) {
    start(3);
    click("bbtnPub2");
    click("imgHeroFace3");
    click("bbtnShop7");
    click("imgItemFace5");
    click("imgItemFace5");
    clickTimes("bbtnHeroLvl2", 8);
    type("editExtraArmr", "4");
    driver->buildTools().copyCode();
    const Record copied = window();

    // No clipboard step here: the paste reads the code the earlier run copied, under a different
    // start.
    restart(8);
    driver->buildTools().pasteCode();
    const Record pasted = window();
    // Only figures are compared, the entries whose names start with one of these prefixes.
    for (const auto& [name, text] : copied) {
        for (const char* figure :
             {"CurrentHero.", "ItemTotals.", "Inventory.", "stxt", "gboxItem"}) {
            if (name.starts_with(figure)) {
                EXPECT_EQ(pasted.at(name), text) << name;
            }
        }
    }
}

// The code leaves slots 1, 3, 4 and 6 empty, so the item bought into slot 1 must go and only
// pictures 2 and 5 may show.
TEST_F(BuildCodeWindow, EmptySlotsBeforeFilledOnesStayEmpty) {
    start(1);
    click("bbtnShop7");
    click("imgItemFace1");  // slot 1 holds something that must go
    paste(EncodeBuildCode({BuildOf(17, 1, {0, 30, 0, 0, 77, 0}), fingerprint()}));
    EXPECT_EQ(Inventory, (Slots{0, 30, 0, 0, 77, 0}));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(shown("imgItem" + std::to_string(n)), n == 2 || n == 5) << n;
}

TEST_F(BuildCodeWindow, ACodeOfOtherDataIsAppliedWithAWarning) {
    start(1);
    // Any fingerprint other than this data's makes the code foreign; it is still applied, with a
    // status-bar warning and no message box.
    paste(EncodeBuildCode({kBuild, fingerprint() + 1}));
    EXPECT_EQ(CurrentBuild(), kBuild);
    EXPECT_EQ(driver->form1().statusText(0), "配装代码来自另一份游戏数据，已按本数据应用");
    EXPECT_TRUE(messages().empty());
}

// shows names the test instance; message is the reason expected before the fixed closing line.
struct Refusal {
    const char* shows;
    std::string code;
    std::string message;
};

class BuildCodeRefusal : public BuildCodeWindow, public ::testing::WithParamInterface<Refusal> {};

// Hero 30 and item 50 are made unoffered before the start so that the last two codes name things
// this data lacks; each refusal must give one message and leave window and status untouched.
TEST_P(BuildCodeRefusal, SaysWhyAndChangesNothing) {
    heroes[30]["Available"] = Variant::integer(0);
    items[50]["ItemAvailable"] = Variant::integer(0);
    start(1);
    click("bbtnShop7");
    click("imgItemFace1");
    const Record before = window();
    const std::string status = driver->form1().statusText(0);

    paste(GetParam().code);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, GetParam().message + "\r配装未作任何改动");
    EXPECT_EQ(RecordDifferences(before, window()), "");
    EXPECT_EQ(driver->form1().statusText(0), status);
}

// Switching the character at index 6 between A and B breaks the code's check; the code must have
// at least seven characters.
std::string withLetterChanged(std::string code) {
    code[6] = code[6] == 'A' ? 'B' : 'A';
    return code;
}

// Fingerprint 0 would only warn, so each refusal below comes from the change made to a valid code.
const std::string kGood = EncodeBuildCode({kBuild, 0});

const Refusal kRefusals[] = {
    {"not a code", "今晚一起开黑吗", "剪贴板里的文字不是配装代码"},
    {"a mistyped letter", withLetterChanged(kGood), "配装代码校验不符，可能有字符抄错或遗漏"},
    {"a newer format", "VX2" + kGood.substr(3), "配装代码的格式版本未知，可能来自更新的程序"},
    {"level 26", EncodeBuildCode({BuildOf(17, 26), 0}), "配装代码中的等级超出 1～25"},
    {"an unoffered hero", EncodeBuildCode({BuildOf(30), 0}),
     "本数据没有配装代码中的英雄（编号 30）"},
    {"an unoffered item", EncodeBuildCode({BuildOf(17, 1, {30, 50}), 0}),
     "本数据没有配装代码中的物品（编号 50）"},
};

// Spaces become underscores because test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Codes, BuildCodeRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             std::string name = info.param.shows;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
