/*
 * Pins the exact error text of the command-line parsers and of the sample-source reader. Each case
 * is a labelled action that must throw a given message. ErrorCase pairs a label with a callable
 * and its message, and each test runs its table in one loop under SCOPED_TRACE, so a failure names
 * its case. The first table covers the number, level, item and extra parsers and CommandLine's
 * option checks, all throwing UsageError. The second covers faults in single record files and
 * across a damaged source set, all throwing SampleDataError, where one message may span several
 * lines.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "app/CommandLine.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/tools/TinySampleSource.h"
#include "tools/BuildOptions.h"
#include "tools/CliArguments.h"
#include "tools/sampledata/RecordFile.h"
#include "tools/sampledata/SampleDataError.h"
#include "tools/sampledata/SampleSource.h"

namespace {

using SampleSchema::heroTable;
using SampleSchema::itemTable;

// what labels the case in SCOPED_TRACE; action is run and must throw message.
struct ErrorCase {
    const char* what;
    std::function<void()> action;
    std::string message;
};

// Erases the "Column = " line up to and including its newline. For example, "A = 1\nB = 2\n" with
// column "A" finds position 0 and the newline at 5, erases 6 characters and leaves "B = 2\n".
std::string withoutLine(std::string text, const std::string& column) {
    const std::size_t at = text.find(column + " = ");
    text.erase(at, text.find('\n', at) - at + 1);
    return text;
}

// Reads the text as the first shop's or the first tavern's file.
std::function<void()> shop(std::string text) {
    // The text is captured by value, so the action can run after the caller's string is gone.
    return [text] { ReadRecordFile(text, itemTable().fileNameFor(1), itemTable(), 1); };
}
std::function<void()> tavern(std::string text) {
    return [text] { ReadRecordFile(text, heroTable().fileNameFor(1), heroTable(), 1); };
}

// A command's words that do not fit: the option parsers every command
// shares and the command line's own checks. The message is the line the
// user reads after "vexlo-cli COMMAND: ".
TEST(ToolErrorsTest, EachWrongWordSaysWhatIsWrong) {
    // Builds an action that parses the given words against a hero command with one option, data,
    // which takes a value. Only the throw matters, so the parse result is discarded.
    const auto words = [](std::vector<std::string> args) {
        return [args] {
            CommandLine line("vexlo-cli hero", "SN [--data DIR]", "Prints a hero.");
            line.addOption("data", "DIR", "the Data directory");
            (void)line.parse(args);
        };
    };
    // Long input is cut in the message to 200 characters and an ellipsis. A leading plus sign, an
    // empty list place and a number beyond 32 bits are all refused as not whole numbers.
    const ErrorCase cases[] = {
        {"an empty number", [] { ParseInt32("", "--hero"); },
         "--hero must be a whole number, not ''"},
        {"a number with a letter after it", [] { ParseInt32("12a", "--hero"); },
         "--hero must be a whole number, not '12a'"},
        {"a number beyond 32 bits", [] { ParseInt32("9999999999", "--budget"); },
         "--budget must be a whole number, not '9999999999'"},
        {"a number as long as a page", [] { ParseInt32(std::string(5000, '7') + "x", "--hero"); },
         "--hero must be a whole number, not '" + std::string(200, '7') + "…'"},
        {"a plus sign", [] { ParseInt32("+3", "--slots"); },
         "--slots must be a whole number, not '+3'"},
        {"an empty place in a list", [] { ParseInt32List("1,,2", "--keep"); },
         "--keep must be a whole number, not ''"},
        {"level 0", [] { ParseLevel("0"); }, "--level must lie between 1 and 25"},
        {"level 26", [] { ParseLevel("26"); }, "--level must lie between 1 and 25"},
        {"a level that is no number", [] { ParseLevel("x"); },
         "--level must be a whole number, not 'x'"},
        {"seven items", [] { ParseItems("1,2,3,4,5,6,7"); }, "--items takes at most six items"},
        {"a negative item", [] { ParseItems("1,-2"); },
         "--items are serial numbers, 0 for an empty slot"},
        {"an item that is no number", [] { ParseItems("1,a"); },
         "--items must be a whole number, not 'a'"},
        {"five extras", [] { ParseExtras("1,2,3,4,5"); },
         "--extra takes six numbers: STR,AGI,INT,ARMOR,DMGPCT,DMG"},
        {"an extra beyond 32 bits", [] { ParseExtras("1,2,3,4,5,9999999999"); },
         "--extra must be a whole number, not '9999999999'"},
        {"an unknown option", words({"1", "--colour"}), "unexpected argument '--colour'"},
        {"an option without its value", words({"1", "--data"}), "Missing value after '--data'."},
        {"an option given twice", words({"--data", "a", "1", "--data=b"}),
         "--data given more than once"},
        {"an option given twice with the same value", words({"--data", "a", "--data", "a", "1"}),
         "--data given more than once"},
        {"the words do not fit",
         [] { throw CommandLine("vexlo-cli hero", "SN [--data DIR]", "").usageError(); },
         "usage: vexlo-cli hero SN [--data DIR]"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW_MSG(c.action(), UsageError, c.message);
    }
}

// The sample data's sources: each fault with its file and line, every fault
// of a file at once, and what the whole set lacks.
TEST(ToolErrorsTest, EachFaultOfTheSampleSourcesSaysWhereItIs) {
    // The tiny source is damaged three ways for the last case: shop01's record 7 is removed, and
    // skill-list/4.txt and heroes/tavern9.txt are deleted.
    TemporaryDirectory source;
    WriteTinySampleSource(source.path());
    std::string shop1 = ReadBytes(source.file("items/shop01.txt"));
    // This works because item 7 is unoffered and item records have no blank line between them, so
    // exactly its two lines go.
    shop1.erase(shop1.find("@ 7\n"), std::string("@ 7\nItemAvailable = 0\n").size());
    WriteBytes(source.file("items/shop01.txt"), shop1);
    std::remove(source.file("skill-list/4.txt").c_str());
    std::remove(source.file("heroes/tavern9.txt").c_str());

    const ErrorCase cases[] = {
        {"unknown column", shop("@ 1\nItemAvailable = 0\nItemColour = 红\n"),
         "shop01.txt:3: unknown column 'ItemColour' in ItemData"},
        {"duplicate column", shop("@ 1\nItemAvailable = 0\nItemSKey = B\nItemSKey = C\n"),
         "shop01.txt:4: duplicate column 'ItemSKey' (first at line 3)"},
        {"missing column of an offered record",
         shop("# one\n" + withoutLine(OfferedRecord(itemTable(), 2), "ItemPrice")),
         "shop01.txt:2: offered record 2 lacks ItemPrice"},
        {"availability missing counts as offered", shop("@ 4\nItenNameCN = 剑\n"),
         "shop01.txt:1: offered record 4 lacks ItemAvailable, ItemSKey, ItemNameEN, ItemPrice, "
         "ItemFunction, ItemBuilt, ItemStrengthAdd, ItemAgilityAdd, ItemIntelligenceAdd, "
         "ItemAttackAddA, ItemHPAdd, ItemMPAdd, ItemAttackSpeedAdd, ItemHPRegainA, "
         "ItemMPRegainA, ItemArmorAdd"},
        {"bad integer", shop("@ 1\nItemAvailable = 0\nItemPrice = 12a\n"),
         "shop01.txt:3: bad integer '12a' for 'ItemPrice'"},
        {"integer outside 32 bits", shop("@ 1\nItemAvailable = 0\nItemPrice = 2147483648\n"),
         "shop01.txt:3: bad integer '2147483648' for 'ItemPrice' (outside the 32-bit range)"},
        {"real with a comma", shop("@ 1\nItemAvailable = 0\nItemArmorAdd = 1,5\n"),
         "shop01.txt:3: bad real '1,5' for 'ItemArmorAdd'"},
        {"truth value other than 0 and 1", shop("# a\r\n\r\n@ 1\r\nItemAvailable = 2\r\n"),
         "shop01.txt:4: bad truth value '2' for 'ItemAvailable' (write 0 or 1)"},
        {"bad serial number", shop("@ x1\nItemAvailable = 0\n"),
         "shop01.txt:1: bad serial number 'x1'"},
        {"serial number out of range", shop("@ 145\nItemAvailable = 0\n"),
         "shop01.txt:1: serial number 145 out of range 1..144"},
        {"item in the wrong shop", shop("@ 13\nItemAvailable = 0\n"),
         "shop01.txt:1: serial number 13 belongs in shop02.txt, not in shop01.txt"},
        {"hero in the wrong tavern", tavern("@ 25\nAvailable = 0\n"),
         "tavern1.txt:1: serial number 25 belongs in tavern3.txt, not in tavern1.txt"},
        {"duplicate serial number", shop("@ 1\nItemAvailable = 0\n\n@ 1\nItemAvailable = 0\n"),
         "shop01.txt:4: duplicate serial number 1 (first at line 1)"},
        {"column before any record", shop("ItemSKey = B\n"),
         "shop01.txt:1: 'ItemSKey' outside a record (start one with '@ SN')"},
        {"line without '='", shop("@ 1\nItemAvailable 0\n"),
         "shop01.txt:2: expected '@ SN' or 'Column = value'\n"
         "shop01.txt:1: offered record 1 lacks ItemAvailable, ItemSKey, ItenNameCN, ItemNameEN, "
         "ItemPrice, ItemFunction, ItemBuilt, ItemStrengthAdd, ItemAgilityAdd, "
         "ItemIntelligenceAdd, ItemAttackAddA, ItemHPAdd, ItemMPAdd, ItemAttackSpeedAdd, "
         "ItemHPRegainA, ItemMPRegainA, ItemArmorAdd"},
        {"empty value", shop("@ 1\nItemAvailable = 0\nItemSKey =\n"),
         "shop01.txt:3: empty value for 'ItemSKey' (write \"\" for the empty text)"},
        {"unknown escape", shop("@ 1\nItemAvailable = 0\nItemSKey = a\\qb\n"),
         "shop01.txt:3: unknown escape '\\q' in 'ItemSKey' (use \\n, \\t or \\\\)"},
        {"character without a GBK form",
         shop("@ 1\nItemAvailable = 0\nItenNameCN = 剑\xF0\x9F\x98\x80\n"),
         "shop01.txt:3: no GBK form for '\xF0\x9F\x98\x80' (U+1F600) in 'ItenNameCN'"},
        {"every fault of a file at once",
         shop("@ 1\nItemAvailable = 0\nItemPrice = x\nItemHue = 1\n"),
         "shop01.txt:3: bad integer 'x' for 'ItemPrice'\n"
         "shop01.txt:4: unknown column 'ItemHue' in ItemData"},
        {"records and files missing across the set", [&] { ReadSampleSource(source.path()); },
         "heroes/tavern9.txt: cannot be read\n"
         "items/shop01.txt: no record for serial number 7\n"
         "skill-list/4.txt: cannot be read"},
    };
    // Each case runs under its own label, so one failing message does not hide which fault it
    // belongs to.
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW_MSG(c.action(), SampleDataError, c.message);
    }
}

}  // namespace
