// Where the analysis window opens: beside the main window on the screens
// players have, wholly on the screen always, and where the user left it on
// that screen the next time.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QWidget>

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestApplication.h"
#include "ui/analysis/CompanionPlacement.h"
#include "ui/analysis/CompanionPlacer.h"

namespace {

// Companion sizes passed to every PlaceBeside call. The companion uses the preferred size where
// the screen allows, and never goes below the minimum.
constexpr QSize kPreferred{1120, 760};
constexpr QSize kMinimum{540, 500};
// The main window's frame: 821 wide, as tall as its fixed layout.
constexpr QSize kMainFrame{825, 640};

// Worked numbers: on a 1920-wide screen with the main window at 0, the right side has
// 1920-825=1095, which is less than 1120, so the companion is 1095 wide. At 1366 wide,
// 1366-825=541 is at least 540, and the height is capped at the screen's 728. With the main window
// at 270, the left has 270 and the right has 1366-270-825=271, both under 540, so the main window
// moves to x 0 and keeps its y of 40.
TEST(CompanionPlacementTest, BesideTheMainWindowWhereTheScreenHasRoom) {
    const struct {
        const char* name;
        QRect screen;
        QPoint mainAt;
        QRect companion;
        QPoint mainMovedTo;
    } cases[] = {
        {"1920 wide: the right side, as large as preferred",
         {0, 0, 1920, 1040},
         {0, 0},
         {825, 0, 1095, 760},
         {0, 0}},
        {"1366 wide, main window at the left: the rest of the width",
         {0, 0, 1366, 728},
         {0, 0},
         {825, 0, 541, 728},
         {0, 0}},
        {"main window at the right: the left side",
         {0, 0, 1920, 1040},
         {1095, 100},
         {0, 100, 1095, 760},
         {1095, 100}},
        {"main window centred, room on neither side alone: it moves to the left edge",
         {0, 0, 1366, 728},
         {270, 40},
         {825, 0, 541, 728},
         {0, 40}},
        {"1920 wide, main window centred: it moves left, the companion as preferred",
         {0, 0, 1920, 1040},
         {548, 0},
         {825, 0, 1095, 760},
         {0, 0}},
        {"a second screen to the right",
         {1920, 0, 1366, 728},
         {1920, 0},
         {2745, 0, 541, 728},
         {1920, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Placement placed =
            PlaceBeside(QRect(c.mainAt, kMainFrame), c.screen, kPreferred, kMinimum);
        EXPECT_EQ(placed.companion, c.companion);
        EXPECT_EQ(placed.mainFrame, QRect(c.mainMovedTo, kMainFrame));
        // These two checks hold for every case: the companion lies inside the screen, and it does
        // not overlap the main window.
        EXPECT_TRUE(c.screen.contains(placed.companion));
        EXPECT_FALSE(placed.companion.intersects(placed.mainFrame));  // both wholly seen
    }
}

TEST(CompanionPlacementTest, WithNoRoomItTakesTheScreensRightPartOverTheMainWindow) {
    const QRect screen(0, 0, 1024, 600);
    // With a 1024-wide screen, 1024-825 leaves 199, which is under the 540 minimum on either side.
    // The companion therefore takes the minimum width at the right edge, 1024-540=484, at full
    // height.
    const Placement placed = PlaceBeside(QRect({100, 0}, kMainFrame), screen, kPreferred, kMinimum);
    EXPECT_EQ(placed.companion, QRect(484, 0, 540, 600));
    EXPECT_EQ(placed.mainFrame, QRect({100, 0}, kMainFrame));  // not pushed off the screen
}

TEST(CompanionPlacementTest, ARememberedPlaceIsKeptOnTheScreen) {
    const QRect screen(0, 0, 1366, 728);
    const struct {
        const char* name;
        QRect remembered;
        QRect kept;
    } cases[] = {
        {"on the screen: as it was", {600, 50, 700, 600}, {600, 50, 700, 600}},
        {"off the right edge: moved back", {1200, 50, 700, 600}, {666, 50, 700, 600}},
        {"above and left of the screen: moved down and right",
         {-300, -80, 700, 600},
         {0, 0, 700, 600}},
        {"larger than the screen (left on a larger one): shrunk",
         {0, 0, 1900, 1000},
         {0, 0, 1366, 728}},
        {"smaller than the minimum: grown to it", {100, 100, 300, 200}, {100, 100, 540, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Traced: 1200+700 overruns 1366, so x becomes 1366-700=666. A 1900x1000 rectangle is cut
        // to the screen. A 300x200 rectangle grows to the 540x500 minimum.
        EXPECT_EQ(KeepOnScreen(c.remembered, screen, kMinimum), c.kept);
    }
}

// The settings file holds a place the user chose, and only that.
TEST(CompanionPlacementTest, ThePlaceTheUserLeftItIsRememberedOnlyWhenTheyMovedIt) {
    TestApplication();
    TemporaryDirectory folder;
    const QString store = QString::fromStdString(folder.file("places.ini"));
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 300, 200);
    // The screen's available area depends on the environment. The test therefore checks that the
    // companion is contained in it, not an exact rectangle.
    const QRect screen = mainWindow.screen()->availableGeometry();

    QWidget companion;
    companion.setMinimumSize(200, 150);
    CompanionPlacer placer(store, kPreferred);
    placer.place(companion, mainWindow);
    // 300 is where the 300-wide main window at x 0 ends.
    EXPECT_EQ(companion.geometry().left(), 300);  // beside
    EXPECT_TRUE(screen.contains(companion.geometry()));
    placer.remember(companion);
    // remember right after place, with no move, writes no file.
    EXPECT_FALSE(QFile::exists(store)) << "left where it was put: nothing to remember";

    const QRect chosen(50, 60, 400, 300);
    companion.setGeometry(chosen);
    placer.remember(companion);
    EXPECT_TRUE(QFile::exists(store));

    QWidget reopened;
    reopened.setMinimumSize(200, 150);
    // A new placer reading the same store gets back the rectangle the user chose.
    CompanionPlacer(store, kPreferred).place(reopened, mainWindow);
    EXPECT_EQ(reopened.geometry(), chosen);

    // Without a store (a headless run) it opens beside and writes nothing.
    QWidget headless;
    // An empty store path: the placer reads and writes no settings.
    CompanionPlacer forgetful({}, kPreferred);
    forgetful.place(headless, mainWindow);
    headless.setGeometry(chosen);
    forgetful.remember(headless);
    // The folder still holds only places.ini, so the forgetful placer wrote nothing.
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files).size(), 1);
}

}  // namespace
