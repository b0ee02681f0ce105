// The main window by keyboard: the focus order, Enter and Space, the arrow
// keys in the grids and the focus frame of a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/platform/ControlRegistry.h"

namespace {

class MainWindowKeysTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        // A hero's serial is (tavern − 1) × 12 + place, so 15 is tavern 2, place 3. An item's
        // serial is (shop − 1) × 12 + place, so 30 is shop 3, place 6. Both places end up hidden,
        // as the tests below check.
        heroes[15]["Available"] = Variant::integer(0);     // tavern 2, place 3
        items[30]["ItemAvailable"] = Variant::integer(0);  // shop 3, place 6
    }

    void startFocused(const std::string& name) {
        // Activating the window and processing its events before setFocus lets
        // QApplication::focusWidget, which press and focused read, report the chosen control.
        start(1);
        driver->form1().activateWindow();
        QApplication::processEvents();
        control(name).widget->setFocus(Qt::TabFocusReason);
    }

    // The release goes to whatever holds focus after the press, since Tab or an arrow may have
    // moved it. processEvents then runs what the handlers posted.
    void press(int key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &up);
        QApplication::processEvents();
    }

    std::string focused() {
        // Reports the control EnclosingControl finds for the focused widget, or "(none)" when it
        // finds none.
        const Control* c = EnclosingControl(QApplication::focusWidget());
        return c == nullptr ? "(none)" : c->name;
    }
};

TEST_F(MainWindowKeysTest, TabWalksTheWindowInItsOrderPassingOverHiddenPlaces) {
    startFocused("bbtnPub1");
    // Tavern 2 and shop 3 put the hidden places on screen. Buying item 1 of shop 3 leaves imgItem1
    // shown, as the third assertion below checks.
    click("bbtnPub2");
    click("bbtnShop3");
    click("imgItemFace1");
    std::vector<std::string> order;
    const auto add = [&](const std::string& name) {
        if (!control(name).widget->isHidden()) order.push_back(name);
    };
    for (int n = 1; n <= 9; ++n) add("bbtnPub" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) add("imgHeroFace" + std::to_string(n));
    add("PageControl1");
    add("bbtnHeroLvl1");
    add("bbtnHeroLvl2");
    for (int n = 1; n <= 12; ++n) add("bbtnShop" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) add("imgItemFace" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) add("imgItem" + std::to_string(n));
    for (const char* input : kExtraInputs) add(input);
    ASSERT_EQ(std::count(order.begin(), order.end(), "imgHeroFace3"), 0);
    ASSERT_EQ(std::count(order.begin(), order.end(), "imgItemFace6"), 0);
    ASSERT_EQ(std::count(order.begin(), order.end(), "imgItem1"), 1);

    // The walk starts on the focused first control and takes one Tab per remaining entry, so both
    // lists have the same length when every step lands.
    std::vector<std::string> walked{focused()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, order);
}

TEST_F(MainWindowKeysTest, EnterAndSpaceClickWhatHasTheFocus) {
    startFocused("bbtnPub2");
    press(Qt::Key_Return);
    EXPECT_EQ(CurrentPub, 2);
    control("imgHeroFace5").widget->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    // Place 5 of tavern 2 is hero (2 − 1) × 12 + 5 = 17.
    EXPECT_EQ(CurrentHero.HeroSN, 17);
    control("bbtnHeroLvl2").widget->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Enter);
    press(Qt::Key_Space);
    // Enter and then Space on bbtnHeroLvl2 give two level-ups, taking the hero from 1 to 3.
    EXPECT_EQ(CurrentHero.Level, 3);
    click("bbtnShop3");
    control("imgItemFace2").widget->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    // Place 2 of shop 3 is item (3 − 1) × 12 + 2 = 26, bought into the first slot. Space on
    // imgItem1 then sells it, leaving 0.
    EXPECT_EQ(Inventory[0], 26);
    control("imgItem1").widget->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_EQ(Inventory[0], 0);
}

TEST_F(MainWindowKeysTest, ArrowsMoveWithinAGridPastHiddenPlaces) {
    startFocused("bbtnShop3");
    // Return on bbtnShop3 shows shop 3, whose place 6 is hidden.
    press(Qt::Key_Return);
    const struct {
        const char* from;
        int key;
        const char* to;
    } moves[] = {
        {"imgItemFace5", Qt::Key_Right, "imgItemFace7"},  // 6 is not offered
        {"imgItemFace7", Qt::Key_Left, "imgItemFace5"},
        {"imgItemFace2", Qt::Key_Down, "imgItemFace10"},  // past 6 in the row below
        {"imgItemFace4", Qt::Key_Right, "imgItemFace4"},  // the row's end: no wrapping
        {"imgItemFace5", Qt::Key_Left, "imgItemFace5"},
        {"imgItemFace1", Qt::Key_Up, "imgItemFace1"},
        {"imgItemFace11", Qt::Key_Up, "imgItemFace7"},
    };
    // Each move focuses its start afresh, so the cases do not depend on each other. Rows hold four
    // places, as Down from 2 reaching 10 past the hidden 6 and Up from 11 reaching 7 show. A move
    // with nowhere to go keeps the focus.
    for (const auto& m : moves) {
        SCOPED_TRACE(std::string(m.from) + " " + std::to_string(m.key));
        control(m.from).widget->setFocus(Qt::TabFocusReason);
        press(m.key);
        EXPECT_EQ(focused(), m.to);
    }
}

TEST_F(MainWindowKeysTest, AFocusedPictureShowsAFrameAndAClickedOneDoesNotTakeFocus) {
    startFocused("bbtnShop1");
    QWidget* picture = control("imgItemFace1").widget;
    // Grabbed before focusing, so any difference comes from the frame drawn for focus alone.
    const QImage plain = picture->grab().toImage();
    picture->setFocus(Qt::TabFocusReason);
    EXPECT_NE(picture->grab().toImage(), plain);
    // Qt::TabFocus takes focus by Tab but not by a click, which is the second half of the test's
    // name.
    EXPECT_EQ(picture->focusPolicy(), Qt::TabFocus);
}

}  // namespace
