#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/TemporaryDirectory.h"
#include "tests/tools/TinySampleSource.h"
#include "tools/sampledata/RecordFile.h"
#include "tools/sampledata/SampleDataError.h"
#include "tools/sampledata/SampleSource.h"

namespace {

using SampleSchema::heroTable;
using SampleSchema::itemTable;
using ::testing::HasSubstr;

const Variant& valueOf(const SourceRecord& record, const std::string& column) {
    const SampleSchema::Column* c = itemTable().find(column);
    return record.values.at(static_cast<std::size_t>(c - itemTable().columns.data()));
}

std::string withoutLine(std::string text, const std::string& column) {
    const std::size_t at = text.find(column + " = ");
    text.erase(at, text.find('\n', at) - at + 1);
    return text;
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
    EXPECT_EQ(valueOf(records[0], "ItemArmorAdd"), Variant::real(2.0));
    EXPECT_EQ(valueOf(records[0], "ItemAvailable"), Variant::integer(1));
    EXPECT_EQ(records[1].serialNumber, 3);
    EXPECT_EQ(valueOf(records[1], "ItemAvailable"), Variant::integer(0));
    EXPECT_EQ(valueOf(records[1], "ItenNameCN"), Variant::text(""));
    EXPECT_EQ(valueOf(records[1], "ItemPrice"), Variant::integer(0));
    EXPECT_EQ(valueOf(records[1], "ItemArmorAdd"), Variant::real(0.0));
}

struct BadInput {
    const char* what;
    std::string text;
    std::string message;
    const SampleSchema::Table* table = &itemTable();
};

TEST(RecordFile, ReportsEachFaultWithItsLine) {
    const BadInput cases[] = {
        {"unknown column", "@ 1\nItemAvailable = 0\nItemColour = 红\n",
         "shop01.txt:3: unknown column 'ItemColour' in ItemData"},
        {"duplicate column", "@ 1\nItemAvailable = 0\nItemSKey = B\nItemSKey = C\n",
         "shop01.txt:4: duplicate column 'ItemSKey' (first at line 3)"},
        {"missing column of an offered record",
         "# one\n" + withoutLine(OfferedRecord(itemTable(), 2), "ItemPrice"),
         "shop01.txt:2: offered record 2 lacks ItemPrice"},
        {"availability missing counts as offered", "@ 4\nItenNameCN = 剑\n",
         "shop01.txt:1: offered record 4 lacks ItemAvailable, ItemSKey"},
        {"bad integer", "@ 1\nItemAvailable = 0\nItemPrice = 12a\n",
         "shop01.txt:3: bad integer '12a' for 'ItemPrice'"},
        {"integer outside 32 bits", "@ 1\nItemAvailable = 0\nItemPrice = 2147483648\n",
         "shop01.txt:3: bad integer '2147483648' for 'ItemPrice' (outside the 32-bit range)"},
        {"real with a comma", "@ 1\nItemAvailable = 0\nItemArmorAdd = 1,5\n",
         "shop01.txt:3: bad real '1,5' for 'ItemArmorAdd'"},
        {"truth value other than 0 and 1", "# a\r\n\r\n@ 1\r\nItemAvailable = 2\r\n",
         "shop01.txt:4: bad truth value '2' for 'ItemAvailable' (write 0 or 1)"},
        {"bad serial number", "@ x1\nItemAvailable = 0\n", "shop01.txt:1: bad serial number 'x1'"},
        {"serial number out of range", "@ 145\nItemAvailable = 0\n",
         "shop01.txt:1: serial number 145 out of range 1..144"},
        {"item in the wrong shop", "@ 13\nItemAvailable = 0\n",
         "shop01.txt:1: serial number 13 belongs in shop02.txt, not in shop01.txt"},
        {"hero in the wrong tavern", "@ 25\nAvailable = 0\n",
         "tavern1.txt:1: serial number 25 belongs in tavern3.txt, not in tavern1.txt",
         &heroTable()},
        {"duplicate serial number", "@ 1\nItemAvailable = 0\n\n@ 1\nItemAvailable = 0\n",
         "shop01.txt:4: duplicate serial number 1 (first at line 1)"},
        {"column before any record", "ItemSKey = B\n", "shop01.txt:1: 'ItemSKey' outside a record"},
        {"line without '='", "@ 1\nItemAvailable 0\n",
         "shop01.txt:2: expected '@ SN' or 'Column = value'"},
        {"empty value", "@ 1\nItemAvailable = 0\nItemSKey =\n",
         "shop01.txt:3: empty value for 'ItemSKey' (write \"\" for the empty text)"},
        {"unknown escape", "@ 1\nItemAvailable = 0\nItemSKey = a\\qb\n",
         "shop01.txt:3: unknown escape '\\q' in 'ItemSKey'"},
        {"character without a GBK form",
         "@ 1\nItemAvailable = 0\nItenNameCN = 剑\xF0\x9F\x98\x80\n",
         "shop01.txt:3: no GBK form for '\xF0\x9F\x98\x80' (U+1F600) in 'ItenNameCN'"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fileName = c.table->fileNameFor(1);
        try {
            ReadRecordFile(c.text, fileName, *c.table, 1);
            ADD_FAILURE() << "no error";
        } catch (const SampleDataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(RecordFile, ReportsEveryFaultOfAFileAtOnce) {
    try {
        ReadRecordFile("@ 1\nItemAvailable = 0\nItemPrice = x\nItemHue = 1\n", "shop01.txt",
                       itemTable(), 1);
        FAIL() << "no error";
    } catch (const SampleDataError& e) {
        EXPECT_STREQ(e.what(),
                     "shop01.txt:3: bad integer 'x' for 'ItemPrice'\n"
                     "shop01.txt:4: unknown column 'ItemHue' in ItemData");
    }
}

TEST(SampleSource, ReportsMissingRecordsAndFilesAcrossTheSet) {
    TemporaryDirectory source;
    WriteTinySampleSource(source.path());
    std::string shop = ReadBytes(source.file("items/shop01.txt"));
    shop.erase(shop.find("@ 7\n"), std::string("@ 7\nItemAvailable = 0\n").size());
    WriteBytes(source.file("items/shop01.txt"), shop);
    std::remove(source.file("skill-list/4.txt").c_str());
    std::remove(source.file("heroes/tavern9.txt").c_str());
    try {
        ReadSampleSource(source.path());
        FAIL() << "no error";
    } catch (const SampleDataError& e) {
        EXPECT_STREQ(e.what(),
                     "heroes/tavern9.txt: cannot be read\n"
                     "items/shop01.txt: no record for serial number 7\n"
                     "skill-list/4.txt: cannot be read");
    }
}

}  // namespace
