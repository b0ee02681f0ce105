// The analysis as a script sees it, over the shipped data: the hero ranking,
// the step-by-step breakdown and the analysis window in the driver's dump
// agree with what `vexlo-cli stats` prints for the same build.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <set>

#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/sampledata/SampleSource.h"

namespace {

QJsonDocument JsonOf(const CliRun& run) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out));
}

// The shipped data set built once as the program's Data tree.
class AnalysisCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        work = new TemporaryDirectory;
        built = new CliRun(RunVexloCli({"build-data", "--out", data()}));
    }
    static void TearDownTestSuite() {
        delete built;
        delete work;
    }
    void SetUp() override { ASSERT_EQ(built->exitCode, 0) << built->err; }

    static QString app() { return QString::fromStdString(work->path()); }
    static QString data() { return app() + "/Data"; }

    static CliRun stats(const QStringList& args) {
        return RunVexloCli(QStringList{"stats", "--data", data(), "--json"} + args);
    }

    static TemporaryDirectory* work;
    static CliRun* built;
};

TemporaryDirectory* AnalysisCli::work = nullptr;
CliRun* AnalysisCli::built = nullptr;

// Every offered hero once, in serial-number order, each row's figures those
// of `stats` for the same build. A process per hero would take seconds, so
// `stats` checks a spread of rows: the first, the last and every ninth.
TEST_F(AnalysisCli, HeroRankingListsEveryOfferedHeroAsStatsComputesIt) {
    const QStringList build = {"--level", "16", "--items", "1,2,3"};
    const CliRun heroes = RunVexloCli(QStringList{"heroes", "--data", data(), "--json"} + build);
    ASSERT_EQ(heroes.exitCode, 0) << heroes.err;
    const QJsonArray rows = JsonOf(heroes).array();

    const SampleSource source = ReadSampleSource(VEXLO_SAMPLE_DATA_DIR);
    std::vector<int> offered;
    for (int sn = 1; sn <= static_cast<int>(source.heroes.content().rows.size()); ++sn)
        if (source.heroes.offered(sn)) offered.push_back(sn);
    std::vector<int> listed;
    for (const QJsonValue& row : rows) listed.push_back(row["HeroSN"].toInt());
    ASSERT_EQ(listed, offered);

    constexpr qsizetype kEvery = 9;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r % kEvery != 0 && r != rows.size() - 1) continue;
        const QJsonObject row = rows[r].toObject();
        const QString sn = QString::number(row["HeroSN"].toInt());
        SCOPED_TRACE("hero " + sn.toStdString());
        const CliRun direct = stats(QStringList{"--hero", sn} + build);
        ASSERT_EQ(direct.exitCode, 0) << direct.err;
        const QJsonObject expected = JsonOf(direct).object();
        EXPECT_EQ(row["HeroName"], expected["hero"]["HeroName"]);
        EXPECT_EQ(row["hero"], expected["hero"]);
        EXPECT_EQ(row["derived"], expected["derived"]);
    }
}

// Each field's steps end with the value `stats` prints for it, with and
// without the special items' rules at work. The damage reduction is the one
// figure `stats` leaves to the window's statistics area; its last step is
// the model tests' to check.
TEST_F(AnalysisCli, BreakdownEndsEveryFieldWithTheValueStatsPrints) {
    const struct {
        const char* what;
        QStringList build;
    } cases[] = {
        {"hero 15 at level 25, no items", {"--hero", "15", "--level", "25"}},
        {"two auras, regeneration once, two movement items",
         {"--hero", "15", "--level", "25", "--items", "73,98,105,18,87,5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun broken = stats(c.build + QStringList{"--breakdown"});
        ASSERT_EQ(broken.exitCode, 0) << broken.err;
        const CliRun plain = stats(c.build);
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        const QJsonObject printed = JsonOf(plain).object();

        const QJsonObject breakdown = JsonOf(broken).object()["breakdown"].toObject();
        ASSERT_FALSE(breakdown.isEmpty());
        for (const QString& field : breakdown.keys()) {
            SCOPED_TRACE(field.toStdString());
            const QJsonArray steps = breakdown[field].toArray();
            ASSERT_FALSE(steps.isEmpty());
            if (field == "DamageReduction") continue;
            QJsonValue value;
            for (const char* part : {"hero", "items", "derived"})
                if (printed[part].toObject().contains(field)) value = printed[part][field];
            ASSERT_FALSE(value.isUndefined()) << "stats prints no such field";
            EXPECT_EQ(steps.last()["value"], value);
        }
        EXPECT_TRUE(breakdown.contains("DamageReduction"));
    }
}

// F2 in the driven window opens the analysis window in front of the growth
// table: a row per level, the build's level marked; the dump tells where the
// window is and how small it may be made.
TEST_F(AnalysisCli, F2ShowsTheAnalysisWindowWithEveryLevel) {
    const QString dump = app() + "/dump.json";
    const CliRun ui =
        RunVexloCli({"ui", "--app-dir", app(), "--seed", "3", "key:F2", "--dump", dump});
    ASSERT_EQ(ui.exitCode, 0) << ui.err;
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject window = QJsonDocument::fromJson(file.readAll()).object();

    const QJsonArray companions = window["companionWindows"].toArray();
    ASSERT_EQ(companions.size(), 1);
    EXPECT_EQ(companions[0]["title"].toString(), "分析");
    // Where it is and how small it goes: narrow enough to sit beside the
    // main window on a 1366 pixel wide screen, and never smaller than that.
    const QJsonObject at = companions[0]["geometry"].toObject();
    const int minimumWidth = companions[0]["minimumWidth"].toInt();
    EXPECT_GT(minimumWidth, 0);
    EXPECT_LE(minimumWidth, 540);
    EXPECT_GT(companions[0]["minimumHeight"].toInt(), 0);
    EXPECT_GE(at["width"].toInt(), minimumWidth);
    EXPECT_GE(at["height"].toInt(), companions[0]["minimumHeight"].toInt());
    EXPECT_GE(at["x"].toInt(), 0) << "on the screen";
    const QJsonObject growth = companions[0]["tabs"][0].toObject();
    EXPECT_EQ(growth["title"].toString(), "成长");
    EXPECT_TRUE(growth["inFront"].toBool());
    const QJsonArray rows = growth["tables"][0]["cells"].toArray();
    ASSERT_EQ(rows.size(), 25);
    const QString level = QString::number(window["CurrentHero"]["Level"].toInt());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString first = rows[r][0].toString();
        const bool marked = first.startsWith("▶ ");
        EXPECT_EQ(first.mid(marked ? 2 : 0), QString::number(r + 1));
        EXPECT_EQ(marked, QString::number(r + 1) == level) << "row " << r + 1;
    }
}

}  // namespace
