// The analysis window's tabs on the real main window: the growth table
// against what the main window shows, the hero list and its double click,
// the copy and the plot, and figures that are undefined.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <random>

#include "model/Calculation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/analysis/Figures.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/BreakdownPage.h"
#include "ui/analysis/GrowthPage.h"
#include "ui/analysis/HeroesPage.h"
#include "ui/analysis/ShopItems.h"
#include "ui/analysis/WindowContents.h"
#include "ui/windows/Unit1.h"

namespace {

// Builds on HandlerTest's world and driver: helpers reach the analysis window through the driver,
// find its pages by type and read the front tab's first table through ReadWindowContents. They
// also rebuild, in column order, the figures the main window shows, so a growth row can be
// compared with the main window cell for cell.
class AnalysisPagesTest : public HandlerTest {
protected:
    // Keys go through the driver as a "key:" step, the same road a user's key press takes, rather
    // than through the window's slots.
    void key(const std::string& sequence) { driver->step("key:" + sequence); }
    bool isOpen() { return driver->analysis().isOpen(); }
    AnalysisWindow& window() { return *driver->analysis().window(); }
    // Returns the first page whose dynamic type is Page. It throws logic_error when there is none,
    // so asking for a wrong type fails the test at once instead of handing back a null reference.
    template <typename Page>
    Page& page() {
        for (AnalysisPage* p : window().pages())
            if (auto* found = dynamic_cast<Page*>(p)) return *found;
        throw std::logic_error("no such page");
    }
    // Sets the tab directly, not by keyboard: these tests are about what a tab shows, not about
    // how it is reached.
    template <typename Page>
    void bringToFront() {
        window().tabs().setCurrentWidget(&page<Page>());
    }
    // The first table of the tab in front, as the window shows it.
    TableContents table() {
        // Reads the whole window afresh on each call, so a TableContents kept from earlier is a
        // snapshot from before later changes. Gives an empty table when no tab is marked in front;
        // at(0) throws when the front tab has no table.
        for (const TabContents& tab : ReadWindowContents(window()).tabs)
            if (tab.inFront) return tab.tables.at(0);
        return {};
    }
    std::string hintAfter(const std::string& control, const std::string& label,
                          const std::string& end) {
        // A reference into the control's own hint, so the hint is searched where it lies.
        const std::string& hint = this->control(control).hint;
        // Takes the text from just after the first label up to the next end after it: a hint
        // "x(12.5)" with label "(" and end ")" gives "12.5". When end is absent, substr runs to
        // the hint's end.
        const std::size_t from = hint.find(label) + label.size();
        return hint.substr(from, hint.find(end, from) - from);
    }
    // What the main window shows for each figure column, in column order.
    std::vector<std::string> mainWindowFigures() {
        // Dps and effective hit points are worked out here from the current hero's statistics and
        // total armour, and formatted with OneDecimal as the growth table shows them; the other
        // entries are read from the main window's captions and hints.
        const DerivedFigures derived =
            DeriveFigures(StatisticsOf(CurrentHero), CurrentHero.TotalArmor);
        return {
            caption("stxtHPX"),
            caption("stxtMPX"),
            caption("stxtStreX"),
            caption("stxtAgilX"),
            caption("stxtInteX"),
            caption("stxtAtak"),
            caption("stxtArmr"),
            hintAfter("imgHujia", "伤害减少:", "\r"),
            hintAfter("imgGongjili", "(", ")"),
            hintAfter("StaticText30", "攻击速度(攻击间隔)", "\n"),
            hintAfter("StaticText26", "生命回复速度:", "\n"),
            hintAfter("StaticText28", "魔法回复速度:", "\n"),
            hintAfter("imgHujia", "移动速度:", "\n"),
            OneDecimal(derived.dps),
            OneDecimal(derived.ehp),
        };
    }
};

TEST_F(AnalysisPagesTest, GrowthRowsShowWhatTheMainWindowShowsAtThatLevel) {
    // A fixed seed makes the six random builds the same on every run, so a failure can be
    // reproduced.
    start(5);
    key("F2");
    bringToFront<GrowthPage>();
    std::mt19937 random(12);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char* const extras[] = {"editExtraStre", "editExtraAgil", "editExtraInte",
                                  "editExtraArmr", "editExtraAtak", "editExtraAtakB"};
    for (int build = 0; build < 6; ++build) {
        click("bbtnPub" + std::to_string(pick(1, 9)));
        // A random portrait or item face may not be shown, so these clicks are skipped rather than
        // failing.
        clickIfShown("imgHeroFace" + std::to_string(pick(1, 12)));
        for (int slot = 1; slot <= 6; ++slot) clickIfShown("imgItem" + std::to_string(slot));
        for (int bought = pick(0, 6); bought > 0; --bought) {
            click("bbtnShop" + std::to_string(pick(1, 12)));
            clickIfShown("imgItemFace" + std::to_string(pick(1, 12)));
        }
        // Extras from −8 to 20 also try negative bonuses.
        for (const char* extra : extras) type(extra, std::to_string(pick(-8, 20)));
        // 24 presses on the level-down button bring a level of up to 25 down to 1, which the
        // assert at level 1 then checks.
        clickTimes("bbtnHeroLvl1", 24);
        for (int level = 1; level <= 25; ++level) {
            SCOPED_TRACE("hero " + std::to_string(CurrentHero.HeroSN) + " level " +
                         std::to_string(level));
            ASSERT_EQ(CurrentHero.Level, level);
            // Row r holds level r + 1, so level 1 is row 0.
            const std::vector<std::string> row = table().cells.at(level - 1);
            // Only the current level's row carries the "▶ " mark. Since each pass makes its level
            // current, every row is checked with the mark.
            EXPECT_EQ(row.at(0), "▶ " + std::to_string(level));
            // Every cell after the level cell must equal the main window's figure at the same
            // position, as mainWindowFigures orders them.
            EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.end()), mainWindowFigures());
            click("bbtnHeroLvl2");
        }
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(AnalysisPagesTest, ATabBroughtToTheFrontShowsTheChangesMadeWhileBehind) {
    start();
    key("F2");
    // The changes below are made while the growth tab is behind; it is read only after it comes to
    // the front.
    bringToFront<HeroesPage>();
    click("bbtnShop1");
    click("imgItemFace4");
    type("editExtraAgil", "7");
    bringToFront<GrowthPage>();
    // The row for the current level, which the changes have made.
    const std::vector<std::string> row = table().cells.at(CurrentHero.Level - 1);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.end()), mainWindowFigures());
}

// A user's road: the tavern button, then the portrait.
std::vector<std::string> MainWindowState(TForm1& form) {
    // Every control's name, caption, hint, visibility and picture, then the hero and tavern
    // numbers: two roads that end in equal vectors left the main window in the same state.
    std::vector<std::string> state;
    for (const Control& c : form.controls().all()) {
        state.push_back(c.name + "|" + form.caption(c.name) + "|" + c.hint + "|" +
                        (c.widget->isHidden() ? "hidden" : "shown") + "|" + c.picture);
    }
    state.push_back("hero " + std::to_string(CurrentHero.HeroSN) + " pub " +
                    std::to_string(CurrentPub));
    return state;
}

TEST_F(AnalysisPagesTest, DoubleClickOnAHeroSelectsItAsItsTavernAndPortraitClicksWould) {
    // filter(6, 0) leaves 12 rows, and row 4 must hold 英雄65, the hero the fifth portrait of tavern
    // 6 selects below.
    start(9);
    key("F2");
    bringToFront<HeroesPage>();
    HeroesPage& heroes = page<HeroesPage>();
    heroes.filter(6, 0);
    ASSERT_EQ(table().cells.size(), 12u);
    EXPECT_EQ(table().cells.at(4).at(1), "英雄65");
    heroes.selectHeroOfRow(4);
    const std::vector<std::string> byList = MainWindowState(driver->form1());
    EXPECT_EQ(CurrentHero.HeroSN, 65);

    // Resets the fixture part way through, so that the tavern-and-portrait road starts from the
    // same fresh world as the list road did.
    TearDown();
    SetUp();
    start(9);
    click("bbtnPub6");
    click("imgHeroFace5");
    EXPECT_EQ(MainWindowState(driver->form1()), byList);
}

TEST_F(AnalysisPagesTest, HeroListLeavesOutEmptyPlacesFiltersAndSorts) {
    // Entry 7 is removed and entry 8 made unavailable before start: neither may appear among the
    // 106 rows.
    heroes.erase(7);
    heroes[8]["Available"] = Variant::integer(0);
    start();
    key("F2");
    bringToFront<HeroesPage>();
    HeroesPage& list = page<HeroesPage>();
    ASSERT_EQ(table().cells.size(), 106u);
    for (const auto& row : table().cells) {
        EXPECT_NE(row.at(1), "英雄7");
        EXPECT_NE(row.at(1), "英雄8");
    }

    // The filter here must leave only rows whose attribute column reads 敏捷; the assert before the
    // loop keeps an empty result from passing.
    list.filter(0, 2);
    const TableContents agility = table();
    ASSERT_FALSE(agility.cells.empty());
    for (const auto& row : agility.cells) EXPECT_EQ(row.at(2), "敏捷");

    // Columns 0 to 2 are tavern, name and attribute.
    const int hp = 3;  // the first figure column
    list.view().sortByColumn(hp, Qt::DescendingOrder);
    const TableContents sorted = table();
    // Checks each adjacent pair: every figure is at least the one below it.
    for (std::size_t r = 1; r < sorted.cells.size(); ++r)
        EXPECT_GE(std::stoi(sorted.cells[r - 1][hp]), std::stoi(sorted.cells[r][hp]));
}

TEST_F(AnalysisPagesTest, UndefinedFiguresShowADashNeverANumberOrNan) {
    // One case per undefined figure: the hero number to edit, the hero-table columns to overwrite,
    // the extra armour to type, and the headers whose cells must all be a dash.
    struct Case {
        const char* what;
        int hero;
        std::map<std::string, Variant> row;
        const char* extraArmor;
        std::vector<std::string> dashed;  // column headers
    };
    const Case cases[] = {
        {"no attack time", 1, {{"BaseAttackTime", Variant::real(0.0)}}, "0", {"每秒伤害"}},
        {"no primary attribute",
         2,
         {{"HeroQuality", Variant::integer(0)}},
         "0",
         {"攻击", "每秒伤害"}},
        {"armour at the pole", 3, {}, "-40", {"有效生命"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets the fixture up anew and tears it down at its end, so its hero edits never
        // reach the next case.
        SetUp();
        for (const auto& [column, value] : c.row) heroes[c.hero][column] = value;
        start();
        click("bbtnPub1");
        click("imgHeroFace" + std::to_string(c.hero));
        type("editExtraArmr", c.extraArmor);
        key("F2");
        bringToFront<GrowthPage>();
        const TableContents growth = table();
        for (const auto& row : growth.cells) {
            // Column 0 is the level and is not checked.
            for (std::size_t column = 1; column < growth.header.size(); ++column) {
                const std::string& header = growth.header[column];
                const bool dashed =
                    std::find(c.dashed.begin(), c.dashed.end(), header) != c.dashed.end();
                // A cell is a dash exactly when its header is listed: a dash elsewhere fails just
                // as a number under a listed header does.
                EXPECT_EQ(row[column] == "—", dashed) << header << ": " << row[column];
                // Lower-cased, so "NaN", "nan" and "NAN" are all caught.
                EXPECT_EQ(QString::fromStdString(row[column]).toLower().indexOf("nan"), -1);
            }
        }
        TearDown();
    }
}

TEST_F(AnalysisPagesTest, CtrlCCopiesTheGrowthTableAsCsv) {
    start();
    key("F2");
    bringToFront<GrowthPage>();
    // Cleared first, so text left on the clipboard from before cannot pass the test.
    QGuiApplication::clipboard()->clear();
    key("Ctrl+C");
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // A header line and one line per level, 1 to 25; SkipEmptyParts drops a trailing empty line.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_TRUE(lines[0].startsWith("等级,生命,魔法,力量,"));
    const TableContents shown = table();
    for (int level = 1; level <= 25; ++level) {
        QStringList expected;
        for (const std::string& cell : shown.cells[level - 1])
            expected << QString::fromStdString(cell);
        // The shown current row carries the "▶ " mark and the copy does not, so the first cell is
        // rebuilt as the bare level for every row.
        expected[0] = QString::number(level);  // without the mark
        EXPECT_EQ(lines[level], expected.join(','));
    }
}

TEST_F(AnalysisPagesTest, ThePlotDrawsTheTickedFiguresAndSavesAsPngOrSaysWhyNot) {
    start();
    key("F2");
    bringToFront<GrowthPage>();
    GrowthPage& growth = page<GrowthPage>();
    // Unticking the two figures and ticking 力量 must leave exactly one series.
    growth.setPlotted("生命", false);
    growth.setPlotted("有效生命", false);
    growth.setPlotted("力量", true);
    const PlotContents plot = ReadWindowContents(window()).tabs.at(0).plots.at(0);
    ASSERT_EQ(plot.series.size(), 1u);
    EXPECT_EQ(plot.series[0].name, "力量");
    const TableContents shown = table();
    ASSERT_EQ(plot.series[0].points.size(), 25u);
    for (int level = 1; level <= 25; ++level) {
        const std::string strength = shown.cells[level - 1][3];  // "value+bonus"
        const std::size_t plus = strength.find('+');
        // A cell "20+3" gives 23; a cell without '+' is its value alone.
        const int total = std::stoi(strength.substr(0, plus)) +
                          (plus == std::string::npos ? 0 : std::stoi(strength.substr(plus + 1)));
        // Each point is (level, total strength), in level order.
        EXPECT_EQ(plot.series[0].points[level - 1], std::make_pair(double(level), double(total)));
    }

    TemporaryDirectory folder;
    const QString path = QString::fromStdString(folder.file("成长.png"));
    ASSERT_TRUE(growth.savePlot(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A saved file must begin with the PNG signature.
    EXPECT_TRUE(saved.read(8).startsWith("\x89PNG"));
    // Exactly one file in the folder: the save leaves no temporary or second file behind.
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(messages().empty());

    const QString nowhere = QString::fromStdString(folder.file("无此目录/成长.png"));
    // A path in a folder that does not exist: the save returns false and gives one message naming
    // the path, and no file appears.
    EXPECT_FALSE(growth.savePlot(nowhere));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].text.find("无此目录/成长.png"), std::string::npos);
    EXPECT_FALSE(QFile::exists(nowhere));
}

// The plot's axes and grid keep the colours of the chart's theme (light
// grey lines, not a default black pen) whatever their width.
TEST_F(AnalysisPagesTest, ThePlotsAxesWearTheThemesColours) {
    start();
    key("F2");
    bringToFront<GrowthPage>();
    // A fresh chart with a plain axis gives the theme's default pens to compare with. The chart
    // owns the axis once it is added.
    QChart themed;
    auto* plain = new QValueAxis;
    themed.addAxis(plain, Qt::AlignLeft);
    const auto* chart = page<GrowthPage>().findChild<QChartView*>()->chart();
    for (const QAbstractAxis* axis : chart->axes()) {
        SCOPED_TRACE(axis->alignment());
        // Only the colours' names are compared, so a pen of another width still passes.
        EXPECT_EQ(axis->gridLinePen().color().name(), plain->gridLinePen().color().name());
        EXPECT_EQ(axis->linePen().color().name(), plain->linePen().color().name());
    }
    EXPECT_EQ(chart->axes().size(), 2);
}

// A new build replaces the plotted points; the series keep the columns'
// order whatever the order of the ticks, and the value axis holds every
// point, whichever hero's figures it showed before.
TEST_F(AnalysisPagesTest, ThePlotFollowsTheBuildOnAnAxisHoldingEveryPoint) {
    start();
    key("F2");
    bringToFront<GrowthPage>();
    GrowthPage& growth = page<GrowthPage>();
    // 魔法 is ticked after 生命 and 有效生命 were already plotted, yet its series must come second, in
    // column order.
    growth.setPlotted("魔法", true);  // between 生命 and 有效生命
    const struct {
        const char* tavern;
        const char* portrait;
    } heroes[] = {{"bbtnPub3", "imgHeroFace2"}, {"bbtnPub1", "imgHeroFace7"}};
    for (const auto& hero : heroes) {
        SCOPED_TRACE(hero.portrait);
        click(hero.tavern);
        click(hero.portrait);
        const TableContents shown = table();
        const PlotContents plot = ReadWindowContents(window()).tabs.at(0).plots.at(0);
        // Each name with its growth-table column: 有效生命 is column 15, the last of the figures after
        // the level.
        const std::pair<const char*, std::size_t> plotted[] = {
            {"生命", 1}, {"魔法", 2}, {"有效生命", 15}};
        ASSERT_EQ(plot.series.size(), std::size(plotted));
        const auto* chart = page<GrowthPage>().findChild<QChartView*>()->chart();
        const auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).at(0));
        for (std::size_t s = 0; s < std::size(plotted); ++s) {
            const auto& [name, column] = plotted[s];
            EXPECT_EQ(plot.series[s].name, name);
            ASSERT_EQ(plot.series[s].points.size(), 25u);
            for (int level = 1; level <= 25; ++level) {
                const auto [x, y] = plot.series[s].points[level - 1];
                EXPECT_EQ(x, level);
                // The table shows EHP to one decimal.
                EXPECT_NEAR(y, std::stod(shown.cells[level - 1][column]), 0.05) << name;
                // The vertical axis must hold every point of the current hero, not keep the range
                // of the hero shown before.
                EXPECT_LE(values->min(), y);
                EXPECT_GE(values->max(), y);
            }
        }
    }
}

// Eighteen sortable columns, under short titles with the full names as
// tips, fit the window at its size on a screen with room, without a
// sideways scroll (narrower, the list scrolls); the
// column sorted by widens to keep its title whole beside the arrow, and
// every column widens to hold longer figures.
TEST_F(AnalysisPagesTest, TheHeroListFitsTheWindowAndASortedTitleStaysWhole) {
    start();
    key("F2");
    bringToFront<HeroesPage>();
    // Sized as the window prefers; processEvents lets the layout settle before widths are
    // measured.
    window().resize(AnalysisWindow::kPreferredSize);
    QTableView& view = page<HeroesPage>().view();
    QApplication::processEvents();
    QHeaderView& header = *view.horizontalHeader();
    EXPECT_LE(header.length(), view.viewport()->width());
    // A maximum of 0 means the list has no sideways scroll range at all.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);

    // Column 16: the three leading columns plus dps at index 13 among the figures.
    const int dps = 3 + 13;  // after tavern, name and attribute
    EXPECT_EQ(view.model()->headerData(dps, Qt::Horizontal).toString(), "秒伤");
    EXPECT_EQ(view.model()->headerData(dps, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "每秒伤害");
    // Unsorted, the short title sits in a section narrower than its header hint; once sorted, it
    // must widen to at least that hint.
    EXPECT_LT(header.sectionSize(dps), header.sectionSizeHint(dps));
    view.sortByColumn(dps, Qt::DescendingOrder);
    EXPECT_GE(header.sectionSize(dps), header.sectionSizeHint(dps));

    // Five-figure hit points and longer damage: every column widens to its
    // longest figure rather than cutting it short.
    type("editExtraStre", "900");
    type("editExtraAtak", "9000");
    QApplication::processEvents();
    for (int column = 0; column < header.count(); ++column)
        EXPECT_GE(header.sectionSize(column),
                  static_cast<QAbstractItemView&>(view).sizeHintForColumn(column))
            << column;
    EXPECT_GE(header.sectionSize(dps), header.sectionSizeHint(dps));
}

// Seconds beside thousands of hit points: the small figure gets the second
// axis (named after it) and fills it, instead of lying flat at zero; the
// axis goes again with the last figure on it.
TEST_F(AnalysisPagesTest, AFigureFarSmallerThanTheOthersGetsASecondAxis) {
    start();
    key("F2");
    bringToFront<GrowthPage>();
    GrowthPage& growth = page<GrowthPage>();
    const QChart* chart = page<GrowthPage>().findChild<QChartView*>()->chart();
    // One vertical axis to start with, so the second one below is the one the small figure adds.
    ASSERT_EQ(chart->axes(Qt::Vertical).size(), 1);

    growth.setPlotted("攻击间隔", true);
    ASSERT_EQ(chart->axes(Qt::Vertical).size(), 2);
    // at(1) is the second vertical axis, the one the small figure added.
    const auto* right = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical, nullptr).at(1));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->alignment(), Qt::AlignRight);
    EXPECT_EQ(right->titleText(), "攻击间隔");
    for (QAbstractSeries* series : chart->series()) {
        const bool interval = series->name() == "攻击间隔";
        // Only the 攻击间隔 series is attached to the right-hand axis.
        EXPECT_EQ(series->attachedAxes().contains(right), interval) << series->name().toStdString();
        if (!interval) continue;
        // Starting far out of range, so the first point replaces both bounds.
        double low = 1e9, high = -1e9;
        for (const QPointF& p : qobject_cast<const QXYSeries*>(series)->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
        EXPECT_LE(right->min(), low);
        EXPECT_GE(right->max(), high);
        // The series must span more than a tenth of its axis: with an axis from 0 to 2 it must
        // spread over more than 0.2.
        EXPECT_GT(high - low, (right->max() - right->min()) / 10) << "it fills its axis";
    }
    growth.setPlotted("攻击间隔", false);
    // Unticking the last figure on the second axis removes that axis again.
    EXPECT_EQ(chart->axes(Qt::Vertical).size(), 1);
}

TEST_F(AnalysisPagesTest, TheGrowthTableAndPlotFollowTheCurrentLevel) {
    start();
    key("F2");
    bringToFront<GrowthPage>();
    // At its minimum height the window cannot show all 25 rows, so the table must scroll to keep
    // the current level in view.
    window().resize(window().width(), window().minimumHeight());
    auto* view = page<GrowthPage>().findChild<QTableView*>();
    clickTimes("bbtnHeroLvl2", 24);  // to 25
    QApplication::processEvents();
    const QRect row = view->visualRect(view->model()->index(CurrentHero.Level - 1, 0));
    // The current level's whole row, not just part of it, must lie within the viewport.
    EXPECT_TRUE(view->viewport()->rect().contains(row)) << "level " << CurrentHero.Level;

    // The plot marks the level too: at the right end for the last level, at
    // the left for the first.
    const QRectF area = page<GrowthPage>().findChild<QChartView*>()->chart()->plotArea();
    // At level 25 the marker stands on the plot area's right edge; after 24 steps down, at level
    // 1, it stands on the left edge and starts at the top.
    EXPECT_DOUBLE_EQ(page<GrowthPage>().levelMarker().x1(), area.right());
    clickTimes("bbtnHeroLvl1", 24);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(page<GrowthPage>().levelMarker().x1(), area.left());
    EXPECT_DOUBLE_EQ(page<GrowthPage>().levelMarker().y1(), area.top());
}

// A first click on a figure's title puts the best first: the largest, or
// for the attack interval the shortest.
TEST_F(AnalysisPagesTest, AFirstClickOnAFiguresTitleSortsBestFirst) {
    start();
    key("F2");
    bringToFront<HeroesPage>();
    QTableView& view = page<HeroesPage>().view();
    QHeaderView& header = *view.horizontalHeader();
    const struct {
        const char* title;
        bool smallestFirst;
    } cases[] = {{"秒伤", false}, {"生命", false}, {"攻击间隔", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A title is matched by its tooltip or by its header text, since some headers show a short
        // title with the full name as the tip.
        int column = 0;
        while (column < header.count() &&
               view.model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString() !=
                   QString::fromUtf8(c.title) &&
               view.model()->headerData(column, Qt::Horizontal).toString() !=
                   QString::fromUtf8(c.title))
            ++column;
        ASSERT_LT(column, header.count());
        // Scrolls the column into view, so the click below lands on its section.
        view.scrollTo(view.model()->index(0, column));
        QApplication::processEvents();
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 4, header.height() / 2));
        ASSERT_EQ(header.sortIndicatorSection(), column);
        std::vector<double> figures;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            figures.push_back(view.model()->index(row, column).data(Qt::UserRole).toDouble());
        ASSERT_GT(figures.size(), 1u);
        // The first click must put the shortest 攻击间隔 first and the largest of any other figure
        // first.
        if (c.smallestFirst)
            EXPECT_TRUE(std::is_sorted(figures.begin(), figures.end()));
        else
            EXPECT_TRUE(std::is_sorted(figures.rbegin(), figures.rend()));
    }
}

// The rows directly under the row reached by `path` (labels from the top),
// as a tree reads row by row: a row's depth is its indent.
std::vector<std::string> RowsUnder(const TableContents& tree, const std::vector<std::string>& path) {
    // A row's depth is how many leading full-width spaces its label has.
    static const std::string indent = "　";
    const auto depthOf = [](const std::string& text) {
        std::size_t depth = 0;
        while (text.compare(depth * indent.size(), indent.size(), indent) == 0) ++depth;
        return depth;
    };
    std::vector<std::string> rows;
    // A row shallower than the matched depth leaves the branch, so matched drops back to that
    // row's depth.
    std::size_t matched = 0;  // how much of the path the rows above lead through
    for (const std::vector<std::string>& row : tree.cells) {
        const std::size_t depth = depthOf(row[0]);
        const std::string label = row[0].substr(depth * indent.size());
        if (depth < matched) matched = depth;
        if (matched == path.size() && depth == path.size())
            rows.push_back(label);
        else if (depth == matched && matched < path.size() && label == path[matched])
            ++matched;
    }
    return rows;
}

// 明细 as a player reads it: a group per figure with its final value, the
// figures read first, under each its steps and its terms, under each term the
// items behind it by their shop names, nothing that adds nothing unless
// asked for.
TEST_F(AnalysisPagesTest, TheBreakdownNestsFigureTermAndTheItemsBehindIt) {
    start();
    click("bbtnShop1");
    click("imgItemFace1");
    const std::string hp = caption("stxtHPX");
    const std::vector<ShopItem> shop = ShopItems();
    // The bought good's shop name is found from the first inventory slot; each item term names it
    // in full-width brackets.
    const ShopItem* bought = FindShopItem(shop, Inventory[0]);
    ASSERT_NE(bought, nullptr);
    const std::string byName = "（" + bought->name + "）";
    key("F2");
    bringToFront<BreakdownPage>();
    const TableContents tree = table();
    ASSERT_FALSE(tree.cells.empty());
    // The snapshot is taken with show-all off, the state the breakdown opens in.
    EXPECT_EQ(tree.cells[0][0], "有效生命");  // the last figure calculated comes first
    for (const std::vector<std::string>& row : tree.cells) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(row[0].find("0 + 0（"), std::string::npos) << "an item that adds nothing";
        EXPECT_EQ(row[0].find("存为单精度"), std::string::npos) << "a rounding that shows nothing";
        if (row[0] == "生命") {
            // The 生命 group's second cell holds its final value, which must equal the main window's
            // caption.
            EXPECT_EQ(row[1], hp);
        }
    }

    // The bought good adds 1 strength and 1 hit point and nothing else.
    const std::string strength = "物品力量 = 0 + 1" + byName + " = 1";
    // The expected text of the single item term, for strength and for hit points.
    const std::string hitPoints = "物品生命 = 0 + 1" + byName + " = 1";
    const struct {
        const char* name;
        bool all;
        std::vector<std::string> path;
        std::vector<std::string> rows;
    } cases[] = {
        {"a figure: its step, then its terms", false, {"生命"},
         {"生命 = (22 + 1 − 22) × 19 + 0 + 1 = 20", "力量", "附加力量", "物品生命"}},
        {"a term fed by an item total: the items behind it", false, {"生命", "附加力量"},
         {strength}},
        {"a term that is an item total: its items", false, {"生命", "物品生命"}, {hitPoints}},
        {"a term from the level alone: no items", false, {"生命", "力量"}, {}},
        {"items behind a term through the figures between", false, {"有效生命", "生命"},
         {strength, hitPoints}},
        {"item totals that feed a figure stand only under its terms", false, {},
         {"有效生命", "每秒伤害", "每秒攻击次数", "平均每击伤害", "伤害减少", "总护甲", "移动速度",
          "魔法回复", "生命回复", "攻击间隔", "攻击速度", "附加攻击", "最大攻击", "最小攻击",
          "基础护甲", "魔法", "生命", "智力", "等级智力", "敏捷", "等级敏捷", "附加力量", "力量",
          "等级力量", "物品总价"}},
        {"显示全部: a term of 0 and the item that adds nothing to it", true, {"总护甲", "物品敏捷"},
         {"物品敏捷 = 0 + 0" + byName + " = 0"}},
    };
    BreakdownPage& breakdown = page<BreakdownPage>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets show-all itself, so a case never depends on the one before it.
        breakdown.setShowAll(c.all);
        EXPECT_EQ(RowsUnder(table(), c.path), c.rows);
    }
    breakdown.setShowAll(true);
    // With show-all on, the tree holds more rows than the default snapshot taken above.
    EXPECT_GT(table().cells.size(), tree.cells.size());
}

}  // namespace
