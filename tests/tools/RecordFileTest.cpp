/*
 * Checks how ReadRecordFile turns one shop file's text into typed records. Values are trimmed,
 * escapes are decoded and the quoted empty text is read as empty. Integers, reals and truth values
 * are typed by column. Columns a record leaves out are filled with empty text, 0 or 0.0.
 */
#include <gtest/gtest.h>

#include "tests/tools/TinySampleSource.h"
#include "tools/sampledata/RecordFile.h"

namespace {

using SampleSchema::itemTable;

// A record's values are stored in the same order as itemTable().columns, so the column's index is
// its pointer offset from the start of that array.
const Variant& valueOf(const SourceRecord& record, const std::string& column) {
    const SampleSchema::Column* c = itemTable().find(column);
    return record.values.at(static_cast<std::size_t>(c - itemTable().columns.data()));
}

TEST(RecordFile, ReadsValuesEscapesAndFillsUnofferedPlaces) {
    const std::string text = "\xEF\xBB\xBF# shop one\n" +
                             OfferedRecord(itemTable(), 2,
                                           {{"ItemFunction", "  力量 +3\\n敏捷 +2\\t(\\\\)  "},
                                            {"ItemBuilt", "\"\""},
                                            {"ItemPrice", "-5"},
                                            {"ItemArmorAdd", "2"}}) +
                             "\n@ 3\nItemAvailable = 0\n";
    const std::vector<SourceRecord> records = ReadRecordFile(text, "shop01.txt", itemTable(), 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].serialNumber, 2);
    EXPECT_EQ(records[0].line, 2);
    EXPECT_EQ(valueOf(records[0], "ItemFunction"), Variant::text("力量 +3\n敏捷 +2\t(\\)"));
    EXPECT_EQ(valueOf(records[0], "ItemBuilt"), Variant::text(""));
    EXPECT_EQ(valueOf(records[0], "ItemPrice"), Variant::integer(-5));
    // ItemArmorAdd is a real column, so the text "2" reads as 2.0.
    EXPECT_EQ(valueOf(records[0], "ItemArmorAdd"), Variant::real(2.0));
    EXPECT_EQ(valueOf(records[0], "ItemAvailable"), Variant::integer(1));
    EXPECT_EQ(records[1].serialNumber, 3);
    EXPECT_EQ(valueOf(records[1], "ItemAvailable"), Variant::integer(0));
    EXPECT_EQ(valueOf(records[1], "ItenNameCN"), Variant::text(""));
    EXPECT_EQ(valueOf(records[1], "ItemPrice"), Variant::integer(0));
    EXPECT_EQ(valueOf(records[1], "ItemArmorAdd"), Variant::real(0.0));
}

}  // namespace
