// Start-up: the order of its steps, its messages and what each failure
// leaves on the window.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataPaths.h"
#include "data/Settings.h"
#include "data/store/Gbk.h"
#include "model/CommonSub.h"
#include "model/Messages.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/ShownText.h"
#include "ui/windows/Unit1.h"

namespace {

// Status-bar text put in panel 0 when one of the three fixed pictures fails to load.
const char* const kNotice = "提示:\\Data\\Image\\Other\\5.jpg或4.jpg或my.jpg文件损坏或缺失";

// The fixed prefix followed by the configured download address, so the expected text follows the
// settings.
std::string StartupDatabaseMessage() {
    return Messages::kStartupDatabaseErrorPrefix + CurrentSettings().downloadUrl;
}

class StartupTest : public HandlerTest {
protected:
    // Picture path a control shows; empty when none was loaded.
    std::string picture(const char* name) { return control(name).picture; }
    std::string other(const char* file) { return tree.path(DataPaths::OtherPicture(file)); }
    // Encodes the text to GBK before writing it as the config file.
    void writeConfig(const std::string& utf8) {
        tree.writeFile(DataPaths::ConfigIni(), Gbk::encode(utf8).value());
    }
};

// A full start shows no message, leaves panel 0 empty and the skill list hidden.
TEST_F(StartupTest, CleanStartLoadsTheFixedPicturesAndSetsAppPath) {
    start();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(terminateRequested());
    EXPECT_EQ(AppPath, tree.directory());
    EXPECT_EQ(picture("imgGongjili"), other("5.jpg"));
    EXPECT_EQ(picture("imgHujia"), other("4.jpg"));
    EXPECT_EQ(picture("imgMyFace"), other("my.jpg"));
    EXPECT_EQ(driver->form1().statusText(0), "");
    EXPECT_TRUE(driver->form2().isHidden());
}

// Without the hero table start-up gives the database message, titled with the application title,
// then the first-selection message, and asks to terminate.
TEST_F(StartupTest, MissingHeroTableShowsTwoMessagesAndTerminates) {
    withHeroTable = false;
    start();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].kind, "message");
    EXPECT_EQ(messages()[0].text, StartupDatabaseMessage());
    EXPECT_EQ(messages()[0].title, kApplicationTitle);
    EXPECT_EQ(messages()[1].kind, "message");
    EXPECT_EQ(messages()[1].text, Messages::kFirstSelectionError);
    EXPECT_TRUE(terminateRequested());
    // Start-up went on after the failures: the pictures of block D loaded.
    EXPECT_EQ(picture("imgMyFace"), other("my.jpg"));
}

TEST_F(StartupTest, MissingDatabaseReportsTheOpenFailureFirst) {
    // No database at all: nothing is written into the tree.
    driver = std::make_unique<HeadlessDriver>(1);
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[0].kind, "error");
    EXPECT_FALSE(messages()[0].text.empty());
    EXPECT_EQ(messages()[1].text, StartupDatabaseMessage());
    EXPECT_EQ(messages()[2].text, Messages::kFirstSelectionError);
    EXPECT_TRUE(terminateRequested());
    // The fixed pictures are absent too, so the notice reaches panel 0.
    EXPECT_EQ(driver->form1().statusText(0), kNotice);
}

TEST_F(StartupTest, FixedPicturesStopAtTheFirstFailure) {
    const struct {
        const char* name;
        const char* missing;
        const char* broken;
        bool attackLoaded, armourLoaded, authorLoaded;
    } rows[] = {
        {"damage icon missing", "5.jpg", nullptr, false, false, false},
        {"armour icon damaged", nullptr, "4.jpg", true, false, false},
        {"author picture missing", "my.jpg", nullptr, true, true, false},
    };
    // Each row gets a fresh world through SetUp and TearDown; pictures load in the order 5.jpg,
    // 4.jpg, my.jpg and those after the first failure stay empty, so a damaged 4.jpg leaves only
    // imgGongjili loaded.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        missingFiles.clear();
        brokenFiles.clear();
        if (row.missing) {
            missingFiles.insert(DataPaths::OtherPicture(row.missing));
            std::filesystem::remove(other(row.missing));  // written by an earlier row
        }
        if (row.broken) brokenFiles[DataPaths::OtherPicture(row.broken)] = "no picture here";
        start();
        EXPECT_EQ(driver->form1().statusText(0), kNotice);
        EXPECT_EQ(!picture("imgGongjili").empty(), row.attackLoaded);
        EXPECT_EQ(!picture("imgHujia").empty(), row.armourLoaded);
        EXPECT_EQ(!picture("imgMyFace").empty(), row.authorLoaded);
        // A failing picture only sets the notice; it shows no message box.
        EXPECT_TRUE(messages().empty());
        TearDown();
    }
}

struct ConfigCase {
    const char* name;
    const char* file;  // nullptr: no Config.ini
    const char* title;
    const char* version;
    const char* panel0;
    const char* shop12;
};

// Defaults when nothing is set; section and key names match in any case; empty or blank values
// keep the default; a quoted value keeps its inner blanks without the quotes; keys outside the
// MyConfig section are ignored.
const ConfigCase kConfigCases[] = {
    {"no file", nullptr, "VEXLO模拟器 V1.2", "Vexlo 6.68c", "", "[开心超市]"},
    {"names in other case", "[myCONFIG]\r\nTITLE=我的模拟器\r\nvexloversion=Vexlo 7.00\r\n",
     "我的模拟器", "Vexlo 7.00", "", "[开心超市]"},
    {"empty and blank values", "[MyConfig]\r\nTitle=\r\nVexloVersion=   \r\nShop12Name=\r\n",
     "VEXLO模拟器 V1.2", "Vexlo 6.68c", "", "[开心超市]"},
    {"quoted value with blanks", "[MyConfig]\r\nShop12Name =  \" 好运超市 \"  \r\n",
     "VEXLO模拟器 V1.2", "Vexlo 6.68c", "", " 好运超市 "},
    {"keys outside the section", "[Other]\r\nTitle=别处\r\n[MyConfig]\r\nStatusBar1=状态\r\n",
     "VEXLO模拟器 V1.2", "Vexlo 6.68c", "状态", "[开心超市]"},
};

TEST_F(StartupTest, ConfigIniReplacesOnlyTheKeysItSets) {
    for (const ConfigCase& row : kConfigCases) {
        SCOPED_TRACE(row.name);
        SetUp();
        if (row.file) writeConfig(row.file);
        start();
        EXPECT_EQ(caption("Form1"), row.title);
        EXPECT_EQ(caption("Label2"), row.version);
        EXPECT_EQ(driver->form1().statusText(0), row.panel0);
        // Panel 1 keeps its built-in text in every row, since no case sets StatusBar2.
        EXPECT_EQ(driver->form1().statusText(1), "Quenvik 制作  远星论坛首发");
        EXPECT_EQ(caption("bbtnShop12"), row.shop12);
        TearDown();
    }
}

// Config.ini is edited by hand: half a megabyte in every key (the file
// within its 4 MB limit) shows its first 2047 bytes, as the reader cuts it.
TEST_F(StartupTest, HugeConfigIniValuesShowTheirStartOnly) {
    // 1 << 19 is 524288 bytes per key; five keys come to about 2.6 MB, under the file limit.
    const std::string huge(1 << 19, 'w');
    std::string file = "[MyConfig]\r\n";
    for (const char* key : {"Title", "VexloVersion", "StatusBar1", "StatusBar2", "Shop12Name"})
        file += key + ("=" + huge) + "\r\n";
    writeConfig(file);
    start();
    const std::string shown(2047, 'w');
    EXPECT_EQ(caption("Form1"), shown);
    EXPECT_EQ(caption("Label2"), shown);
    EXPECT_EQ(caption("bbtnShop12"), shown);
    EXPECT_EQ(driver->form1().statusText(0), shown);
    EXPECT_EQ(driver->form1().statusText(1), shown);
}

// The status bar draws its whole text at every paint: what it is given is
// bounded as every other caption.
TEST_F(StartupTest, TheStatusBarShowsTheStartOfALongText) {
    start();
    driver->form1().setStatusText(1, std::string(1 << 20, 'w'));
    // A text of 1 << 20 characters is cut to kShownCharacters characters with an ellipsis
    // appended.
    EXPECT_EQ(driver->form1().statusText(1), std::string(kShownCharacters, 'w') + "…");
}

TEST_F(StartupTest, MissingPictureNoticeOverwritesTheConfiguredStatusText) {
    writeConfig("[MyConfig]\r\nStatusBar1=欢迎\r\nStatusBar2=论坛\r\n");
    missingFiles.insert(DataPaths::OtherPicture("my.jpg"));
    start();
    // The notice replaces the configured panel 0 text, while panel 1 keeps what the config set.
    EXPECT_EQ(driver->form1().statusText(0), kNotice);
    EXPECT_EQ(driver->form1().statusText(1), "论坛");
}

}  // namespace
