/*
 * Builds a fixture database with three tables and runs each failure a user may read through a
 * table of cases, checking that each one throws DataError with its message. The data sets share
 * one Connection to that database. Only the hero, empty and picture sets are opened before the
 * cases run. The closed and missing sets stay unopened so that their own failures can be tested.
 * Values that come from no column are built directly with the I, R, T and kNull shorthands. The
 * last checks confirm that the failed calls left those two data sets inactive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "data/DataAccess.h"
#include "data/DataError.h"
#include "data/DataPaths.h"
#include "data/Settings.h"
#include "data/store/GameDatabase.h"
#include "data/store/SqlCipherDatabase.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"
#include "tests/support/VariantValues.h"

namespace {

using namespace variant_values;

// Every failure of the data layer that a user may read, with its text: a
// database with a hero whose last skill text is Null, an empty table and a
// table holding a binary value; a data set never opened and one of a table
// the database lacks.
TEST(DataErrorsTest, EachFailureSaysWhatFailed) {
    FixtureDataTree tree;
    // The hero row sets only HeroSN and a Null Skill4Level3. The Empty table has a column SN and
    // no rows, which is the case "a read from a table without rows" needs.
    tree.writeDatabase({HeroTable({HeroRow({{"HeroSN", I(1)}, {"Skill4Level3", kNull}})}),
                        TableContent{"Empty", {"SN"}, {}}});
    // The Pictures table goes into the same database file by plain SQL. Its one row holds a BLOB,
    // and every binary case reads that value.
    SqlCipherDatabase(tree.path(DataPaths::Database()), CurrentSettings().databasePassword,
                      SqlCipherDatabase::Mode::Create)
        .execute(
            "CREATE TABLE Pictures (SN INTEGER, Picture BLOB); "
            "INSERT INTO Pictures VALUES (1, X'3132')");
    Connection connection{OpenGameDatabase};
    DataSet heroes(connection, "HeroData", "HeroSN");
    DataSet empty(connection, "Empty", "SN");
    DataSet pictures(connection, "Pictures", "SN");
    DataSet closed(connection, "ItemData", "ItemSN");
    DataSet missing(connection, "VillainData", "VillainSN");
    // Only these three are opened. closed must stay unopened for the Locate and read cases, and
    // missing is opened inside its own case so that the failure is caught there.
    for (DataSet* set : {&heroes, &empty, &pictures}) set->Open();
    // The picture's value carries its origin "Pictures.Picture", which is why each binary message
    // begins with that prefix.
    const Variant& picture = pictures.FieldValue(ColumnName("Picture"));
    // A Null tagged with a column origin shows that the origin prefixes both a direct conversion
    // and a sum that holds it. An untagged kNull has no prefix.
    const Variant nullHpAdd = kNull.withOrigin("ItemData.ItemHPAdd");
    const double inf = std::numeric_limits<double>::infinity();

    // Each action must throw DataError with exactly its message. A case that returns or throws
    // another type fails. The sums show where the fault surfaces: a Null or BLOB inside a sum
    // fails only when the sum is converted, while a word fails at the addition itself.
    const struct {
        const char* what;
        std::function<void()> action;
        std::string message;
    } cases[] = {
        // Tables and data sets.
        {"a column the table lacks", [&] { heroes.FieldValue(ColumnName("HeroNickname")); },
         "表 HeroData 没有列 HeroNickname"},
        {"a locate on a closed data set", [&] { closed.Locate("ItemSN", 1); },
         "数据集 ItemData 未打开，无法查找"},
        {"a read on a closed data set", [&] { closed.FieldValue(ColumnName("ItemSN")); },
         "数据集 ItemData 未打开，无法读取列 ItemSN"},
        {"a table the database lacks", [&] { missing.Open(); },
         "无法读取表 VillainData: 游戏数据库 " + tree.path(DataPaths::Database()) +
             ": 语句无法准备: no such table: VillainData"},
        {"a read from a table without rows", [&] { empty.FieldValue(ColumnName("SN")); },
         "表 Empty 没有数据，无法读取列 SN"},
        {"a Null text read from a table",
         [&] { heroes.FieldValue(ColumnName("Skill4Level3")).toText(); },
         "HeroData.Skill4Level3: 空值(Null)无法转换为文本"},
        // A binary value, by every conversion.
        {"binary to integer", [&] { picture.toInt(); },
         "Pictures.Picture: 二进制(BLOB)值无法转换为整数"},
        {"binary to real", [&] { picture.toReal(); },
         "Pictures.Picture: 二进制(BLOB)值无法转换为实数"},
        {"binary to text", [&] { picture.toText(); },
         "Pictures.Picture: 二进制(BLOB)值无法转换为文本"},
        {"binary to truth", [&] { picture.toBool(); },
         "Pictures.Picture: 二进制(BLOB)值无法转换为真假值"},
        {"binary in a sum", [&] { (I(1) + picture).toInt(); },
         "Pictures.Picture: 二进制(BLOB)值无法转换为整数"},
        // Values that do not convert.
        {"Null to integer", [] { kNull.toInt(); }, "空值(Null)无法转换为整数"},
        {"Null to real", [] { kNull.toReal(); }, "空值(Null)无法转换为实数"},
        {"Null to text", [] { kNull.toText(); }, "空值(Null)无法转换为文本"},
        {"Null to truth", [] { kNull.toBool(); }, "空值(Null)无法转换为真假值"},
        {"a word to integer", [] { T("abc").toInt(); }, "文本\"abc\"不是数字，无法转换为整数"},
        {"a word to real", [] { T("abc").toReal(); }, "文本\"abc\"不是数字，无法转换为实数"},
        {"an empty text to integer", [] { T("").toInt(); }, "文本\"\"不是数字，无法转换为整数"},
        {"a number with a word after it", [] { T("12ab").toInt(); },
         "文本\"12ab\"不是数字，无法转换为整数"},
        {"inf as text is no number", [] { T("inf").toReal(); },
         "文本\"inf\"不是数字，无法转换为实数"},
        {"a word to truth", [] { T("maybe").toBool(); }, "文本\"maybe\"无法转换为真假值"},
        {"above the 32-bit range", [] { I(2147483648LL).toInt(); },
         "数值 2147483648超出32位整数范围"},
        {"below the 32-bit range", [] { I(-2147483649LL).toInt(); },
         "数值 -2147483649超出32位整数范围"},
        {"a real rounding out of range", [] { R(2147483647.5).toInt(); },
         "数值 2147483647.5超出32位整数范围"},
        {"infinity to integer", [&] { R(inf).toInt(); }, "数值 INF超出整数范围"},
        {"NaN to integer", [] { R(std::nan("")).toInt(); }, "数值 NAN超出整数范围"},
        {"a number text out of range", [] { T("1e300").toInt(); }, "文本\"1e300\"超出整数范围"},
        {"a Null read from a column", [&] { nullHpAdd.toText(); },
         "ItemData.ItemHPAdd: 空值(Null)无法转换为文本"},
        {"a sum with a Null, when converted", [&] { (I(10) + nullHpAdd).toInt(); },
         "ItemData.ItemHPAdd: 空值(Null)无法转换为整数"},
        {"a word added to a number", [] { T("abc") + I(1); },
         "文本\"abc\"不是数字，无法与数值相加"},
        {"a number added to a word", [] { R(1.5) + T("x"); }, "文本\"x\"不是数字，无法与数值相加"},
    };
    // SCOPED_TRACE names the case, so a failed expectation in the shared loop points at its row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW_MSG(c.action(), DataError, c.message);
    }
    // closed was only asked to Locate and read, and neither call opens it.
    EXPECT_FALSE(closed.Active());
    EXPECT_FALSE(missing.Active()) << "a table that fails to open leaves its data set closed";
}

}  // namespace
