/*
 * Checks IniFile::ReadString by writing Config.ini into a fresh fixture tree for each case and
 * looking up one section and key, with a marker default. The table pins down: names matched
 * without regard to case or blanks; one pair of outer quotes stripped; the first matching section
 * and key winning; comment lines; the encoding chosen by a UTF-8 byte-order mark; bad bytes
 * replaced in place; and values cut to 2047 bytes. Further tests cover a missing file and a very
 * long line.
 */
#include <gtest/gtest.h>

#include "data/DataPaths.h"
#include "data/store/IniFile.h"
#include "tests/support/FixtureDataTree.h"

namespace {

// No case's file contains this text, so a result equal to it shows the lookup fell through to the
// default.
const std::string kDefault = "<default>";

struct Case {
    const char* what;
    std::string file;  // bytes as written; GBK unless it starts with a UTF-8 mark
    const char* section;
    const char* key;
    std::string expected;
};

// One file per row, read through the one call the program makes.
TEST(IniFileTest, PrivateProfileRules) {
    // 2046 bytes leave one byte under the 2047-byte cut. So "bcd" after them keeps only "b", and a
    // two-byte character after them is dropped whole rather than split.
    const std::string twoThousand(2046, 'a');
    // The quotes come off before the cut: the quoted row holds 2049 bytes after the equals sign,
    // yet keeps all 2047 bytes inside the quotes. In the last row, junk lines before the section
    // (a NUL, a lone "=", a stray lead byte) do not stop the later section from being found.
    const Case cases[] = {
        {"plain", "[MyConfig]\nTitle=Vexlo\n", "MyConfig", "Title", "Vexlo"},
        {"names in other case", "[myconfig]\r\nTITLE=X\r\n", "MyConfig", "Title", "X"},
        {"blanks around name and value", "[ MyConfig ]\n  Title \t=  a b  \n", "MyConfig", "Title",
         "a b"},
        {"double quotes", "[MyConfig]\nShop12Name = \" [\xB5\xEA] \" \n", "MyConfig", "Shop12Name",
         " [店] "},
        {"single quotes", "[MyConfig]\nTitle='x'\n", "MyConfig", "Title", "x"},
        {"one pair only", "[MyConfig]\nTitle=\"\"x\"\"\n", "MyConfig", "Title", "\"x\""},
        {"unmatched quote stays", "[MyConfig]\nTitle=\"x'\n", "MyConfig", "Title", "\"x'"},
        {"empty value", "[MyConfig]\nTitle=\n", "MyConfig", "Title", ""},
        {"blanks only", "[MyConfig]\nTitle=   \n", "MyConfig", "Title", ""},
        {"value keeps later equals signs", "[MyConfig]\nTitle=a=b\n", "MyConfig", "Title", "a=b"},
        {"key before any section", "Title=x\n[MyConfig]\n", "MyConfig", "Title", kDefault},
        {"key in another section", "[Other]\nTitle=x\n[MyConfig]\nVexloVersion=v\n", "MyConfig",
         "Title", kDefault},
        {"first key wins", "[MyConfig]\nTitle=1\nTitle=2\n", "MyConfig", "Title", "1"},
        {"first section wins", "[MyConfig]\nA=1\n[MyConfig]\nTitle=2\n", "MyConfig", "Title",
         kDefault},
        {"comment line", "[MyConfig]\n;Title=x\n", "MyConfig", "Title", kDefault},
        {"missing section", "[Other]\n", "MyConfig", "Title", kDefault},
        {"empty file", "", "MyConfig", "Title", kDefault},
        {"no line end at the end", "[MyConfig]\nTitle=end", "MyConfig", "Title", "end"},
        {"GBK bytes decode", "[MyConfig]\nTitle=\xD3\xA2\xD0\xDB\n", "MyConfig", "Title", "英雄"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[MyConfig]\nTitle=英雄\n", "MyConfig", "Title",
         "英雄"},
        {"a cut-off character reads as a replacement", "[MyConfig]\nTitle=\xBA\n", "MyConfig",
         "Title", "\uFFFD"},
        {"an invalid pair is replaced in place", "[MyConfig]\nTitle=\xD3\xA2\x81\x20\xD0\xDB\n",
         "MyConfig", "Title", "英\uFFFD 雄"},
        {"invalid UTF-8 is replaced in place", "\xEF\xBB\xBF[MyConfig]\nTitle=英\xC3雄\n",
         "MyConfig", "Title", "英\uFFFD雄"},
        {"cut at 2047 bytes", "[MyConfig]\nTitle=" + twoThousand + "bcd\n", "MyConfig", "Title",
         twoThousand + "b"},
        {"cut before a double-byte character", "[MyConfig]\nTitle=" + twoThousand + "\xBA\xBA\n",
         "MyConfig", "Title", twoThousand},
        {"cut after the quotes are gone", "[MyConfig]\nTitle=\"" + twoThousand + "b\"\n",
         "MyConfig", "Title", twoThousand + "b"},
        {"binary junk", std::string("\0\xFF[\n=\r\n\x81", 8) + "\n[MyConfig]\nTitle=ok\n",
         "MyConfig", "Title", "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureDataTree tree;
        tree.writeFile(DataPaths::ConfigIni(), c.file);
        // Each case gets its own tree, so no file from one case can answer for another.
        const IniFile ini(tree.path(DataPaths::ConfigIni()));
        EXPECT_EQ(ini.ReadString(c.section, c.key, kDefault), c.expected);
    }
}

TEST(IniFileTest, MissingFileReadsAsDefault) {
    FixtureDataTree tree;
    EXPECT_EQ(IniFile(tree.path(DataPaths::ConfigIni())).ReadString("MyConfig", "Title", kDefault),
              kDefault);
}

TEST(IniFileTest, LongLinesDoNotHideLaterKeys) {
    FixtureDataTree tree;
    // The 1 MiB line runs far past the 2047-byte value cut, yet the key on the line after it is
    // still found.
    tree.writeFile(DataPaths::ConfigIni(),
                   "[MyConfig]\nJunk=" + std::string(1 << 20, 'z') + "\nTitle=after\n");
    EXPECT_EQ(IniFile(tree.path(DataPaths::ConfigIni())).ReadString("MyConfig", "Title", ""),
              "after");
}

}  // namespace
