// The 配装优化 tab beside the real main window: it finds what vexlo-cli
// optimize finds, its search can be cancelled, by the user or by a change of
// the hero, and 采用 is the user's own clicks, taken back by one undo.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include "model/BuildChanges.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GameLimits.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/ui/HandlerWorld.h"
#include "tests/ui/WindowRecord.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/OptimizerPage.h"
#include "ui/analysis/OptimizerTradeOffs.h"
#include "ui/analysis/WindowContents.h"
#include "ui/platform/DisplayText.h"

namespace {

using GameLimits::kPlaces;
using Record = std::map<std::string, std::string>;

// Longest wait for one search, in milliseconds. awaitSearch fails once this passes with the page
// still busy.
constexpr int kSearchMs = 60'000;

class OptimizerPageTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        // Beside the plain strength items (sn strength for 10 × sn gold): a
        // cheap blow, speed, armour with life, and a heavy blow that costs
        // strength.
        items[2]["ItemAttackAddA"] = Variant::integer(9);
        items[5]["ItemAgilityAdd"] = Variant::integer(6);
        items[5]["ItemAttackSpeedAdd"] = Variant::integer(15);
        items[7]["ItemArmorAdd"] = Variant::real(2.5);
        items[7]["ItemHPAdd"] = Variant::integer(60);
        items[9]["ItemStrengthAdd"] = Variant::integer(-3);
        items[9]["ItemAttackAddA"] = Variant::integer(25);
    }

    // Opens the analysis window on every call and puts the optimizer tab in front, so each caller
    // acts on the visible tab. A window without an OptimizerPage throws logic_error.
    OptimizerPage& page() {
        driver->analysis().open();
        AnalysisWindow& window = *driver->analysis().window();
        for (AnalysisPage* p : window.pages()) {
            if (auto* found = dynamic_cast<OptimizerPage*>(p)) {
                window.tabs().setCurrentWidget(found);
                return *found;
            }
        }
        throw std::logic_error("no optimizer tab");
    }

    void awaitSearch() {
        // qWaitFor processes events while it polls, which lets the search's end reach the page.
        // busy is read through page() on each poll.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page().busy(); }, kSearchMs));
    }

    void buy(std::int32_t sn) {
        // Serial numbers run through the shops in order. With 12 places a shop, sn 26 gives shop
        // 25 / 12 + 1 = 3 and place 25 % 12 + 1 = 2.
        click("bbtnShop" + std::to_string((sn - 1) / kPlaces + 1));
        click("imgItemFace" + std::to_string((sn - 1) % kPlaces + 1));
    }

    // A record of the main window's shown state. RecordDifferences reports any change between two
    // records as text, with "" meaning none.
    Record window() { return RecordWindow(driver->form1()); }
    QUndoStack& undoStack() { return driver->buildTools().history().stack(); }
};

// Comma-joined serials for the command's list options: {3, 7} becomes "3,7".
QString listOf(const std::vector<std::int32_t>& sns) {
    QStringList texts;
    for (std::int32_t sn : sns) texts << QString::number(sn);
    return texts.join(',');
}

// One search set up twice, once on the tab and once as command options, and the two must agree on
// the answer.
struct SameAsCommandCase {
    const char* name;
    const char* goal;
    int budget;
    std::vector<int> keptSlots;  // of the build before the search
    std::vector<std::int32_t> excluded;
    int freeSlots;  // 0: all
};

TEST_F(OptimizerPageTest, FindsWhatTheCommandFinds) {
    const SameAsCommandCase cases[] = {
        {"a single figure", "dps", 600, {}, {}, 0},
        {"a weighted sum with a kept item, an excluded one and fewer slots",
         "ehp=1,dps=4",
         900,
         {1},
         {9},
         3},
        {"smaller is better", "attackinterval", 250, {}, {5}, 0},
    };
    // Seed 1, six level-ups, an extra attack of 7 and items 3 and 7 bought: the build both sides
    // start from.
    start(1);
    clickTimes("bbtnHeroLvl2", 6);
    type("editExtraAtak", "7");
    buy(3);
    buy(7);
    // Taken once, before any search, so the hero, level, extras and kept items given to the
    // command are the ones the tab saw.
    const Build build = CurrentBuild();
    QStringList extraTexts;
    for (std::int32_t extra : build.extras) extraTexts << QString::number(extra);
    const QString extras = extraTexts.join(',');
    // The tab keeps its settings between cases, so every setting is given again each time.
    for (const SameAsCommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        OptimizerPage& tab = page();
        tab.chooseGoal(c.goal);
        tab.setBudget(c.budget);
        tab.setFreeSlots(c.freeSlots);
        std::vector<std::int32_t> kept;
        // Each slot is set, not only the kept ones, which clears a keep left by the previous case.
        // kept collects the serials held in the kept slots for --keep.
        for (int slot = 0; slot < GameLimits::kInventorySlots; ++slot) {
            const bool keep = std::ranges::find(c.keptSlots, slot) != c.keptSlots.end();
            tab.keepSlot(slot, keep);
            if (keep) kept.push_back(build.slots[static_cast<std::size_t>(slot)]);
        }
        // Likewise every shop item gets its exclusion set, on or off.
        for (const ShopItem& item : ShopItems())
            tab.excludeItem(item.sn, std::ranges::find(c.excluded, item.sn) != c.excluded.end());
        tab.start();
        awaitSearch();
        // The status is printed when the search ended without a result.
        ASSERT_TRUE(tab.result().has_value()) << ToStd(tab.status());

        QStringList args = {"optimize",
                            "--data",
                            QString::fromStdString(tree.directory() + "/Data"),
                            "--hero",
                            QString::number(build.heroSN),
                            "--level",
                            QString::number(build.level),
                            "--extra",
                            extras,
                            "--budget",
                            QString::number(c.budget),
                            "--goal",
                            c.goal,
                            "--json"};
        // Options are left out at their defaults: no kept item, no exclusion, and 0 free slots
        // meaning all.
        if (!kept.empty()) args << "--keep" << listOf(kept);
        if (!c.excluded.empty()) args << "--exclude" << listOf(c.excluded);
        if (c.freeSlots > 0) args << "--slots" << QString::number(c.freeSlots);
        const CliRun run = RunVexloCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QJsonObject command = JsonObjectOf(run);

        const OptimizerResult& found = *tab.result();
        std::vector<int> inventory(found.inventory.begin(), found.inventory.end());
        std::vector<int> expected;
        // The command's inventory is a JSON array of serials, read in slot order to match the
        // page's.
        for (const QJsonValue sn : command["inventory"].toArray()) expected.push_back(sn.toInt());
        EXPECT_EQ(inventory, expected);
        EXPECT_EQ(found.price, command["price"].toInt());
        ASSERT_TRUE(found.value.has_value());
        // value is optional on the page and is compared within EXPECT_DOUBLE_EQ's four-ULP
        // tolerance.
        EXPECT_DOUBLE_EQ(static_cast<double>(*found.value), command["value"].toDouble());
        EXPECT_TRUE(found.proven);
        EXPECT_EQ(command["proven"].toBool(), true);
        // JSON numbers arrive as doubles, so the count is compared as one.
        EXPECT_EQ(static_cast<double>(found.evaluations), command["evaluations"].toDouble());
        // 完成：已证明最优 is the status of a finished search proven best.
        EXPECT_EQ(ToStd(tab.status()), "完成：已证明最优");
    }
}

TEST_F(OptimizerPageTest, TheUsersCancelEndsTheSearch) {
    start(1);
    OptimizerPage& tab = page();
    // cancel comes straight after start, while busy() is still true as checked. The page must then
    // report 已取消 and still accept a new start.
    tab.setBudget(5000);
    tab.start();
    EXPECT_TRUE(tab.busy());
    tab.cancel();
    awaitSearch();
    EXPECT_TRUE(tab.status().startsWith(QString::fromUtf8("已取消"))) << ToStd(tab.status());
    // The page is free for the next search, which runs to its end.
    tab.start();
    awaitSearch();
    EXPECT_EQ(ToStd(tab.status()), "完成：已证明最优");
    EXPECT_TRUE(tab.result()->proven);
}

TEST_F(OptimizerPageTest, AnotherHeroCancelsTheSearchAndOutdatesTheResult) {
    start(1);
    // The search runs for the hero shown after tavern 2 is chosen. Firing imgHeroFace5's click
    // handler picks another hero while it runs.
    click("bbtnPub2");
    OptimizerPage& tab = page();
    tab.setBudget(5000);
    tab.start();
    // The click's handler alone, before the search can end: a driver's step
    // would wait for the search.
    driver->form1().controls().fire(control("imgHeroFace5"), ControlEvent::Click);
    // The change of hero ends the search with no result and a status naming the cause.
    awaitSearch();
    EXPECT_EQ(ToStd(tab.status()), "已取消：主窗口的英雄、等级或额外加成已改变");
    EXPECT_FALSE(tab.result().has_value());
    EXPECT_FALSE(tab.canApply());

    tab.start();
    awaitSearch();
    ASSERT_TRUE(tab.canApply());
    // A level-up makes the found result stale without dropping it: going back to the level it was
    // found for makes it applicable again.
    click("bbtnHeroLvl2");
    EXPECT_FALSE(tab.canApply());  // found for the level before
    click("bbtnHeroLvl1");
    EXPECT_TRUE(tab.canApply());
}

TEST_F(OptimizerPageTest, ApplyingIsClickingTheItemsInAndOneUndoTakesItBack) {
    start(1);
    buy(7);
    buy(3);
    // The window and the undo count before the search, used to check that apply adds one step and
    // that undo restores this state.
    const Record before = window();
    const int stepsBefore = undoStack().count();

    OptimizerPage& tab = page();
    tab.chooseGoal("dps");
    tab.setBudget(700);
    tab.start();
    awaitSearch();
    ASSERT_TRUE(tab.canApply()) << ToStd(tab.status());
    // Copied before apply, so the expected inventory does not depend on what the page keeps
    // afterwards.
    const InventorySlots result = tab.result()->inventory;
    tab.apply();
    const Record applied = window();
    EXPECT_EQ(Inventory, result);
    EXPECT_EQ(undoStack().count(), stepsBefore + 1);
    EXPECT_EQ(ToStd(undoStack().text(stepsBefore)), "采用优化结果");
    EXPECT_FALSE(tab.canApply());  // the main window shows it now

    // One undo must restore every recorded part of the window, not only the inventory.
    driver->buildTools().undo();
    EXPECT_EQ(RecordDifferences(before, window()), "");

    // By hand: the slots that differ sold, then the result bought in order.
    restart(1);
    // The same purchases in the same order, so the inventory starts as it did before apply.
    buy(7);
    buy(3);
    const InventorySlots held = Inventory;
    // Clicking imgItemN sells slot N. Only slots holding an item other than the result's are sold;
    // the emptied slots are then filled in slot order.
    for (std::size_t slot = 0; slot < held.size(); ++slot)
        if (held[slot] != 0 && held[slot] != result[slot])
            click("imgItem" + std::to_string(slot + 1));
    for (std::size_t slot = 0; slot < result.size(); ++slot)
        if (Inventory[slot] == 0 && result[slot] != 0) buy(result[slot]);
    // Matching applied shows that apply leaves the window exactly as these clicks do.
    EXPECT_EQ(RecordDifferences(applied, window()), "");
}

// Each further answer as the command gives it; a picked entry is the
// result shown beside the current build, and 采用 applies it.
TEST_F(OptimizerPageTest, FurtherAnswersAreTheCommandsAndAPickedOneApplies) {
    start(1);
    clickTimes("bbtnHeroLvl2", 4);
    const Build build = CurrentBuild();
    // Options naming the data, hero and level, appended after each mode's own command line.
    const QStringList hero = {"--data", QString::fromStdString(tree.directory() + "/Data"),
                              "--hero", QString::number(build.heroSN), "--level",
                              QString::number(build.level), "--json"};
    // Pulls each entry's inventory from the command's list, keeping the list's order.
    const auto inventories = [](const QJsonArray& list) {
        std::vector<std::vector<int>> all;
        for (const QJsonValue& entry : list) {
            all.emplace_back();
            for (const QJsonValue sn : entry.toObject()["inventory"].toArray())
                all.back().push_back(sn.toInt());
        }
        return all;
    };
    const auto shown = [](OptimizerPage& tab) {
        std::vector<std::vector<int>> all;
        // The tab's entries in display order, to compare with the command's list.
        for (const RankedInventory& entry : tab.tradeOffs().entries())
            all.emplace_back(entry.inventory.begin(), entry.inventory.end());
        return all;
    };
    const struct {
        const char* name;
        SearchKind::Mode mode;
        QStringList command;
        const char* listKey;
    } cases[] = {
        {"the best few within limits", SearchKind::Mode::Best,
         {"optimize", "--goal", "dps", "--budget", "900", "--min", "hp=300", "--top", "4"},
         "ranked"},
        {"the frontier", SearchKind::Mode::Frontier,
         {"frontier", "--budget", "900", "--x", "dps", "--y", "ehp"}, "points"},
        {"the plan", SearchKind::Mode::Plan,
         {"plan", "--goal", "dps", "--checkpoints", "200,500,900"}, "steps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptimizerPage& tab = page();
        tab.chooseGoal("dps");
        tab.setBudget(900);
        tab.tradeOffs().chooseMode(c.mode);
        // Every mode gets every setting, and each command line shows which ones its mode uses.
        // Only Best gets a lower limit, matching --min hp=300 in its command.
        tab.tradeOffs().setLimits(c.mode == SearchKind::Mode::Best ? "hp=300" : "", "");
        tab.tradeOffs().setCount(4);
        tab.tradeOffs().chooseAxes(Figure::kDps, Figure::kEhp);
        tab.tradeOffs().setAmounts("200,500,900");
        tab.start();
        awaitSearch();
        const CliRun run = RunVexloCli(c.command + hero);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::vector<int>> expected =
            inventories(JsonObjectOf(run)[c.listKey].toArray());
        // At least two entries are needed, so that entry 1, the second, can be picked.
        ASSERT_GE(expected.size(), 2u);
        EXPECT_EQ(shown(tab), expected);

        tab.tradeOffs().pickEntry(1);
        ASSERT_TRUE(tab.canApply());
        // Applying the picked entry sets the inventory to it; undo then puts back the build for
        // the next case.
        tab.apply();
        EXPECT_EQ(std::vector<int>(Inventory.begin(), Inventory.end()), expected[1]);
        driver->buildTools().undo();
    }
}

struct RefusalCase {
    const char* name;
    const char* goal;
    int budget;
    bool keepFirstSlot;
    std::int32_t excluded;  // 0: none
    int freeSlots;          // 0: all
    const char* status;     // %1: the name of item 7
    // atLeast and atMost go to setLimits as typed; empty means no limit.
    const char* atLeast = "";
    const char* atMost = "";
};

// What the optimizer will not search, said in the window's words, with the
// item's name as the shop shows it.
// The weighted goal in the player's words: the figures' Chinese names (and
// full-width commas) mean what the optimizer's names mean; a wrong entry is
// marked as it is typed, before 开始, with its reason.
TEST_F(OptimizerPageTest, AWeightedGoalTakesChineseNamesAndAWrongOneIsMarkedAtOnce) {
    // The same search is run with English and with Chinese figure names and a full-width comma,
    // and both must give the same inventory and value.
    start(1);
    OptimizerPage& tab = page();
    tab.setBudget(600);
    std::vector<std::optional<OptimizerResult>> results;
    for (const char* goal : {"dps=1,ehp=0.05", "每秒伤害=1，有效生命 = 0.05"}) {
        SCOPED_TRACE(goal);
        tab.chooseGoal(goal);
        // No error mark may appear once the goal is chosen, before start.
        EXPECT_FALSE(tab.status().startsWith("目标无法识别")) << ToStd(tab.status());
        tab.start();
        awaitSearch();
        ASSERT_TRUE(tab.result().has_value()) << ToStd(tab.status());
        results.push_back(tab.result());
    }
    EXPECT_EQ(results[0]->inventory, results[1]->inventory);
    EXPECT_EQ(results[0]->value, results[1]->value);

    const struct {
        const char* goal;
        const char* status;
    } wrong[] = {
        {"每秒伤害=很多", "目标无法识别：dps 的权重应是数字，而不是“很多”"},
        {"速度=1", "目标无法识别：没有叫“速度”的目标"},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.goal);
        tab.chooseGoal(c.goal);  // typed, not started
        EXPECT_EQ(ToStd(tab.status()), c.status);
    }
    // A goal that parses clears the mark left by the wrong one.
    tab.chooseGoal("生命=1");
    EXPECT_FALSE(tab.status().startsWith("目标无法识别")) << "the mark goes with the fault";
}

// A result found for one goal is no answer to another: once the goal
// changes it says so and 采用 is off until the next search.
TEST_F(OptimizerPageTest, AResultGoesOutOfDateWhenTheGoalChanges) {
    start(1);
    OptimizerPage& tab = page();
    // A finished search for dps can be applied; switching the goal to ehp must turn 采用 off before
    // any new search.
    tab.chooseGoal("dps");
    tab.setBudget(600);
    tab.start();
    awaitSearch();
    ASSERT_TRUE(tab.canApply());
    tab.chooseGoal("ehp");
    EXPECT_FALSE(tab.canApply());
    std::string state;
    // Finds the state cell: column 1 of the first row of the table headed 项目 on the front tab.
    for (const TabContents& t : ReadWindowContents(*driver->analysis().window()).tabs)
        for (const TableContents& table : t.tables)
            if (t.inFront && !table.header.empty() && table.header[0] == "项目")
                state = table.cells.at(0).at(1);
    EXPECT_EQ(state, "结果已过期：目标已改变，请按“开始”重新搜索");
    // A new search for the changed goal makes the result applicable again.
    tab.start();
    awaitSearch();
    EXPECT_TRUE(tab.canApply());
}

// Item 7 is bought into slot 0, so keepFirstSlot keeps it. At 10 × sn gold it costs 70, which is
// over the budget of 50. One kept slot plus 6 free ones makes 7, beyond six.
TEST_F(OptimizerPageTest, ARefusalIsToldInChinese) {
    const RefusalCase cases[] = {
        {"kept and excluded", "dps", 500, true, 7, 0, "无法优化：“%1”既要保留又被排除"},
        {"kept over the budget", "dps", 50, true, 0, 0,
         "无法优化：保留的物品共 70 金，超过预算 50 金"},
        {"kept and free slots beyond six", "dps", 500, true, 0, 6,
         "无法优化：保留的物品与空余格数合计超过六格"},
        {"unknown goal", "speed", 500, false, 0, 0, "目标无法识别：没有叫“speed”的目标"},
        {"weight not a number", "dps=lots", 500, false, 0, 0,
         "目标无法识别：dps 的权重应是数字，而不是“lots”"},
        {"goal named twice", "hp=1,hp=2", 500, false, 0, 0, "目标无法识别：目标 hp 写了两次"},
        {"unknown limit", "dps", 500, false, 0, 0, "限制无法识别：没有叫“speed”的目标", "speed=3"},
        {"limit not a number", "dps", 500, false, 0, 0,
         "限制无法识别：hp 的限制值应是数字，而不是“lots”", "", "hp=lots"},
        {"min above max", "dps", 500, false, 0, 0, "无法优化：同一项的下限高于上限", "hp=600",
         "hp=500"},
    };
    start(1);
    buy(7);
    const std::vector<ShopItem> items = ShopItems();
    // The name as the shop shows it replaces %1 in each expected status.
    const QString itemName = ToQString(FindShopItem(items, 7)->name);
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        OptimizerPage& tab = page();
        tab.chooseGoal(c.goal);
        tab.setBudget(c.budget);
        tab.setFreeSlots(c.freeSlots);
        tab.keepSlot(0, c.keepFirstSlot);
        // Set in every case, so the exclusion from the first case does not carry over.
        tab.excludeItem(7, c.excluded == 7);
        tab.tradeOffs().setLimits(QString::fromUtf8(c.atLeast), QString::fromUtf8(c.atMost));
        tab.start();
        awaitSearch();
        EXPECT_EQ(tab.status(), QString::fromUtf8(c.status).replace("%1", itemName));
        // A refused search leaves no result.
        EXPECT_FALSE(tab.result().has_value());
    }
}

// The sample data through vexlo-cli ui: Ctrl+Return on the tab starts the
// search, the step waits for it, and the dump shows the command's answer.
TEST(OptimizerTabThroughCli, TheDumpShowsWhatTheCommandFinds) {
    // Builds sample data into a temporary directory and runs the UI through the command with seed
    // 3 and a dump. The dump's optimizer tab is then compared with optimize run on the same hero
    // and level.
    TemporaryDirectory app;
    const QString dir = QString::fromStdString(app.path());
    const CliRun built = RunVexloCli({"build-data", "--out", dir + "/Data"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    const QString dumpPath = dir + "/dump.json";
    // Opens shop 2 and buys two items. After F2, three Ctrl+Tab presses bring 配装优化 to the front,
    // as checked below, and Ctrl+Return starts the search, which the step waits for.
    const CliRun ui =
        RunVexloCli({"ui", "--app-dir", dir, "--seed", "3", "--dump", dumpPath, "click:bbtnShop2",
                     "click:imgItemFace3", "click:imgItemFace5", "key:F2", "key:Ctrl+Tab",
                     "key:Ctrl+Tab", "key:Ctrl+Tab", "key:Ctrl+Return"});
    ASSERT_EQ(ui.exitCode, 0) << ui.err;
    QFile dumpFile(dumpPath);
    ASSERT_TRUE(dumpFile.open(QIODevice::ReadOnly));
    const QJsonObject dump = QJsonDocument::fromJson(dumpFile.readAll()).object();
    QJsonObject tab;
    // Takes the tab in front of the first companion window.
    for (const QJsonValue t : dump["companionWindows"][0]["tabs"].toArray())
        if (t["inFront"].toBool()) tab = t.toObject();
    ASSERT_EQ(tab["title"].toString(), QString::fromUtf8("配装优化"));
    // The budget is the price of the two items carried.
    QString budget;
    // The budget is read as displayed and passed to --budget unchanged.
    for (const QJsonValue field : tab["fields"].toArray())
        if (field["label"].toString() == QString::fromUtf8("预算（金）："))
            budget = field["value"].toString();
    ASSERT_FALSE(budget.isEmpty());
    std::map<std::string, std::string> summary;
    for (const QJsonValue table : tab["tables"].toArray()) {
        // The summary table is the one whose second header is 值; each of its rows maps a label to
        // a value.
        if (table["header"][1].toString() != QString::fromUtf8("值")) continue;
        for (const QJsonValue row : table["cells"].toArray())
            summary[ToStd(row[0].toString())] = ToStd(row[1].toString());
    }

    const QJsonObject hero = dump["CurrentHero"].toObject();
    const CliRun run = RunVexloCli({"optimize", "--data", dir + "/Data", "--hero",
                                    QString::number(hero["HeroSN"].toInt()), "--level",
                                    QString::number(hero["Level"].toInt()), "--budget", budget,
                                    "--goal", "dps", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject command = JsonObjectOf(run);
    EXPECT_EQ(summary["状态"], "完成：已证明最优");
    EXPECT_EQ(summary["总价"], std::to_string(command["price"].toInt()));
    // The page shows the value with two decimals, so the command's value is formatted the same
    // way.
    EXPECT_EQ(summary["目标值"], ToStd(QString::number(command["value"].toDouble(), 'f', 2)));
    // evaluations arrives as a JSON double and is cast to int64, so it prints without a fraction.
    EXPECT_EQ(summary["模型计算次数"],
              std::to_string(static_cast<std::int64_t>(command["evaluations"].toDouble())));
}

}  // namespace
