/*
 * Runs the vexlo-cli command line against one database built from the sample data, and checks the
 * optimize, stats, frontier, curve and plan commands by the JSON or CSV they print and by their
 * exit codes. The suite fixture writes the database once into a temporary directory, and every
 * test passes its Data directory through data(). Most checks compare one command's output with
 * another's. The optimized inventory is fed back to stats, a limited run is set against an
 * unlimited one, and a plan with --total is set against the same plan served in turn. A table of
 * bad options pins the single stderr line each one must produce.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <filesystem>

#include "data/Settings.h"
#include "data/store/DatabaseWriter.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/sampledata/SampleSource.h"

namespace {

// The shipped data set's database, without its pictures.
class OptimizeCli : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so every test reads the same database.
    // WriteDatabase is given a file path, so its app/Data parent is created first. The file is
    // written with the password CurrentSettings holds.
    static void SetUpTestSuite() {
        work = new TemporaryDirectory;
        const std::string database = work->file("app/Data/hsdata.mdb");
        std::filesystem::create_directories(std::filesystem::path(database).parent_path());
        // Only the hero and item tables' content goes into the database.
        const SampleSource source = ReadSampleSource(VEXLO_SAMPLE_DATA_DIR);
        WriteDatabase(database, CurrentSettings().databasePassword,
                      {source.heroes.content(), source.items.content()});
    }
    // work is a static pointer so that one directory outlives each test's fixture object. It is
    // released here, once, after the last test.
    static void TearDownTestSuite() { delete work; }

    // --data takes the directory holding hsdata.mdb, not the file itself.
    static QString data() { return QString::fromStdString(work->file("app/Data")); }

    static TemporaryDirectory* work;
};

// Stays null until SetUpTestSuite runs, so data() may only be called from inside a test.
TemporaryDirectory* OptimizeCli::work = nullptr;

// Optimizes hero 74 at level 25 for dps within 6000 gold. It then asks stats about the chosen
// items and requires the same hero and item figures and the same price.
TEST_F(OptimizeCli, ProvenBestItemsAreWhatStatsComputes) {
    const CliRun run = RunVexloCli({"optimize", "--hero", "74", "--level", "25", "--budget", "6000",
                                    "--goal", "dps", "--data", data(), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject result = JsonObjectOf(run);
    EXPECT_TRUE(result["proven"].toBool());
    // A positive count shows the search evaluated at least one inventory before calling the result
    // proven.
    EXPECT_GT(result["evaluations"].toInteger(), 0);
    EXPECT_LE(result["price"].toInteger(), 6000);
    EXPECT_GT(result["value"].toDouble(), 0);

    // Six entries, ascending, the empty slots last.
    const QJsonArray inventory = result["inventory"].toArray();
    // The inventory always has six slots, and 0 marks an empty one.
    ASSERT_EQ(inventory.size(), 6);
    QStringList items;
    // Each entry goes into the list for stats while the order is checked. A nonzero entry after
    // the first must follow a nonzero entry no larger than itself. For example, [3,8,0,0,0,0]
    // passes, because the zeros are skipped, and [0,3,0,0,0,0] fails at i=1. Equal neighbours such
    // as [3,3,…] are allowed by the check.
    for (int i = 0; i < inventory.size(); ++i) {
        items << QString::number(inventory[i].toInt());
        if (i > 0 && inventory[i].toInt() != 0) {
            EXPECT_LE(inventory[i - 1].toInt(), inventory[i].toInt());
            EXPECT_NE(inventory[i - 1].toInt(), 0);
        }
    }

    // The zeros are passed on as well, since --items reads 0 as an empty slot.
    const CliRun stats = RunVexloCli({"stats", "--hero", "74", "--level", "25", "--items",
                                      items.join(','), "--data", data(), "--json"});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    // The whole hero and items objects must be equal, not just a few figures.
    EXPECT_EQ(JsonObjectOf(stats)["hero"], result["hero"]);
    EXPECT_EQ(JsonObjectOf(stats)["items"], result["items"]);
    // Stats' PriceTotal must equal the optimizer's price, which was already checked to be within
    // the budget.
    EXPECT_EQ(JsonObjectOf(stats)["items"].toObject()["PriceTotal"].toInt(),
              result["price"].toInt());
}

TEST_F(OptimizeCli, LimitsAndTheBestFew) {
    const QStringList base = {"optimize", "--hero", "74",  "--level", "25",   "--budget",
                              "6000",     "--goal", "dps", "--data",  data(), "--json"};
    // The exit code of this unlimited run is not checked; only its value is used, as an upper
    // bound.
    const QJsonObject best = JsonObjectOf(RunVexloCli(base));
    const CliRun limited = RunVexloCli(base + QStringList{"--min", "hp=1500", "--top", "3"});
    ASSERT_EQ(limited.exitCode, 0) << limited.err;
    const QJsonObject result = JsonObjectOf(limited);
    EXPECT_TRUE(result["proven"].toBool());
    EXPECT_GE(result["hero"].toObject()["HP"].toInt(), 1500);
    // An hp limit only removes candidates, so the limited best cannot beat the unlimited best.
    EXPECT_LE(result["value"].toDouble(), best["value"].toDouble());
    const QJsonArray ranked = result["ranked"].toArray();
    // --top 3 gives exactly three ranked entries. The first is the chosen inventory, values never
    // rise down the list, and neighbouring inventories differ.
    ASSERT_EQ(ranked.size(), 3);
    EXPECT_EQ(ranked[0].toObject()["inventory"], result["inventory"]);
    for (int i = 1; i < ranked.size(); ++i) {
        EXPECT_LE(ranked[i].toObject()["value"].toDouble(),
                  ranked[i - 1].toObject()["value"].toDouble());
        EXPECT_NE(ranked[i].toObject()["inventory"], ranked[i - 1].toObject()["inventory"]);
    }
}

// No inventory within 500 gold reaches 100000 hp. That is a result, not a bad option, so the exit
// code is 1, not the 2 that BadOptionsSayWhatIsWrong expects, and the message goes to stdout.
TEST_F(OptimizeCli, AnOutOfReachLimitIsNamed) {
    const CliRun run = RunVexloCli({"optimize", "--hero", "74", "--level", "25", "--budget", "500",
                                    "--goal", "dps", "--min", "hp=100000", "--data", data()});
    EXPECT_EQ(run.exitCode, 1);
    // rfind(prefix, 0) == 0 is a starts-with test, because a backward search from position 0 can
    // only match at the start. The reached figure after the prefix is left unchecked.
    EXPECT_EQ(run.out.rfind("no inventory within the budget 500 has hp at least 100000; the most "
                            "reached is ",
                            0),
              0u)
        << run.out;
    // Exactly one newline means the message is a single line.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

TEST_F(OptimizeCli, FrontierCurveAndPlan) {
    // These arguments are appended after each command's own words below.
    const QStringList hero = {"--hero", "74", "--level", "25", "--data", data()};
    // The frontier: best dps first, so ehp rising, every row a build.
    const CliRun frontier = RunVexloCli(
        QStringList{"frontier", "--budget", "3000", "--x", "dps", "--y", "ehp", "--csv"} + hero);
    ASSERT_EQ(frontier.exitCode, 0) << frontier.err;
    // trimmed() drops the final newline, so split() yields no empty last row.
    const QStringList rows = QString::fromStdString(frontier.out).trimmed().split('\n');
    // The header plus at least two builds, so the loop below compares at least one pair.
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0], "dps,ehp,price,items");
    // The loop starts at 2 because row 0 is the header and row 1 has no build before it. Each
    // later row has strictly lower dps and strictly higher ehp, so no two rows tie in either
    // figure. The price is checked only from row 2 on.
    for (int i = 2; i < rows.size(); ++i) {
        const QStringList before = rows[i - 1].split(','), now = rows[i].split(',');
        EXPECT_LT(now[0].toDouble(), before[0].toDouble()) << rows[i].toStdString();
        EXPECT_GT(now[1].toDouble(), before[1].toDouble()) << rows[i].toStdString();
        EXPECT_LE(now[2].toInt(), 3000);
    }

    // The curve never falls as the budget rises.
    const CliRun curve = RunVexloCli(
        QStringList{"curve", "--goal", "ehp", "--budgets", "0:3000:1000", "--json"} + hero);
    ASSERT_EQ(curve.exitCode, 0) << curve.err;
    EXPECT_TRUE(JsonObjectOf(curve)["proven"].toBool());
    const QJsonArray points = JsonObjectOf(curve)["points"].toArray();
    ASSERT_EQ(points.size(), 4);
    for (int i = 1; i < points.size(); ++i) {
        // Point i must sit at budget 1000·i. Point 0's budget is not checked by the loop.
        EXPECT_EQ(points[i].toObject()["budget"].toInt(), 1000 * i);
        EXPECT_GE(points[i].toObject()["value"].toDouble(),
                  points[i - 1].toObject()["value"].toDouble());
    }

    // Each step holds the one before and adds what it buys.
    const CliRun plan = RunVexloCli(
        QStringList{"plan", "--goal", "dps", "--checkpoints", "800,2000,4000", "--json"} + hero);
    ASSERT_EQ(plan.exitCode, 0) << plan.err;
    const QJsonArray steps = JsonObjectOf(plan)["steps"].toArray();
    ASSERT_EQ(steps.size(), 3);
    QList<int> held;
    // now holds a step's nonzero slots in slot order, and expected holds the earlier step's items
    // plus what this step bought, sorted. For example, with held {5} and bought [2], expected is
    // [2,5], and the inventory [2,5,0,0,0,0] gives now = [2,5]. Equality therefore needs the
    // inventory sorted and every item of the step before still held.
    for (const QJsonValue& step : steps) {
        QList<int> now;
        for (const QJsonValue& sn : step.toObject()["inventory"].toArray()) {
            if (sn.toInt() != 0) now << sn.toInt();
        }
        QList<int> expected = held;
        for (const QJsonValue& sn : step.toObject()["bought"].toArray()) expected << sn.toInt();
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(now, expected);
        // Each step's price stays within its own checkpoint, not within the last one.
        EXPECT_LE(step.toObject()["price"].toInt(), step.toObject()["checkpoint"].toInt());
        held = now;
    }

    // --total: the total is the steps' sum, and no less than the plan served in turn gives.
    const auto sumOf = [](const QJsonArray& planSteps) {
        double sum = 0;
        for (const QJsonValue& step : planSteps) sum += step.toObject()["value"].toDouble();
        return sum;
    };
    const QStringList small = QStringList{"plan", "--goal", "dps", "--checkpoints", "350,900",
                                          "--json"} +
                              hero;
    // This run's exit code is not checked; its steps are only summed for the comparison below.
    const CliRun inTurn = RunVexloCli(small);
    const CliRun total = RunVexloCli(small + QStringList{"--total"});
    ASSERT_EQ(total.exitCode, 0) << total.err;
    const QJsonObject totalPlan = JsonObjectOf(total);
    ASSERT_EQ(totalPlan["steps"].toArray().size(), 2) << total.out;
    // Only the first step's proven flag is checked.
    EXPECT_TRUE(totalPlan["steps"].toArray()[0].toObject()["proven"].toBool());
    EXPECT_DOUBLE_EQ(totalPlan["total"].toDouble(), sumOf(totalPlan["steps"].toArray()));
    // Here the plan served in turn spends its first gold on what leads nowhere.
    EXPECT_GT(totalPlan["total"].toDouble(), sumOf(JsonObjectOf(inTurn)["steps"].toArray()));
}

// Each case must exit with 2, print nothing on stdout, and write exactly one stderr line that
// starts with "vexlo-cli COMMAND: " and the message. Because only the start is compared, messages
// such as "figures are dps, " or "usage: vexlo-cli plan" act as prefixes.
TEST_F(OptimizeCli, BadOptionsSayWhatIsWrong) {
    const struct {
        QString command;
        QStringList args;
        std::string message;
    } cases[] = {
        {"optimize", {"--budget", "-5", "--goal", "dps"}, "--budget must not be negative"},
        {"optimize",
         {"--budget", "lots", "--goal", "dps"},
         "--budget must be a whole number, not 'lots'"},
        {"optimize", {"--budget", "100", "--goal", "speed"}, "unknown goal 'speed'"},
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--keep", "11"},
         "item 11 is not on offer"},
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--keep", "22"},
         "the kept items cost 1000, more than the budget 100"},
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--slots", "7"},
         "the free slots must number 1 to 6"},
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--exclude", "13", "--keep", "13"},
         "item 13 is both kept and excluded"},
        {"optimize", {"--budget", "100"}, "usage: vexlo-cli optimize"},
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--min", "speed=3"},
         "--min: unknown figure 'speed'; figures are dps, "},
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--max", "hp"},
         "--max: the limit on hp must be a number, not ''"},
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--min", "hp=600", "--max", "hp=500"},
         "the limits on hp contradict each other: at least 600, at most 500"},
        {"optimize", {"--budget", "100", "--goal", "dps", "--top", "0"}, "--top must be 1 to 50"},
        {"optimize", {"--budget", "100", "--goal", "dps", "--top", "51"}, "--top must be 1 to 50"},
        {"optimize",
         {"--budget", "100", "--goal", "hp=1e4700"},
         "the weight of hp is too large: the weighted figure would overflow"},
        // A tavern's locked place.
        {"optimize",
         {"--budget", "100", "--goal", "dps", "--hero", "12"},
         "hero 12 is not offered by this data"},
        {"frontier",
         {"--budget", "100", "--x", "dps", "--y", "ehp", "--hero", "12"},
         "hero 12 is not offered by this data"},
        {"frontier",
         {"--budget", "100", "--x", "dps", "--y", "speed"},
         "--y: unknown figure 'speed'"},
        {"frontier",
         {"--budget", "100", "--x", "hp", "--y", "hp"},
         "--x and --y must name two different figures"},
        {"frontier",
         {"--budget", "100", "--x", "dps", "--y", "ehp", "--json", "--csv"},
         "--json and --csv exclude each other"},
        {"curve",
         {"--goal", "dps", "--budgets", "0:100"},
         "--budgets must be FIRST:LAST:STEP or a list such as 1000,2500"},
        {"curve",
         {"--goal", "dps", "--budgets", "500:100:10"},
         "--budgets needs FIRST not above LAST and a STEP above 0"},
        {"curve",
         {"--goal", "dps", "--budgets", "0:100:0"},
         "--budgets needs FIRST not above LAST and a STEP above 0"},
        {"curve",
         {"--goal", "dps", "--budgets", "1,x"},
         "--budgets must be whole numbers, not 'x'"},
        {"curve",
         {"--goal", "dps", "--budgets", "0:10000000:1"},
         "--budgets holds more than 1000 amounts"},
        {"plan",
         {"--goal", "dps", "--checkpoints", "1000,2500,2000"},
         "the checkpoints must rise: 2000 follows 2500"},
        {"plan",
         {"--goal", "dps", "--checkpoints", "1000,-5"},
         "--checkpoints must not be negative"},
        {"plan", {"--goal", "dps"}, "usage: vexlo-cli plan"},
    };
    for (const auto& c : cases) {
        // A failing case is labelled with its command and its own arguments.
        SCOPED_TRACE((c.command + ' ' + c.args.join(' ')).toStdString());
        // A case that names its own hero replaces the usual one: an option
        // given twice is refused.
        const QStringList hero =
            c.args.contains("--hero") ? QStringList{} : QStringList{"--hero", "74"};
        // The case's arguments come last, after the shared hero, level and data options.
        const CliRun run = RunVexloCli(QStringList{c.command} + hero +
                                       QStringList{"--level", "25", "--data", data()} + c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("vexlo-cli " + c.command.toStdString() + ": " + c.message, 0), 0u)
            << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
