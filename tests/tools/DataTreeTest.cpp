/*
 * Tests the sample data builder and checker together. BuildDataTree turns a source directory into
 * a Data tree of an encrypted database, pictures and skill texts, and CheckDataTree returns one
 * finding string per fault, empty when the tree is usable. The suite builds one tree once. Each
 * test either reads that tree or spoils a private copy made by copyOfTree, so no test sees
 * another's changes. The tests pin down the rows and types in the database, text encoding, picture
 * sizes, file modes, byte-for-byte repeatable builds, replacement of an existing tree, and the
 * exact finding for each kind of fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <functional>

#include "data/DataError.h"
#include "data/store/DatabaseWriter.h"
#include "data/store/Gbk.h"
#include "data/store/SqlCipherDatabase.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/tools/TinySampleSource.h"
#include "tools/sampledata/DataTreeBuilder.h"
#include "tools/sampledata/DataTreeChecker.h"
#include "tools/sampledata/SampleDataError.h"
#include "tools/sampledata/SampleSource.h"

namespace fs = std::filesystem;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The database key used for every build and check here; the wrong-password cases differ from it.
constexpr const char* kPassword = "tinykey";

// One tiny source set and the tree built from it, shared by the suite:
// building draws some seven hundred pictures.
class DataTree : public ::testing::Test {
protected:
    // Runs once before the suite's tests, so the costly build happens a single time; every test
    // must leave this tree untouched and spoil only copies.
    static void SetUpTestSuite() {
        s_work = new TemporaryDirectory;
        WriteTinySampleSource(s_work->file("source"));
        BuildDataTree(s_work->file("source"), s_work->file("built/Data"), kPassword);
    }
    // Pairs with SetUpTestSuite, so the heap object lives exactly as long as the suite.
    static void TearDownTestSuite() {
        delete s_work;
        s_work = nullptr;
    }

    static std::string source() { return s_work->file("source"); }
    static std::string built() { return s_work->file("built/Data"); }

    // A copy of the built tree that a test may spoil.
    std::string copyOfTree() {
        const std::string copy = m_scratch.file("Data");
        // Copying into an existing directory would merge with what is already there, so a test
        // that copies more than once removes the previous copy first, as CheckNamesEachFault does.
        fs::copy(built(), copy, fs::copy_options::recursive);
        return copy;
    }

    // Shared by all tests of the suite and managed only by the static setup and teardown.
    static TemporaryDirectory* s_work;
    // Per-test directory for copies and extra builds, kept apart from the shared tree.
    TemporaryDirectory m_scratch;
};

TemporaryDirectory* DataTree::s_work = nullptr;

// Reads by content through Qt's image plugins; a file that cannot be read gives a null QImage of
// size 0 by 0, which fails any size comparison.
QImage picture(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    return reader.read();
}

TEST_F(DataTree, BuiltTreeChecksClean) {
    EXPECT_THAT(CheckDataTree(built(), kPassword), IsEmpty());
}

TEST_F(DataTree, DatabaseHoldsTheRowsWithTheirTypes) {
    // Opens the built database with the same key it was written with; the queries below read typed
    // values straight from SQLite.
    SqlCipherDatabase database(built() + "/hsdata.mdb", kPassword);
    SqlStatement hero = database.prepare(
        "SELECT Available, HeroName, HeroQuality, StrengthGrow, Skill4Level3 FROM HeroData "
        "WHERE HeroSN = 15");
    ASSERT_TRUE(hero.step());
    EXPECT_EQ(hero.column(0), Variant::integer(1));
    EXPECT_EQ(hero.column(1), Variant::text("霜语者15"));
    EXPECT_EQ(hero.column(2), Variant::integer(3));
    EXPECT_EQ(hero.column(3), Variant::real(1.5));
    EXPECT_EQ(hero.column(4), Variant::text("等级3：造成\n300点伤害。"));
    SqlStatement counts = database.prepare(
        "SELECT (SELECT COUNT(*) FROM HeroData), (SELECT COUNT(*) FROM ItemData), "
        "(SELECT HeroStory FROM HeroData WHERE HeroSN = 2)");
    ASSERT_TRUE(counts.step());
    EXPECT_EQ(counts.column(0), Variant::integer(108));
    EXPECT_EQ(counts.column(1), Variant::integer(144));
    EXPECT_EQ(counts.column(2), Variant::text(""));  // an unoffered place: empty, never Null
    // A wrong key fails at open with the user-facing message naming the full path, followed by
    // SQLite's own reason.
    EXPECT_THROW_MSG(SqlCipherDatabase(built() + "/hsdata.mdb", "wrong"), DataError,
                     "无法打开游戏数据库 " + built() +
                         "/hsdata.mdb（文件缺失、已损坏、未加密或密码不符）: file is encrypted "
                         "or is not a database");
}

TEST_F(DataTree, SkillTextsAreGbkWithWindowsLineEnds) {
    // The file must hold exactly the GBK encoding of the text with CR LF line ends, including
    // after the last line.
    EXPECT_EQ(ReadBytes(built() + "/Image/Hero/15/10.txt"),
              *Gbk::encode("组合技能10\r\n冷却 20 秒。\r\n"));
}

TEST_F(DataTree, PicturesHaveTheirSizes) {
    const struct {
        const char* path;
        int size;
    } cases[] = {
        {"Image/Hero/1/1.jpg", 64},
        {"Image/Hero/108/6.jpg", 41},
        {"Image/Hero/23/character.gif", 120},
        {"Image/Item/144.jpg", 49},
        {"Image/Other/2.jpg", 30},
        {"Image/Other/4.jpg", 25},
        {"Image/Other/5.jpg", 25},
        {"Image/Other/my.jpg", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each listed picture must decode to a square with the given side in pixels.
        EXPECT_EQ(picture(built() + "/" + c.path).size(), QSize(c.size, c.size));
    }
}

// Another user of the same tree reads every file: the GIF figures too,
// which giflib would create private to the builder. (SQLite makes its
// database 0644 whatever the umask allows, so it stands apart.)
TEST_F(DataTree, EveryFileHasTheModeOfANewFile) {
    // A file just made here shows what the process umask grants, so the expected mode follows the
    // test machine instead of a fixed value.
    WriteBytes(m_scratch.file("new"), "");
    const fs::perms expected = fs::status(m_scratch.file("new")).permissions();
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(built())) {
        if (!entry.is_regular_file() || entry.path().filename() == "hsdata.mdb") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(entry.status().permissions(), expected);
        ++files;
    }
    // Requiring more than 108 files shows the loop really walked the tree rather than passing on
    // an empty one.
    EXPECT_GT(files, 108);
}

TEST_F(DataTree, SameSourcesGiveTheSameBytes) {
    const std::string again = m_scratch.file("again/Data");
    BuildDataTree(source(), again, kPassword);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(built())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), built());
        // SQLCipher salts the key and every page's IV at random by design.
        if (relative == "hsdata.mdb") continue;
        SCOPED_TRACE(relative.string());
        EXPECT_EQ(ReadBytes(entry.path().string()), ReadBytes(again + "/" + relative.string()));
        ++files;
    }
    // The count, 108 times 6 plus 144 plus 6 and 10 (808), pins how many files were compared, so a
    // file skipped by the walk would show.
    EXPECT_EQ(files, 108 * 6 + 144 + 6 + 10);
}

// What a build from a directory without sources says: every file by name.
std::string noSourceFile() {
    // Builds the expected message in the builder's order: 9 tavern lists, 12 shop lists with
    // two-digit names, then 10 skill texts, one per line.
    std::string message;
    const auto add = [&](const std::string& file) { message += file + ": cannot be read\n"; };
    for (int tavern = 1; tavern <= 9; ++tavern)
        add("heroes/tavern" + std::to_string(tavern) + ".txt");
    for (int shop = 1; shop <= 12; ++shop)
        add((shop < 10 ? "items/shop0" : "items/shop") + std::to_string(shop) + ".txt");
    for (int text = 1; text <= 10; ++text) add("skill-list/" + std::to_string(text) + ".txt");
    // Drops the final newline, so the message ends on the last file name.
    message.pop_back();
    return message;
}

TEST_F(DataTree, RebuildReplacesTheTreeAndAFailedBuildLeavesIt) {
    const std::string tree = copyOfTree();
    WriteBytes(tree + "/Image/stale.jpg", "old");
    // Building over an existing tree replaces it whole, so a file the build never writes does not
    // survive.
    BuildDataTree(source(), tree, kPassword);
    EXPECT_FALSE(fs::exists(tree + "/Image/stale.jpg"));
    EXPECT_THAT(CheckDataTree(tree, kPassword), IsEmpty());

    WriteBytes(tree + "/Image/stale.jpg", "old");
    // A source directory that does not exist fails on reading, and the tree with its stale file
    // must still be there afterwards.
    EXPECT_THROW_MSG(BuildDataTree(m_scratch.file("no-such-source"), tree, kPassword),
                     SampleDataError, noSourceFile());
    EXPECT_TRUE(fs::exists(tree + "/Image/stale.jpg"));
    // Nothing beside the tree: no half-built or retired directory stays.
    std::vector<std::string> beside;
    // Only Data may remain in the scratch directory; any temporary or retired directory left
    // beside it would show up here.
    for (const auto& entry : fs::directory_iterator(m_scratch.path()))
        beside.push_back(entry.path().filename().string());
    EXPECT_THAT(beside, ElementsAre("Data"));
}

TEST_F(DataTree, UnencodableSkillTextFailsTheBuild) {
    TemporaryDirectory work;
    WriteTinySampleSource(work.file("source"));
    // Appends a character that has no GBK form after a valid one; the message must name the file
    // and that character.
    WriteBytes(work.file("source/skill-list/3.txt"), "冰\xF0\x9F\x98\x80\n");
    EXPECT_THROW_MSG(BuildDataTree(work.file("source"), work.file("Data"), kPassword),
                     SampleDataError,
                     "skill-list/3.txt: no GBK form for '\xF0\x9F\x98\x80' (U+1F600)");
    // A failed first build leaves no Data directory at all.
    EXPECT_FALSE(fs::exists(work.file("Data")));
}

// Rewrites hsdata.mdb from the sources with one change to the tables.
void rewriteDatabase(const std::string& tree, const std::string& source,
                     const std::function<void(TableContent& heroes, TableContent& items)>& change) {
    // Reads the sources again rather than the built database, so the rewritten file differs from a
    // fresh build only by the change.
    const SampleSource sample = ReadSampleSource(source);
    TableContent heroes = sample.heroes.content();
    TableContent items = sample.items.content();
    change(heroes, items);
    // Writes the changed tables into the tree's hsdata.mdb under the suite's key, so only the
    // table contents are at fault.
    WriteDatabase(tree + "/hsdata.mdb", kPassword, {heroes, items});
}

std::size_t columnIndex(const TableContent& table, const std::string& name) {
    // Yields the column count, one past the end, when the name is absent; callers here pass only
    // names that exist.
    return static_cast<std::size_t>(std::find(table.columns.begin(), table.columns.end(), name) -
                                    table.columns.begin());
}

// One way to spoil a fresh tree copy, with the findings the check must give, in order; an empty
// list means the change must pass.
struct Fault {
    const char* what;
    std::function<void(const std::string& tree)> spoil;
    std::vector<std::string> findings;  // each a prefix of the finding in that place
};

TEST_F(DataTree, CheckNamesEachFault) {
    const std::string src = source();
    // Makes a spoiler that sets one cell; row counts from 1 over the table's rows, so row 15
    // writes index 14.
    const auto cell = [src](const char* table, int row, const char* column, Variant value) {
        return [=](const std::string& tree) {
            rewriteDatabase(tree, src, [&](TableContent& heroes, TableContent& items) {
                TableContent& t = std::string(table) == "HeroData" ? heroes : items;
                t.rows[std::size_t(row - 1)][columnIndex(t, column)] = value;
            });
        };
    };
    const auto file = [](const char* relative, const std::string& bytes) {
        return [=](const std::string& tree) { WriteBytes(tree + "/" + relative, bytes); };
    };
    const auto remove = [](const char* relative) {
        return [=](const std::string& tree) { fs::remove(tree + "/" + relative); };
    };
    const std::string utf8Skill = "冰霜新星术";
    // Guards the UTF-8 case: if these bytes happened to decode as GBK, the checker could not tell
    // that the file is wrong.
    ASSERT_FALSE(Gbk::decode(utf8Skill)) << "the UTF-8 fixture must not read as GBK by chance";

    // Hero 15's cases rest on the values noted below: StrengthGrow -1 leaves -449 hit points at
    // level 25, and initialDef -16 stays just above the armour pole at -50/3 while -17 falls below
    // it. Rows 11 and 40 and item 38 belong to unoffered entries, so only Null values there still
    // count as faults.
    const Fault faults[] = {
        {"Null cell",
         cell("HeroData", 15, "Skill4Level3", Variant()),
         {"HeroData 15 Skill4Level3: Null"}},
        {"Null in an unoffered row",
         cell("ItemData", 40, "ItemPrice", Variant()),
         {"ItemData 40 ItemPrice: Null"}},
        {"text in an integer column",
         cell("HeroData", 1, "initialHP", Variant::text("多")),
         {"HeroData 1 initialHP: '多' does not convert to an integer"}},
        {"integer beyond 32 bits",
         cell("ItemData", 1, "ItemPrice", Variant::integer(4294967296)),
         {"ItemData 1 ItemPrice: 4294967296 does not convert to an integer"}},
        // Hero 15: every integer 7, every real 1.5.
        {"no hit points at level 1",
         cell("HeroData", 15, "initialHP", Variant::integer(0)),
         {"HeroData 15 initialHP: 0 leaves 0 hit points at level 1"}},
        {"hit points lost by level 25",
         cell("HeroData", 15, "StrengthGrow", Variant::real(-1)),
         {"HeroData 15 initialHP: 7 leaves -449 hit points at level 25"}},
        {"attack time 0",
         cell("HeroData", 15, "BaseAttackTime", Variant::real(0)),
         {"HeroData 15 BaseAttackTime: 0 gives an attack interval of 0 at level 1"}},
        {"negative attack time",
         cell("HeroData", 15, "BaseAttackTime", Variant::real(-1.5)),
         {"HeroData 15 BaseAttackTime: -1.5 gives an attack interval of -"}},
        {"defence of -100",
         cell("HeroData", 15, "initialDef", Variant::integer(-100)),
         {"HeroData 15 initialDef: -100 gives armour -100.02 at level 1, where damage reduction "
          "has no meaning"}},
        {"defence leaving armour just above the pole at -50/3",
         cell("HeroData", 15, "initialDef", Variant::integer(-16)),
         {}},
        {"defence leaving armour just below it",
         cell("HeroData", 15, "initialDef", Variant::integer(-17)),
         {"HeroData 15 initialDef: -17 gives armour -17.02 at level 1"}},
        {"unusable figures of an unoffered hero are not needed",
         cell("HeroData", 11, "initialHP", Variant::integer(0)),
         {}},
        {"text without a GBK form",
         cell("HeroData", 23, "HeroName", Variant::text("\xF0\x9F\x98\x80")),
         {"HeroData 23 HeroName: no GBK form for"}},
        {"missing row",
         [src](const std::string& tree) {
             rewriteDatabase(tree, src, [](TableContent&, TableContent& items) {
                 // Erasing index 36 removes the 37th row, which the expected finding names as item
                 // 37.
                 items.rows.erase(items.rows.begin() + 36);
             });
         },
         // Item 37 is offered, but without its row nobody knows: only the row is named.
         {"ItemData 37: row missing"}},
        {"duplicate serial number",
         [src](const std::string& tree) {
             rewriteDatabase(tree, src, [](TableContent& heroes, TableContent&) {
                 // Appends a copy of the fifth row, so serial number 5 appears twice.
                 heroes.rows.push_back(heroes.rows[4]);
             });
         },
         {"HeroData 5: duplicate serial number"}},
        {"missing column",
         [src](const std::string& tree) {
             rewriteDatabase(tree, src, [](TableContent& heroes, TableContent&) {
                 // The column goes from the header and from every row alike, so the table stays
                 // rectangular.
                 const std::size_t c = columnIndex(heroes, "HeroStory");
                 heroes.columns.erase(heroes.columns.begin() + std::ptrdiff_t(c));
                 for (auto& row : heroes.rows) row.erase(row.begin() + std::ptrdiff_t(c));
             });
         },
         {"HeroData: column HeroStory missing"}},
        {"missing item picture", remove("Image/Item/37.jpg"), {"Image/Item/37.jpg: missing"}},
        {"picture of an unoffered item is not needed", remove("Image/Item/38.jpg"), {}},
        {"unoffered hero of place 5 still needs its portrait",
         remove("Image/Hero/5/1.jpg"),
         {"Image/Hero/5/1.jpg: missing"}},
        {"unoffered hero of place 11 does not", remove("Image/Hero/11/character.gif"), {}},
        {"offered hero of place 11 does",
         remove("Image/Hero/23/character.gif"),
         {"Image/Hero/23/character.gif: missing"}},
        {"corrupt picture",
         file("Image/Hero/1/4.jpg", "not a picture at all"),
         {"Image/Hero/1/4.jpg: cannot be decoded"}},
        {"empty figure",
         file("Image/Hero/15/character.gif", ""),
         {"Image/Hero/15/character.gif: cannot be decoded"}},
        {"JPEG under the GIF name",
         file("Image/Hero/1/character.gif", ReadBytes(built() + "/Image/Hero/1/1.jpg")),
         {"Image/Hero/1/character.gif: cannot be decoded"}},
        {"missing fixed picture", remove("Image/Other/my.jpg"), {"Image/Other/my.jpg: missing"}},
        {"skill text in UTF-8",
         file("Image/Hero/15/3.txt", utf8Skill),
         {"Image/Hero/15/3.txt: not valid GBK"}},
        {"missing skill text", remove("Image/Hero/15/10.txt"), {"Image/Hero/15/10.txt: missing"}},
        {"missing database", remove("hsdata.mdb"), {"hsdata.mdb: missing"}},
        {"wrong password",
         [src](const std::string& tree) {
             const SampleSource sample = ReadSampleSource(src);
             // Written under another key, the database no longer opens with kPassword.
             WriteDatabase(tree + "/hsdata.mdb", "other",
                           {sample.heroes.content(), sample.items.content()});
         },
         {"hsdata.mdb: cannot be opened: "}},
        {"truncated database",
         [](const std::string& tree) {
             // Cutting the file to half its size must make opening fail rather than yield a
             // partial read.
             fs::resize_file(tree + "/hsdata.mdb", fs::file_size(tree + "/hsdata.mdb") / 2);
         },
         {"hsdata.mdb: cannot be opened: "}},
        {"empty database", file("hsdata.mdb", ""), {"hsdata.mdb: cannot be opened: "}},
        {"junk database",
         file("hsdata.mdb", std::string(5000, '\x5A')),
         {"hsdata.mdb: cannot be opened: "}},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const std::string tree = copyOfTree();
        f.spoil(tree);
        const std::vector<std::string> findings = CheckDataTree(tree, kPassword);
        // ASSERT stops at a count mismatch and prints all findings, before the loop below could
        // index past the shorter list.
        ASSERT_EQ(findings.size(), f.findings.size()) << ::testing::PrintToString(findings);
        for (std::size_t i = 0; i < findings.size(); ++i)
            EXPECT_THAT(findings[i], StartsWith(f.findings[i]));
        // Removing the copy lets the next case's copyOfTree start from an empty destination
        // instead of merging into this one.
        fs::remove_all(tree);
    }
}

TEST_F(DataTree, EveryPictureEmptiedIsNamedOnce) {
    const std::string tree = copyOfTree();
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        // Every file but the database is cut to zero bytes, pictures and skill texts alike.
        if (entry.is_regular_file() && entry.path().filename() != "hsdata.mdb")
            fs::resize_file(entry.path(), 0);
    }
    const std::vector<std::string> findings = CheckDataTree(tree, kPassword);
    // Heroes of places 1–9 and offered hero 23, six pictures each; the two
    // offered items; the six fixed pictures. An empty skill text is valid GBK.
    EXPECT_EQ(findings.size(), (9 * 9 + 1) * 6 + 2 + 6);
    for (const std::string& finding : findings)
        EXPECT_THAT(finding, HasSubstr(": cannot be decoded"));
}

}  // namespace
