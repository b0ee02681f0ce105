// vexlo-cli code and stats --build: a build's code and its figures, the same
// as the long options give.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <fstream>

#include "data/Settings.h"
#include "data/store/DatabaseWriter.h"
#include "tests/support/CliRunner.h"
#include "tests/support/GameTables.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using ::testing::HasSubstr;

// Short makers for the integer and real cells in the rows below.
const auto i = Variant::integer;
const auto r = Variant::real;

// Hero 1 offered, hero 2 not; items 1 and 18 offered, item 5 not. `boost`
// changes item 1's strength: the same serial numbers in other data.
std::vector<TableContent> tables(int boost = 0) {
    // Only hero 1's figures are named; every other column takes its GameTables default, so hero 2
    // and item 5 differ from the defaults only by availability 0.
    return {HeroTable({HeroRow({{"HeroSN", i(1)},
                                {"HeroQuality", i(1)},
                                {"initialStrength", i(22)},
                                {"initialAgility", i(14)},
                                {"initialIntelligence", i(15)},
                                {"StrengthGrow", r(2.7)},
                                {"AgilityGrow", r(1.5)},
                                {"IntelligenceGrow", r(1.6)},
                                {"initialDamage1", i(24)},
                                {"initialDamage2", i(30)},
                                {"MoveSpeed", i(300)},
                                {"BaseAttackTime", r(1.7)}}),
                       HeroRow({{"HeroSN", i(2)}, {"Available", i(0)}})}),
            ItemTable({ItemRow({{"ItemSN", i(1)}, {"ItemStrengthAdd", i(6 + boost)}}),
                       ItemRow({{"ItemSN", i(5)}, {"ItemAvailable", i(0)}}),
                       ItemRow({{"ItemSN", i(18)}, {"ItemArmorAdd", r(2)}})})};
}

// Each test gets its own temporary directory, in which writeData can place several Data trees side
// by side, such as a/Data and b/Data.
class BuildCodeCli : public ::testing::Test {
protected:
    QString writeData(const std::string& name, int boost = 0) {
        const std::string database = work.file(name + "/Data/hsdata.mdb");
        std::filesystem::create_directories(std::filesystem::path(database).parent_path());
        // The file is written with the password from the current settings.
        WriteDatabase(database, CurrentSettings().databasePassword, tables(boost));
        return QString::fromStdString(work.file(name + "/Data"));
    }

    std::string code(const QStringList& build, const QString& data) {
        // The code command prints the build code followed by one newline; the newline is cut off
        // so the code can be passed back as an argument.
        const CliRun run = RunVexloCli(QStringList{"code"} + build + QStringList{"--data", data});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.back(), '\n');
        return run.out.substr(0, run.out.size() - 1);
    }

    TemporaryDirectory work;
};

// Each build is turned into a code, which must give the same stats output in JSON and in CSV as
// the build's long options. The third build has empty item slots (0) and negative extras, values
// the code must carry through.
TEST_F(BuildCodeCli, StatsOfACodeEqualStatsOfTheLongOptions) {
    const QString data = writeData("a");
    const QStringList builds[] = {
        {"--hero", "1"},
        {"--hero", "1", "--level", "7", "--items", "1,1,18", "--extra", "1,2,3,4,5,6"},
        {"--hero", "1", "--level", "25", "--items", "0,18,0,0,0,1", "--extra", "-5,0,0,-3,0,-100"},
    };
    // codes collects one code per line for --codes; eachByCode collects the JSON that each code
    // prints on its own.
    std::string codes, eachByCode;
    for (const QStringList& build : builds) {
        SCOPED_TRACE(build.join(' ').toStdString());
        const std::string buildCode = code(build, data);
        codes += buildCode + "\n";
        eachByCode +=
            RunVexloCli({"stats", "--build", QString::fromStdString(buildCode), "--data", data,
                         "--json"})
                .out;
        for (const char* format : {"--json", "--csv"}) {
            const CliRun byCode = RunVexloCli(
                {"stats", "--build", QString::fromStdString(buildCode), "--data", data, format});
            const CliRun byOptions =
                RunVexloCli(QStringList{"stats"} + build + QStringList{"--data", data, format});
            ASSERT_EQ(byCode.exitCode, 0) << byCode.err;
            EXPECT_EQ(byCode.err, "");
            EXPECT_EQ(byCode.out, byOptions.out);
        }
    }
    // All of them in one run, a line each.
    const std::string file = work.file("codes.txt");
    std::ofstream(file) << codes;
    const CliRun all =
        RunVexloCli({"stats", "--codes", QString::fromStdString(file), "--data", data, "--json"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    // A single --codes run prints exactly what the separate runs print, joined in the same order.
    EXPECT_EQ(all.out, eachByCode);
}

TEST_F(BuildCodeCli, ACodeOfOtherDataIsComputedWithAWarning) {
    // The code is made against data a and read with data b, where item 1 gives 10 more strength.
    // The output must be b's stats, with a warning on stderr rather than a refusal.
    const std::string buildCode = code({"--hero", "1", "--items", "1"}, writeData("a"));
    const QString other = writeData("b", 10);
    const CliRun run = RunVexloCli(
        {"stats", "--build", QString::fromStdString(buildCode), "--data", other, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "vexlo-cli: warning: the build code was made with other game data\n");
    EXPECT_EQ(run.out,
              RunVexloCli({"stats", "--hero", "1", "--items", "1", "--data", other, "--json"}).out);
}

TEST_F(BuildCodeCli, BadCodesAndBuildsExitWithTwoAndOneLine) {
    const QString data = writeData("a");
    const std::string good = code({"--hero", "1", "--level", "7", "--items", "1,18"}, data);
    std::string typo = good;
    // Changes the letter at index 8 to Q, or to R when it is already Q, so the typo always differs
    // from the good code.
    typo[8] = typo[8] == 'Q' ? 'R' : 'Q';
    const std::string codes = work.file("codes.txt");
    std::ofstream(codes) << good << "\n" << typo << "\n";
    // Each expected text only has to appear within stderr, so some cases give just a prefix, such
    // as the usage line. The 5000-digit version is expected to be quoted cut to 200 digits,
    // followed by an ellipsis.
    const struct {
        QStringList args;
        std::string err;
    } cases[] = {
        {{"stats", "--build", QString::fromStdString(typo)},
         "vexlo-cli stats: build code fails its check: a letter is wrong, missing or extra\n"},
        {{"stats", "--build", QString::fromStdString(good.substr(0, good.size() - 1))},
         "vexlo-cli stats: "},
        {{"stats", "--build", "hello"},
         "vexlo-cli stats: malformed build code: it does not begin with VX\n"},
        {{"stats", "--build", QString::fromStdString("VX7" + good.substr(3))},
         "vexlo-cli stats: build code version 7 is unknown; this program reads version 1\n"},
        {{"stats", "--build",
          QString::fromStdString("VX" + std::string(5000, '7') + good.substr(3))},
         "vexlo-cli stats: build code version " + std::string(200, '7') +
             "… is unknown; this program reads version 1\n"},
        {{"stats", "--build", QString::fromStdString(good), "--level", "3"},
         "vexlo-cli stats: --build holds the level, items and extras already\n"},
        {{"stats", "--build", QString::fromStdString(good), "--hero", "1"},
         "vexlo-cli stats: usage: vexlo-cli stats"},
        {{"stats", "--codes", QString::fromStdString(codes), "--json"},
         "vexlo-cli stats: --codes line 2: build code fails its check"},
        {{"stats", "--codes", QString::fromStdString(codes)},
         "vexlo-cli stats: --codes takes --json alone"},
        {{"stats", "--codes", QString::fromStdString(codes), "--json", "--level", "3"},
         "vexlo-cli stats: --codes takes --json alone"},
        {{"code", "--hero", "2"}, "vexlo-cli code: hero 2 is not offered by this data\n"},
        {{"code", "--hero", "1", "--items", "1,5"},
         "vexlo-cli code: item 5 is not offered by this data\n"},
        {{"code", "--hero", "1", "--level", "26"},
         "vexlo-cli code: --level must lie between 1 and 25\n"},
        {{"code", "--level", "3"}, "vexlo-cli code: usage: vexlo-cli code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // --data is added to every case, so each error comes from the arguments and not from a
        // missing data tree.
        const CliRun run = RunVexloCli(c.args + QStringList{"--data", data});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(c.err));
        // Every bad input must exit with 2, print nothing on stdout and write exactly one line to
        // stderr.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
