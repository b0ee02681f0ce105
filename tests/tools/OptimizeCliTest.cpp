#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <filesystem>

#include "data/DatabaseWriter.h"
#include "data/Settings.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/sampledata/SampleSource.h"

namespace {

// The shipped data set's database, without its pictures.
class OptimizeCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        work = new TemporaryDirectory;
        const std::string database = work->file("app/Data/hsdata.mdb");
        std::filesystem::create_directories(std::filesystem::path(database).parent_path());
        const SampleSource source = ReadSampleSource(VEXLO_SAMPLE_DATA_DIR);
        WriteDatabase(database, CurrentSettings().databasePassword,
                      {source.heroes.content(), source.items.content()});
    }
    static void TearDownTestSuite() { delete work; }

    static QString data() { return QString::fromStdString(work->file("app/Data")); }

    static TemporaryDirectory* work;
};

TemporaryDirectory* OptimizeCli::work = nullptr;

TEST_F(OptimizeCli, ProvenBestItemsAreWhatStatsComputes) {
    const CliRun run = RunVexloCli({"optimize", "--hero", "74", "--level", "25", "--budget", "6000",
                                    "--goal", "dps", "--data", data(), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject result = JsonObjectOf(run);
    EXPECT_TRUE(result["proven"].toBool());
    EXPECT_GT(result["evaluations"].toInteger(), 0);
    EXPECT_LE(result["price"].toInteger(), 6000);
    EXPECT_GT(result["value"].toDouble(), 0);

    // Six entries, ascending, the empty slots last.
    const QJsonArray inventory = result["inventory"].toArray();
    ASSERT_EQ(inventory.size(), 6);
    QStringList items;
    for (int i = 0; i < inventory.size(); ++i) {
        items << QString::number(inventory[i].toInt());
        if (i > 0 && inventory[i].toInt() != 0) {
            EXPECT_LE(inventory[i - 1].toInt(), inventory[i].toInt());
            EXPECT_NE(inventory[i - 1].toInt(), 0);
        }
    }

    const CliRun stats = RunVexloCli({"stats", "--hero", "74", "--level", "25", "--items",
                                      items.join(','), "--data", data(), "--json"});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    EXPECT_EQ(JsonObjectOf(stats)["hero"], result["hero"]);
    EXPECT_EQ(JsonObjectOf(stats)["items"], result["items"]);
    EXPECT_EQ(JsonObjectOf(stats)["items"].toObject()["PriceTotal"].toInt(),
              result["price"].toInt());
}

TEST_F(OptimizeCli, BadOptionsSayWhatIsWrong) {
    const QStringList base = {"optimize", "--hero", "74", "--level", "25", "--data", data()};
    const struct {
        QStringList args;
        std::string message;
    } cases[] = {
        {{"--budget", "-5", "--goal", "dps"}, "--budget must not be negative"},
        {{"--budget", "lots", "--goal", "dps"}, "--budget must be a whole number, not 'lots'"},
        {{"--budget", "100", "--goal", "speed"}, "unknown goal 'speed'"},
        {{"--budget", "100", "--goal", "dps", "--keep", "11"}, "item 11 is not on offer"},
        {{"--budget", "100", "--goal", "dps", "--keep", "22"},
         "the kept items cost 1000, more than the budget 100"},
        {{"--budget", "100", "--goal", "dps", "--slots", "7"}, "the free slots must number 1 to 6"},
        {{"--budget", "100", "--goal", "dps", "--exclude", "13", "--keep", "13"},
         "item 13 is both kept and excluded"},
        {{"--budget", "100"}, "usage: vexlo-cli optimize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = RunVexloCli(base + c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("vexlo-cli optimize: " + c.message, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
