/*
 * Exercises DataSet and TDataMo against a database that FixtureDataTree writes afresh for each
 * test. A Connection built with OpenGameDatabase is opened by the first DataSet::Open. That Open
 * reads the whole table into memory. Locate then moves the current row, and FieldValue reads from
 * that row by column name, whatever its case. The tests cover row order and locating, the kinds of
 * stored values, the row and byte bounds applied at opening, and the data module reporting a
 * failed first opening yet opening later with the current settings.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataAccess.h"
#include "data/DataError.h"
#include "data/DataPaths.h"
#include "data/Settings.h"
#include "data/store/GameDatabase.h"
#include "data/store/SqlCipherDatabase.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"

namespace {

const ColumnName kHeroName("HeroName");

// Only the key and the name are given here. The tests read 0 from columns left out, such as
// InitialStrength, and the Locate steps rely on that when they search HeroQuality for 0.
std::vector<Variant> Hero(std::int64_t sn, const char* name) {
    return HeroRow({{"HeroSN", Variant::integer(sn)}, {"HeroName", Variant::text(name)}});
}

// Three heroes stored out of key order, so that "first row" and "lowest
// key" differ.
class DataSetTest : public testing::Test {
protected:
    // The heroes are written with keys 9, 5, 7 in that order, beside a one-row item table. After
    // Open, 九 (key 9) is current, though 5 is the lowest key.
    void SetUp() override {
        tree.writeDatabase({HeroTable({Hero(9, "九"), Hero(5, "五"), Hero(7, "七")}),
                            ItemTable({ItemRow({{"ItemSN", Variant::integer(1)}})})});
        heroes.Open();
    }

    std::string currentName() const { return heroes.FieldValue(kHeroName).toText(); }

    FixtureDataTree tree;
    Connection connection{OpenGameDatabase};
    // Declared after connection, so it is destroyed before the connection it is given. Its Open
    // also opens that connection.
    DataSet heroes{connection, "HeroData", "HeroSN"};
};

TEST_F(DataSetTest, FirstStoredRowIsCurrentAfterOpening) {
    EXPECT_TRUE(connection.Connected()) << "opening the data set opens the connection";
    EXPECT_EQ(heroes.table().rowCount(), 3);
    EXPECT_EQ(currentName(), "九");
}

TEST_F(DataSetTest, LocateMovesOnlyWhenItFinds) {
    struct Step {
        const char* what;
        const char* keyColumn;
        std::int64_t key;
        bool found;
        const char* nameAfter;
    };
    // The steps run in order on one data set, so each expected name follows from the row the step
    // before left. After 5 is found, both misses leave 五 current. The lower-case column still
    // finds 7. Looking for 9 while 七 is current succeeds, which shows the search starts from the
    // first row, not from the current one.
    const Step steps[] = {
        {"found", "HeroSN", 5, true, "五"},
        {"missing key keeps the row", "HeroSN", 99, false, "五"},
        {"column the table lacks keeps the row", "NoSuchColumn", 7, false, "五"},
        {"key column in other case", "herosn", 7, true, "七"},
        {"search starts from the first row", "HeroSN", 9, true, "九"},
        {"another column searched whole", "HeroQuality", 0, true, "九"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(heroes.Locate(step.keyColumn, step.key), step.found);
        EXPECT_EQ(currentName(), step.nameAfter);
    }
}

TEST_F(DataSetTest, ColumnNamesMatchWithoutCase) {
    EXPECT_EQ(heroes.FieldValue(ColumnName("HERONAME")).toText(), "九");
    EXPECT_EQ(heroes.FieldValue(ColumnName("initialstrength")).toInt(), 0);
}

TEST_F(DataSetTest, SnapshotIgnoresLaterChangesToTheFile) {
    // The file is rewritten with one changed hero after Open. Key 7 still reads 七, because the
    // table was read whole when it was opened.
    tree.writeDatabase({HeroTable({Hero(9, "改")})});
    heroes.Locate("HeroSN", 7);
    EXPECT_EQ(currentName(), "七");
}

TEST_F(DataSetTest, SecondReaderOpensTheSameFileMeanwhile) {
    // A second connection opens the same file while the fixture's data set is still open, and it
    // reads all three rows.
    Connection other{OpenGameDatabase};
    DataSet otherHeroes(other, "HeroData", "HeroSN");
    otherHeroes.Open();
    EXPECT_EQ(otherHeroes.table().rowCount(), 3);
}

// Each stored kind reads back as the same kind; a column of mixed kinds keeps
// every value as written, with no conversion by the store.
TEST(DataSetValuesTest, ValuesKeepTheirKind) {
    FixtureDataTree tree;
    // Each value is stored in row SN = its index, beside a Typed real of index + 0.5. For example,
    // index 2 holds the text 三 and a Typed value of 2.5.
    const std::vector<Variant> values = {
        Variant::integer(-3), Variant::real(2.5), Variant::text("三"),
        Variant::text(""),    Variant(),          Variant::real(4.0),
        Variant::text("12"),
    };
    TableContent table{"Mixed", {"SN", "Value", "Typed"}, {}};
    for (std::size_t i = 0; i < values.size(); ++i)
        table.rows.push_back({Variant::integer(static_cast<std::int64_t>(i)), values[i],
                              Variant::real(0.5 + static_cast<double>(i))});
    // Row 100 puts a truth value into the mixed column, which the check below expects to read back
    // as the integer 1.
    table.rows.push_back({Variant::integer(100), Variant::boolean(true), Variant::real(1)});
    tree.writeDatabase({table});

    Connection connection{OpenGameDatabase};
    DataSet set(connection, "Mixed", "SN");
    set.Open();
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(set.Locate("SN", static_cast<std::int64_t>(i)));
        EXPECT_EQ(set.FieldValue(ColumnName("Value")).kind(), values[i].kind());
        EXPECT_EQ(set.FieldValue(ColumnName("Value")), values[i]);
        EXPECT_EQ(set.FieldValue(ColumnName("Typed")).toReal(), 0.5 + static_cast<double>(i));
    }
    ASSERT_TRUE(set.Locate("SN", 100));
    EXPECT_EQ(set.FieldValue(ColumnName("Value")), Variant::integer(1))
        << "a truth value is stored as 1";
}

// An empty text reads as one, where a Null fails (DataErrorsTest).
TEST(DataSetValuesTest, EmptyTextReads) {
    FixtureDataTree tree;
    tree.writeDatabase({HeroTable({
        HeroRow({{"HeroSN", Variant::integer(1)}, {"Skill4Level3", Variant::text("")}}),
    })});
    Connection connection{OpenGameDatabase};
    DataSet heroes(connection, "HeroData", "HeroSN");
    heroes.Open();
    EXPECT_EQ(heroes.FieldValue(ColumnName("Skill4Level3")).toText(), "");
}

// A binary value is no failure until it is read: the table opens, the other
// cells read, and only a conversion of that cell fails, naming it
// (DataErrorsTest).
TEST(DataSetValuesTest, BinaryValueFailsOnlyWhenItsCellIsRead) {
    FixtureDataTree tree;
    tree.writeDatabase({HeroTable({})});
    {
        // Scoped so that this handle closes before the Connection opens the file. The second row
        // puts an integer into the BLOB column, and it reads back as integer 7.
        SqlCipherDatabase database(tree.path(DataPaths::Database()),
                                   CurrentSettings().databasePassword,
                                   SqlCipherDatabase::Mode::Create);
        database.execute("CREATE TABLE Pictures (SN INTEGER, Picture BLOB)");
        database.execute("INSERT INTO Pictures VALUES (1, X'3132'), (2, 7)");
    }
    Connection connection{OpenGameDatabase};
    DataSet pictures(connection, "Pictures", "SN");
    ASSERT_NO_THROW(pictures.Open());
    ASSERT_TRUE(pictures.Locate("SN", 1));
    EXPECT_EQ(pictures.FieldValue(ColumnName("SN")).toInt(), 1);
    EXPECT_EQ(pictures.FieldValue(ColumnName("Picture")).kind(), Variant::Kind::Binary);
    ASSERT_TRUE(pictures.Locate("SN", 2));
    EXPECT_EQ(pictures.FieldValue(ColumnName("Picture")).toInt(), 7);
}

// A table is read whole at opening, so its size is bounded there: a table
// past the bounds, or a view that might yield rows for ever, fails to open
// with the cause named.
TEST(DataSetBoundsTest, TablePastItsBoundsOrAViewFailsToOpen) {
    // Each row builds Wide with a recursive query. The 100000 and 100001 row counts bracket the
    // row limit. 13 rows of a 5242880-character Story come to 68157440 bytes, past the 67108864 of
    // 64 MB, while 12 rows (62914560 bytes) would stay under it. The unbounded view is expected to
    // be refused as a view.
    const struct {
        const char* what;
        const char* sql;
        const char* failure;  // nullptr: opens
    } rows[] = {
        {"100 000 rows open",
         "CREATE TABLE Wide AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
         "LIMIT 100000) SELECT x AS SN FROM c",
         nullptr},
        {"100 001 rows do not",
         "CREATE TABLE Wide AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
         "LIMIT 100001) SELECT x AS SN FROM c",
         "无法读取表 Wide: 表 Wide 超过 100000 行的上限，不是游戏数据"},
        {"65 MB of text in 13 rows",
         "CREATE TABLE Wide AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
         "LIMIT 13) SELECT x AS SN, printf('%.*c', 5242880, 'x') AS Story FROM c",
         "无法读取表 Wide: 表 Wide 的数据超过 64 MB 的上限，不是游戏数据"},
        {"a view that never ends",
         "CREATE VIEW Wide AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
         "SELECT x AS SN FROM c",
         "无法读取表 Wide: 表 Wide 是视图而不是数据表，无法读取"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FixtureDataTree tree;
        tree.writeDatabase({HeroTable({})});
        // The temporary opened in Create mode adds Wide to the file just written. It is destroyed
        // at the end of the full expression, before the Connection opens the file.
        SqlCipherDatabase(tree.path(DataPaths::Database()), CurrentSettings().databasePassword,
                          SqlCipherDatabase::Mode::Create)
            .execute(row.sql);
        Connection connection{OpenGameDatabase};
        DataSet wide(connection, "Wide", "SN");
        if (row.failure) {
            EXPECT_THROW_MSG(wide.Open(), DataError, row.failure);
            // A failed Open leaves the data set inactive, so a later Open can try again.
            EXPECT_FALSE(wide.Active());
        } else {
            wide.Open();
            EXPECT_EQ(wide.table().rowCount(), 100000);
        }
    }
}

TEST(DataSetValuesTest, EmptyTableOpensButHasNoCurrentRow) {
    FixtureDataTree tree;
    tree.writeDatabase({HeroTable({})});
    Connection connection{OpenGameDatabase};
    DataSet heroes(connection, "HeroData", "HeroSN");
    heroes.Open();
    EXPECT_FALSE(heroes.Locate("HeroSN", 1));  // and a read fails (DataErrorsTest)
}

// The data module reports a failed first opening and stays usable: opening a
// table composes the path and the password again.
TEST(DataModuleTest, ReportsAFailedOpeningAndRetriesWithTheCurrentSettings) {
    FixtureDataTree tree;
    // The file is written while the default password is still current, and only then is the wrong
    // password set. That way only the module's own opening fails.
    Settings wrong = CurrentSettings();
    wrong.databasePassword = "not-the-password";
    tree.writeDatabase({HeroTable({Hero(1, "一")}), ItemTable({})});
    SetSettings(wrong);

    std::vector<std::string> reports;
    // The constructor opens at once and reports through the callback. Exactly one report is
    // expected, and it must contain the database path.
    TDataMo module([&](const std::string& text) { reports.push_back(text); }, OpenGameDatabase);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(tree.path(DataPaths::Database())), std::string::npos) << reports[0];
    EXPECT_FALSE(module.ADOConnectHero.Connected());

    SetSettings(DefaultSettings());
    module.ADODataSetHero.Open();
    module.ADODataSetItem.Open();
    EXPECT_EQ(module.ADODataSetHero.FieldValue(kHeroName).toText(), "一");
}

TEST(DataModuleTest, OpensQuietlyWhenAllIsWell) {
    FixtureDataTree tree;
    tree.writeDatabase({HeroTable({}), ItemTable({})});
    int reports = 0;
    // Counting calls instead of storing texts is enough here, since any report at all would be a
    // failure.
    TDataMo module([&](const std::string&) { ++reports; }, OpenGameDatabase);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(module.ADOConnectHero.Connected());
}

}  // namespace
