// The skill-list window opened from hero 15's skill tab, and the two link
// labels of the header: their hover colours and the pages they open.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

#include "data/DataPaths.h"
#include "data/Settings.h"
#include "data/store/Gbk.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/QtPlatformService.h"
#include "ui/windows/Unit2.h"

namespace {

constexpr const char* kNotFound = "文件未找到  - -！";

// The icons in tag order 1 … 10: two columns, read left to right.
const char* const kIcons[] = {"Image2", "Image7", "Image3",  "Image8", "Image4",
                              "Image9", "Image5", "Image10", "Image6", "Image11"};

std::string skillText(int tag) {
    return "组合技能" + std::to_string(tag) + "\r\n消耗: " + std::to_string(tag * 25) + "点魔法";
}

class SkillList : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        for (int tag = 1; tag <= 10; ++tag)
            tree.writeFile(DataPaths::SkillListText(tag), *Gbk::encode(skillText(tag) + "\r\n"));
    }

    void openList() {
        click("bbtnPub2");
        click("imgHeroFace3");
        click("TabSheet6");  // the button lies on the fourth skill's sheet
        click("bbtnInvoke");
    }

    void clickIcon(int tag) { driver->step(std::string("click:Form2.") + kIcons[tag - 1]); }
    std::string memo() { return CaptionOf(driver->form2().control("Memo1")); }
    bool listShown() { return driver->form2().isVisible(); }
};

TEST_F(SkillList, EachIconShowsItsOwnText) {
    start();
    ASSERT_FALSE(listShown());
    openList();
    ASSERT_TRUE(listShown());
    for (int tag = 1; tag <= 10; ++tag) {
        SCOPED_TRACE(kIcons[tag - 1]);
        clickIcon(tag);
        EXPECT_EQ(memo(), skillText(tag));
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(SkillList, MissingFileShowsTheNoticeAloneBadBytesTheirReplacementEmptyFileNothing) {
    std::filesystem::remove(tree.path(DataPaths::SkillListText(3)));
    start();
    tree.writeFile(DataPaths::SkillListText(4), "");
    tree.writeFile(DataPaths::SkillListText(5), "\x81");
    openList();

    clickIcon(2);
    clickIcon(3);  // missing, after a text was shown
    EXPECT_EQ(memo(), kNotFound);
    clickIcon(4);  // empty
    EXPECT_EQ(memo(), "");
    clickIcon(5);  // a lead byte with nothing after it: a replacement, never the notice
    EXPECT_EQ(memo(), "\uFFFD");
    EXPECT_TRUE(listShown());
    EXPECT_TRUE(messages().empty());
}

TEST_F(SkillList, ClosingOnlyHidesAndShowingAgainKeepsTheText) {
    start();
    openList();
    clickIcon(2);
    driver->form2().close();
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(driver->form1().isVisible());

    click("bbtnInvoke");
    EXPECT_TRUE(listShown());
    EXPECT_EQ(memo(), skillText(2));
    click("bbtnInvoke");  // already shown: stays so
    EXPECT_TRUE(listShown());
}

using LinkLabels = HandlerTest;

TEST_F(LinkLabels, HoverColoursFollowTheMouse) {
    start();
    const Rgb windowText = ColorOf(control("labelMe"));
    EXPECT_EQ(ColorOf(control("Label2")), windowText);

    const struct {
        const char* step;
        Rgb labelMe, label2;
    } moves[] = {
        {"enter:labelMe", {255, 0, 0}, windowText}, {"enter:labelMe", {255, 0, 0}, windowText},
        {"leave:labelMe", {0, 0, 0}, windowText},   {"enter:Label2", {0, 0, 0}, {255, 255, 0}},
        {"leave:Label2", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.step);
        driver->step(m.step);
        EXPECT_EQ(ColorOf(control("labelMe")), m.labelMe);
        EXPECT_EQ(ColorOf(control("Label2")), m.label2);
    }
}

TEST_F(LinkLabels, ClicksOpenTheForumAndTheMapPages) {
    Settings settings = CurrentSettings();
    settings.forumUrl = "https://forum.example.org/vexlo-author";
    settings.mapUrl = "https://maps.example.org/vexlo-latest";
    SetSettings(settings);
    start();
    click("labelMe");
    click("Label2");
    EXPECT_EQ(driver->platform().openedUrls(),
              (std::vector<std::string>{"https://forum.example.org/vexlo-author",
                                        "https://maps.example.org/vexlo-latest"}));
    EXPECT_TRUE(messages().empty());
}

// The driver records what reaches the browser, so an address the platform
// refuses is not in its record.
TEST_F(LinkLabels, RefusedAddressesAreNotRecordedAsOpened) {
    const Settings before = CurrentSettings();
    Settings settings = before;
    settings.forumUrl = "file:///etc/passwd";
    settings.mapUrl = "javascript:alert(1)";
    SetSettings(settings);
    start();
    click("labelMe");
    click("Label2");
    SetSettings(before);
    EXPECT_TRUE(driver->platform().openedUrls().empty());
    EXPECT_TRUE(messages().empty());
}

// Stands in for the browser: takes every address the desktop is asked to open.
class BrowserStandIn : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }

public:
    std::vector<std::string> opened;
};

// The real platform hands only web addresses on; everything else stops there.
TEST_F(LinkLabels, OnlyWebAddressesReachTheBrowser) {
    BrowserStandIn browser;
    const char* const schemes[] = {"http", "https", "file", "javascript", "ftp", ""};
    for (const char* scheme : schemes) QDesktopServices::setUrlHandler(scheme, &browser, "open");

    QtPlatformService platform;
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "C:\\Windows\\notepad.exe",
          "forum.example.org/vexlo", "ftp://example.org/vexlo.zip", ""})
        platform.openUrl(address);
    platform.openUrl("https://forum.example.org/vexlo");
    platform.openUrl("http://maps.example.org/vexlo");

    for (const char* scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://forum.example.org/vexlo",
                                                        "http://maps.example.org/vexlo"}));
}

}  // namespace

#include "SkillListAndLinksTest.moc"
