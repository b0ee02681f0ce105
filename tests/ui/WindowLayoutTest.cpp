// The windows as a user first sees them: places, kinds, texts, tags and
// tooltip switches of a selection of controls that each stand for a rule of
// the layout.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include "data/DataError.h"
#include "data/DataPaths.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/platform/ControlKindName.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/HintFilter.h"
#include "ui/windows/Unit1.h"

namespace {

// One row of the layout table. A null caption leaves the caption unchecked, and visible is not
// checked for tab sheets and forms.
struct Expected {
    const char* name;  // "Form2." before the skill-list window's controls
    ControlKind kind;
    QRect geometry;  // an empty size: sized to its text, only the place counts
    const char* caption;
    int tag;
    bool visible;
};

// HandlerTest with a lookup that reaches both windows.
class WindowLayoutTest : public HandlerTest {
protected:
    // Finds a control by name in either window. A name that starts with kForm2Prefix is looked up
    // in form2 without the prefix, so "Form2.Image7" finds form2's Image7. "Form2" is looked up in
    // form2 under its own name, and every other name is looked up in form1.
    Control& any(const std::string& name) {
        const std::string prefix = kForm2Prefix;
        if (name == "Form2") return driver->form2().control(name);
        return name.starts_with(prefix) ? driver->form2().control(name.substr(prefix.size()))
                                        : driver->form1().control(name);
    }
};

TEST_F(WindowLayoutTest, ControlsStandWhereTheLayoutPutsThem) {
    start();
    // Tags follow a numbering by group, for example bbtnPub4 carries 1004, imgHeroFace7 1107 and
    // bbtnShop11 1211.
    const Expected rows[] = {
        {"Form1", ControlKind::Form, {0, 0, 821, 549}, "VEXLO模拟器 V1.2", 0, true},
        {"labelMe", ControlKind::Label, {64, 48, 105, 13}, "程序By Quenvik", 0, true},
        {"bbtnPub4", ControlKind::BitButton, {384, 8, 65, 57}, "清晨酒馆", 1004, true},
        {"imgHeroFace7", ControlKind::Picture, {120, 72, 49, 49}, "", 1107, true},
        {"imgHeroFace12", ControlKind::Picture, {176, 128, 49, 49}, "", 1112, true},
        {"imgItemFace5", ControlKind::Picture, {8, 72, 49, 49}, "", 5, true},
        {"imgItem6", ControlKind::Picture, {64, 128, 49, 49}, "", 6, false},
        {"bbtnHeroLvl1", ControlKind::Button, {184, 272, 17, 17}, "<", -1, true},
        {"bbtnHeroLvl2", ControlKind::Button, {336, 272, 17, 17}, ">", 1, true},
        {"bbtnShop1", ControlKind::BitButton, {8, 464, 61, 57}, "奇迹古树\r(崩碎之穴)", 1201, true},
        {"bbtnShop2",
         ControlKind::BitButton,
         {73, 464, 61, 57},
         "奎尔瑟兰\r的密室\r(恶魔遗物)",
         1202,
         true},
        {"bbtnShop11",
         ControlKind::BitButton,
         {680, 464, 61, 57},
         "黑市商人\r雷拉格斯",
         1211,
         true},
        {"bbtnShop12", ControlKind::BitButton, {745, 464, 61, 57}, "[开心超市]", 1212, true},
        {"editExtraAtakB", ControlKind::Edit, {386, 438, 25, 17}, "0", 6, true},
        {"StaticText29", ControlKind::StaticText, {415, 439, 16, 17}, "点", 0, true},
        {"stxtHPX", ControlKind::StaticText, {32, 396, 67, 19}, nullptr, 0, true},
        {"memoSave", ControlKind::Memo, {8, 64, 41, 49}, nullptr, 0, false},
        {"StatusBar1", ControlKind::StatusBar, {0, 530, 821, 19}, nullptr, 0, true},
        {"PageControl1", ControlKind::PageControl, {256, 72, 553, 185}, nullptr, 0, true},
        {"TabSheet2", ControlKind::TabSheet, {}, "详细信息", 0, true},
        {"Form2", ControlKind::Form, {352, 163, 359, 389}, "召唤师技能列表", 0, false},
        {"Form2.Image7", ControlKind::Picture, {64, 96, 49, 49}, "", 2, true},
        {"Form2.Image3", ControlKind::Picture, {8, 152, 49, 49}, "", 3, true},
        {"Form2.Image11", ControlKind::Picture, {64, 320, 49, 49}, "", 10, true},
        {"Form2.Memo1", ControlKind::Memo, {128, 96, 217, 273}, "", 0, true},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.name);
        const Control& c = any(row.name);
        EXPECT_STREQ(KindName(c.kind), KindName(row.kind));
        const QRect g = c.widget->geometry();
        // Where a window lands on the screen is the window system's choice;
        // a tab sheet fills its page; other controls sized to their text.
        if (c.kind == ControlKind::Form) {
            EXPECT_EQ(g.size(), row.geometry.size());
        } else if (!row.geometry.isEmpty()) {
            EXPECT_EQ(g, row.geometry);
        } else if (c.kind != ControlKind::TabSheet) {
            EXPECT_EQ(g.topLeft(), row.geometry.topLeft());
        }
        if (row.caption != nullptr) {
            EXPECT_EQ(CaptionOf(c), row.caption);
        }
        EXPECT_EQ(c.tag, row.tag);
        // Form2 is the only form expected to be hidden at start; Form1's visibility and each tab
        // sheet's are not checked here.
        if (c.kind == ControlKind::Form && row.name == std::string("Form2")) {
            EXPECT_TRUE(c.widget->isHidden());
        } else if (c.kind != ControlKind::TabSheet && c.kind != ControlKind::Form) {
            EXPECT_EQ(!c.widget->isHidden(), row.visible);
        }
    }
}

TEST_F(WindowLayoutTest, TheMainWindowHasItsControlsAndTables) {
    start();
    // The window itself plus its 161 controls; the skill list has 14.
    EXPECT_EQ(driver->form1().controls().all().size(), 162u);
    EXPECT_EQ(driver->form2().controls().all().size(), 15u);
    // A minimise button, no maximise button, and equal minimum and maximum sizes together keep the
    // main window at a fixed size.
    EXPECT_TRUE(driver->form1().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(driver->form1().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(driver->form1().minimumSize(), driver->form1().maximumSize());
    // Shops holds 11 entries, yet index 11 names bbtnShop11, so these lookups go by button number.
    EXPECT_EQ(Shops.size(), 11);
    EXPECT_EQ(Shops[11].name, "bbtnShop11");
    EXPECT_EQ(Pubs[9].name, "bbtnPub9");
    EXPECT_EQ(HeroFaces[12].name, "imgHeroFace12");
    EXPECT_EQ(ItemFaces[1].name, "imgItemFace1");
    EXPECT_EQ(ItemSlots[6].name, "imgItem6");
}

TEST_F(WindowLayoutTest, LaterControlsStackAboveEarlierOnes) {
    start();
    // Overlapping pair: the mana text lies over the right half of the
    // hit-point text and must be drawn on top.
    QWidget* hp = control("stxtHPX").widget;
    QWidget* mp = control("stxtMPX").widget;
    const QObjectList& siblings = hp->parentWidget()->children();
    EXPECT_LT(siblings.indexOf(hp), siblings.indexOf(mp));
    // childAt returns the topmost widget at a point, so a point inside the overlap must give the
    // mana text.
    EXPECT_EQ(driver->form1().childAt(90, 400), mp);
}

TEST_F(WindowLayoutTest, CarriageReturnsBreakCaptionsIntoLines) {
    start();
    const auto* shop2 = static_cast<QAbstractButton*>(control("bbtnShop2").widget);
    // Each \r in the stored caption shows as \n on the button.
    EXPECT_EQ(shop2->text(), QStringLiteral("奎尔瑟兰\n的密室\n(恶魔遗物)"));
    driver->form1().setCaption("stxtTitle3", "一\r二");
    const auto* title = static_cast<QLabel*>(control("stxtTitle3").widget);
    EXPECT_EQ(title->text(), QStringLiteral("一\n二"));
    // An auto-sized text grows to hold both lines.
    EXPECT_GT(title->height(), title->fontMetrics().height());
    // The stored caption keeps \r; only the widget's text uses \n.
    EXPECT_EQ(caption("stxtTitle3"), "一\r二");
}

// A frame's title is one line: the shop captions that break on their
// buttons stand side by side above the goods, nothing below the frame's top.
TEST_F(WindowLayoutTest, ShopTitleIsOneLineAboveTheGoods) {
    start();
    const struct {
        const char* shop;
        const char* title;
    } rows[] = {
        {"bbtnShop1", "奇迹古树 (崩碎之穴)"},
        {"bbtnShop2", "奎尔瑟兰 的密室 (恶魔遗物)"},
        {"bbtnShop3", "饰品商人 希娜"},
        {"bbtnShop11", "黑市商人 雷拉格斯"},
        {"bbtnShop4", "武器商人"},
    };
    const auto* box = static_cast<const QGroupBox*>(control("gboxShop").widget);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shop);
        click(row.shop);
        // The frame's title is the shop caption with each \r turned into a space, so 奇迹古树\r(崩碎之穴)
        // becomes 奇迹古树 (崩碎之穴).
        EXPECT_EQ(box->title(), QString::fromUtf8(row.title));
        EXPECT_EQ(caption("gboxShop"), caption(row.shop));  // the caption itself is kept
        // The one-line title must fit within the box's width.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), box->width());
    }
}

// The sheets' texts take the window's font like the rest of the window: the
// same word has the same size inside a tab and in the statistics area. The
// tabs are as wide as the layout says.
TEST_F(WindowLayoutTest, InformationTabsUseTheWindowFontAndNinetyPixelTabs) {
    start();
    const QSize outside = control("StaticText26").widget->size();  // "力量" below the tabs
    for (const char* inside : {"StaticText5", "StaticText13"}) {   // "力量" on sheets 1 and 2
        SCOPED_TRACE(inside);
        EXPECT_EQ(caption(inside), caption("StaticText26"));
        // Same word and same size, so the texts on the sheets use the window's font.
        EXPECT_EQ(control(inside).widget->size(), outside);
    }
    const auto* pages = qobject_cast<QTabWidget*>(control("PageControl1").widget);
    ASSERT_NE(pages, nullptr);
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages->tabBar()->tabRect(i).width(), 90);
        // Tabs are laid end to end, with tab i starting at 90 × i; the third tab starts at 180.
        EXPECT_EQ(pages->tabBar()->tabRect(i).x(), 90 * i);
    }
}

// A fixed-size text shows only whole characters inside its box: a long name
// wraps where there is room for more lines and ends in an ellipsis where
// there is not.
TEST_F(WindowLayoutTest, LongNamesWrapWithinTheirBoxAndNeverCutACharacter) {
    start();
    const QString ellipsis(QChar(0x2026));
    const struct {
        const char* what;
        const char* control;
        const char* text;
        bool whole;  // every character shown, else cut with an ellipsis
    } rows[] = {
        {"a short title stays as it is", "stxtTitle1", "雾守", true},
        {"a name of two lines", "stxtName2", "一二三四五六七八九十一二三四五", true},
        {"a Latin word breaks anywhere", "stxtName2", "Supercalifragilisticexpialidocious", true},
        {"a name longer than two lines", "stxtName2",
         "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", false},
        {"a title has room for one line", "stxtTitle1", "很长很长的英雄称号名字", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        driver->form1().setCaption(row.control, row.text);
        EXPECT_EQ(caption(row.control), row.text);
        const auto* label = static_cast<const QLabel*>(control(row.control).widget);
        const QFontMetrics metrics(label->font());
        const QRect box = label->contentsRect();
        const QStringList lines = label->text().split(u'\n');
        // The lines must fit the box's height: the first line's height plus one line spacing for
        // each further line, so two lines need height + lineSpacing.
        EXPECT_LE(metrics.height() + (lines.size() - 1) * metrics.lineSpacing(), box.height());
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();
        // Joining the lines with no separator gives back the shown characters, because wrapping
        // only inserts \n.
        QString shown = lines.join(QString());
        if (row.whole) {
            EXPECT_EQ(shown, QString::fromUtf8(row.text));
        } else {
            // A cut text ends in the ellipsis, and what comes before it must be a prefix of the
            // full text, so no character was dropped or altered before the cut.
            ASSERT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
            shown.chop(1);
            EXPECT_TRUE(QString::fromUtf8(row.text).startsWith(shown)) << shown.toStdString();
        }
    }
}

TEST_F(WindowLayoutTest, TooltipSwitchesFollowOwnOrParentSetting) {
    start();
    const struct {
        const char* name;
        bool shows;
    } rows[] = {
        {"Form1", false},        {"Label2", true},         {"imgHeroFace1", true},
        {"bbtnShop1", false},    {"bbtnShop12", false},    {"stxtStre2", true},
        {"stxtMislSped", false}, {"memoSkill11", true},    {"imgItem1", true},
        {"StaticText43", true},  {"editExtraStre", false}, {"stxtArmr", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // ShowsHint gives each control's effective switch; for example bbtnShop1 is off while
        // imgHeroFace1 is on.
        EXPECT_EQ(ShowsHint(control(row.name)), row.shows);
    }
    EXPECT_TRUE(ShowsHint(driver->form2().control("Image2")));
    EXPECT_FALSE(ShowsHint(driver->form2().control("Memo1")));
}

TEST_F(WindowLayoutTest, ExtraRowHeadingTooltipShowsFiveLinesFor100Seconds) {
    start();
    QWidget* heading = control("StaticText43").widget;
    const QPoint inside = heading->rect().center();
    // A tooltip help event at the heading's centre makes the hint appear as it would when the user
    // hovers over it.
    QHelpEvent help(QEvent::ToolTip, inside, heading->mapToGlobal(inside));
    QApplication::sendEvent(heading, &help);
    EXPECT_EQ(QToolTip::text().split('\n').size(), 5);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("英雄将额外获得您输入的数值的属性\n")));
    // 100000 ms is the 100 seconds in the test name.
    EXPECT_EQ(HintFilter::kHintDisplayMs, 100000);
    // The tooltip is hidden so it does not linger into later tests.
    QToolTip::hideText();
}

TEST_F(WindowLayoutTest, ClickOnATabSheetBringsItToTheFront) {
    start();
    auto* pages = qobject_cast<QTabWidget*>(any("PageControl1").widget);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget(), any("TabSheet1").widget);
    // TabSheet1 is in front at start; a click on TabSheet4 must make that sheet current.
    driver->step("click:TabSheet4");
    EXPECT_EQ(pages->currentWidget(), any("TabSheet4").widget);
}

TEST_F(WindowLayoutTest, TextBoxKeepsItsLinesAndEmptyOnes) {
    start();
    driver->form1().setLines("memoSkill21", {"一", "", "三"});
    // setLines joins the lines with \r\n, so an empty middle line shows as two \r\n in a row.
    EXPECT_EQ(caption("memoSkill21"), "一\r\n\r\n三");
}

TEST_F(WindowLayoutTest, PictureThatCannotBeLoadedFailsNamingTheFileAndKeepsThePicture) {
    // 4.jpg exists but holds no image, while nothing.jpg does not exist at all, so both a corrupt
    // file and a missing file are covered.
    brokenFiles[DataPaths::OtherPicture("4.jpg")] = "not a picture";
    start();
    // A good picture is set first, so each failed set can be shown to leave it in place.
    driver->form1().setPicture("imgHero", tree.path(DataPaths::OtherPicture("5.jpg")));
    for (const char* file : {"4.jpg", "nothing.jpg"}) {
        SCOPED_TRACE(file);
        const std::string path = tree.path(DataPaths::OtherPicture(file));
        try {
            driver->form1().setPicture("imgHero", path);
            // Reaching this line means setPicture did not throw.
            ADD_FAILURE() << "no failure";
        } catch (const DataError& e) {
            // The DataError text must contain the full path of the file that failed.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_EQ(control("imgHero").picture, tree.path(DataPaths::OtherPicture("5.jpg")));
    }
}

}  // namespace
