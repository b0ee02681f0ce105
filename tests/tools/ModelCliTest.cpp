/*
 * Runs vexlo-cli's model commands (hero, stats, heroes and optimize) against a small database
 * written fresh for each test. SetUp places hsdata.mdb under app/Data with the settings' password,
 * and each test passes that directory through --data. The tests fix the JSON field set and its
 * exact number forms, the text and CSV layouts, both spellings of --data, and that stats loads no
 * GUI library. They also require every bad argument or unusable row to end with exit 2 and one
 * line on standard error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QStringList>
#include <filesystem>

#include "data/Settings.h"
#include "data/store/DatabaseWriter.h"
#include "model/RecordFields.h"
#include "tests/support/CliRunner.h"
#include "tests/support/GameTables.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A Data tree with one agility hero and items that add up to +6 to every
// attribute, 9 damage, 2 armour, 15 attack speed and 50 movement; besides
// them a hero and two items with a Null where the model reads.
class ModelCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Short names for the Variant makers keep the rows below readable.
        const auto i = Variant::integer;
        const auto r = Variant::real;
        const std::string database = work.file("app/Data/hsdata.mdb");
        std::filesystem::create_directories(std::filesystem::path(database).parent_path());
        // The key comes from the current settings, which the CLI must also use for the file to
        // open.
        WriteDatabase(database, CurrentSettings().databasePassword,
                      {HeroTable({HeroRow({{"HeroSN", i(1)},
                                           {"HeroName", Variant::text("岚川")},
                                           {"HeroStory", Variant::text("他说\"走\"\r然后")},
                                           {"HeroQuality", i(2)},
                                           {"initialStrength", i(17)},
                                           {"initialAgility", i(21)},
                                           {"initialIntelligence", i(14)},
                                           {"StrengthGrow", r(1.7)},
                                           {"AgilityGrow", r(2.6)},
                                           {"IntelligenceGrow", r(1.5)},
                                           {"initialHP", i(473)},
                                           {"initialMP", i(182)},
                                           {"initialDef", i(1)},
                                           {"initialDamage1", i(24)},
                                           {"initialDamage2", i(30)},
                                           {"MoveSpeed", i(300)},
                                           {"BaseAttackTime", r(1.7)},
                                           {"basicHpRegain", r(0.25)},
                                           {"basicMpRegain", r(0.01)}}),
                                  HeroRow({{"HeroSN", i(2)}, {"initialAgility", Variant()}})}),
                       ItemTable({ItemRow({{"ItemSN", i(1)},
                                           {"ItemStrengthAdd", i(6)},
                                           {"ItemAgilityAdd", i(6)},
                                           {"ItemIntelligenceAdd", i(6)},
                                           {"ItemAttackAddA", i(9)},
                                           {"ItemArmorAdd", r(2)},
                                           {"ItemAttackSpeedAdd", i(15)},
                                           {"ItemPrice", i(1200)}}),
                                  ItemRow({{"ItemSN", i(18)}, {"ItemPrice", i(450)}}),
                                  ItemRow({{"ItemSN", i(7)}, {"ItemStrengthAdd", Variant()}}),
                                  ItemRow({{"ItemSN", i(8)}, {"ItemHPAdd", Variant()}})})});
        data = QString::fromStdString(work.file("app/Data"));
    }

    TemporaryDirectory work;
    QString data;
};

TEST_F(ModelCli, StatsJsonNamesEveryFieldWithExactValues) {
    // Items 1 and 18 with a 0 between them; PriceTotal 1650 below is item 1's 1200 plus item 18's
    // 450, so the 0 adds no price.
    const CliRun run = RunVexloCli({"stats", "--hero", "1", "--level", "8", "--items", "1,0,18",
                                    "--extra", "0,0,0,0,10,0", "--data", data, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const QJsonObject root = JsonObjectOf(run);
    const QJsonObject hero = root["hero"].toObject();
    const QJsonObject items = root["items"].toObject();
    // Counting the members as well as naming them makes any extra field the writer emits fail the
    // test.
    ASSERT_EQ(hero.size(), kHeroFieldCount);
    ASSERT_EQ(items.size(), kItemFieldCount);
    for (const HeroField& f : kHeroFields)
        EXPECT_TRUE(hero.contains(QString::fromUtf8(f.name))) << f.name;
    for (const ItemField& f : kItemFields)
        EXPECT_TRUE(items.contains(QString::fromUtf8(f.name))) << f.name;

    // Doubles with 17 significant digits, singles with 9, texts escaped.
    for (const char* member :
         {R"("HP":796)", R"("MP":390)", R"("DamageBonus":20)", R"("TotalMoveSpeed":350)",
          R"("LevelStrength":28.899999999999999)", R"("BonusArmor":2.83999991)",
          R"("AttackInterval":1.0625)", R"("HpRegain":1.26999998)", R"("MpRegain":1.21000004)",
          R"("TotalArmor":8.3000000000000007)", R"("HeroStory":"他说\"走\"\r然后")",
          R"("PriceTotal":1650)", R"("MoveSpeedAdd":50)"}) {
        // LevelStrength 28.899999999999999 is a double written with 17 significant digits, and
        // BonusArmor 2.83999991 is a single written with 9; HeroStory's quotes and carriage return
        // arrive escaped.
        EXPECT_THAT(run.out, HasSubstr(member));
    }
}

TEST_F(ModelCli, HeroAndLevelRangeOutputs) {
    const CliRun hero = RunVexloCli({"hero", "1", "--data", data});
    ASSERT_EQ(hero.exitCode, 0) << hero.err;
    // The text listing writes the carriage return as a backslash and r, but prints the quotes as
    // they are.
    EXPECT_THAT(hero.out, HasSubstr("HeroStory            他说\"走\"\\r然后\n"));
    // BaseAttackTime 1.7 prints as 1.70000005 because the model holds it as a single, written with
    // 9 digits.
    EXPECT_THAT(hero.out, HasSubstr("BaseAttackTime       1.70000005\n"));

    const CliRun csv =
        RunVexloCli({"stats", "--hero", "1", "--level", "1-25", "--data", data, "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // Levels 1 to 25 give 25 rows and one more line, 26 newlines in all.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 26);
    // The level 8 row must appear, with its fields separated by commas and no spaces.
    EXPECT_THAT(csv.out, HasSubstr("\n8,682,312,28,39,24,"));
}

// --data names the Data directory itself, whatever its name, in either
// spelling of the option.
TEST_F(ModelCli, DataNamesTheDataDirectoryWhateverItsName) {
    // Renaming the directory shows that the CLI takes the given path itself rather than looking
    // for a directory called Data.
    std::filesystem::rename(work.file("app/Data"), work.file("app/tree"));
    const QString tree = QString::fromStdString(work.file("app/tree"));
    for (const QStringList& args : {QStringList{"hero", "1", "--data", tree},
                                    QStringList{"stats", "--hero", "1", "--data=" + tree}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = RunVexloCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.out, HasSubstr("BaseAttackTime"));
    }
}

// A command that draws nothing loads neither Qt's GUI nor its widget library,
// as the dynamic loader reports every library it loads.
TEST_F(ModelCli, StatsLoadsNoGuiLibrary) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LD_DEBUG=files makes the glibc dynamic loader log each library it opens on standard error,
    // which the test then searches.
    environment.insert("LD_DEBUG", "files");
    const CliRun run = RunVexloCli({"stats", "--hero", "1", "--data", data}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Finding Qt Core first shows that the log works, so the absence of the GUI libraries means
    // something.
    EXPECT_THAT(run.err, HasSubstr("libQt6Core.so"));
    EXPECT_THAT(run.err, Not(HasSubstr("libQt6Gui.so")));
    EXPECT_THAT(run.err, Not(HasSubstr("libQt6Widgets.so")));
}

TEST_F(ModelCli, BadArgumentsAndUnusableDataExitWithTwoAndOneLine) {
    // Rows cover the range checks of --level, whether single or A-B, the shape of --items and
    // --extra, the exclusive output formats, and Null values. Hero 2's Null agility fails loading,
    // while items 7 and 8 fail summing with different messages. The value 9999999999 is too large
    // to be taken as a whole number.
    const struct {
        QStringList args;
        std::string err;
    } cases[] = {
        {{"stats", "--hero", "7"}, "no hero 7 in HeroData"},
        {{"hero", "7"}, "no hero 7 in HeroData"},
        {{"hero"}, "usage: vexlo-cli hero SN"},
        {{"stats", "--level", "3"}, "usage: vexlo-cli stats"},
        {{"stats", "--hero", "1", "--level", "0"}, "--level must lie between 1 and 25"},
        {{"stats", "--hero", "1", "--level", "26"}, "--level must lie between 1 and 25"},
        {{"stats", "--hero", "1", "--level", "1-26"}, "--level must lie between 1 and 25"},
        {{"stats", "--hero", "1", "--level", "x"}, "--level must be a whole number"},
        {{"stats", "--hero", "1", "--items", "1,a"}, "--items must be a whole number, not 'a'"},
        {{"stats", "--hero", "1", "--items", "1,2,3,4,5,6,7"}, "--items takes at most six items"},
        {{"stats", "--hero", "1", "--extra", "1,2,3,4,5"}, "--extra takes six numbers"},
        {{"stats", "--hero", "1", "--extra", "1,2,3,4,5,9999999999"},
         "--extra must be a whole number"},
        {{"stats", "--hero", "1", "--json", "--csv"}, "--json and --csv exclude each other"},
        {{"stats", "--hero", "1", "--colour"}, "unexpected argument '--colour'"},
        {{"stats", "--hero", "2"},
         "vexlo-cli stats: hero 2 does not load: 数据库错误，请检查data\\hsdata.mdb是否可用 "
         "您不恰当的修改可能会导致此问题"},
        {{"hero", "2"}, "vexlo-cli hero: hero 2 does not load: 数据库错误"},
        {{"stats", "--hero", "1", "--items", "1,7"},
         "vexlo-cli stats: the items do not sum: 数据库错误，请检查data\\hsdata.mdb是否可用"},
        {{"stats", "--hero", "1", "--items", "8"},
         "vexlo-cli stats: the items do not sum: ItemData.ItemHPAdd: 空值(Null)无法转换为实数"},
        {{"stats", "--hero", "1", "--level", "1-25", "--items", "7", "--json"},
         "vexlo-cli stats: the items do not sum: 数据库错误"},
        {{"stats", "--hero", "2", "--breakdown"},
         "vexlo-cli stats: hero 2 does not load: 数据库错误"},
        {{"heroes", "--items", "0,8"},
         "vexlo-cli heroes: the items do not sum: ItemData.ItemHPAdd: 空值(Null)"},
        {{"optimize", "--hero", "2", "--level", "3", "--budget", "100", "--goal", "dps"},
         "vexlo-cli optimize: hero 2 does not load: 数据库错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // --data is appended to every case, so usage errors must be caught even when a valid data
        // option is present.
        const CliRun run = RunVexloCli(c.args + QStringList{"--data", data});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(c.err));
        // Exactly one newline: each failure, including a database error, is reported on a single
        // line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
