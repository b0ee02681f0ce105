/*
 * Checks ReadSkillListText, which reads skill list file n under a data directory as GBK and
 * returns its lines. Each case writes bytes through FixtureDataTree at
 * DataPaths::SkillListText(n), reads them back and compares the lines, covering line breaks, a
 * missing or unreadable file, and bytes that are not GBK.
 */
#include <gtest/gtest.h>

#include "data/DataPaths.h"
#include "data/store/Gbk.h"
#include "model/files/SkillListText.h"
#include "tests/support/FixtureDataTree.h"

namespace {

using Lines = std::vector<std::string>;

// CR LF is one break, but LF CR is two. A final break closes the last line without adding an empty
// one, yet a file holding only a break still reads as one empty line.
TEST(SkillListText, EveryKindOfLineEndEndsALine) {
    const struct {
        const char* what;
        std::string text;
        Lines lines;
    } cases[] = {
        {"CR LF", "急速冷却\r\n冷却所有技能\r\n", {"急速冷却", "冷却所有技能"}},
        {"lone LF and lone CR", "一\n二\r三", {"一", "二", "三"}},
        {"empty lines kept", "一\r\n\r\n\n二\r\n", {"一", "", "", "二"}},
        {"LF CR is two breaks", "一\n\r二", {"一", "", "二"}},
        {"tabs and blanks kept", " 一\t二 \r\n", {" 一\t二 "}},
        {"empty file", "", {}},
        {"one break", "\r\n", {""}},
    };
    FixtureDataTree tree;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The text is GBK-encoded before writing, so decoding is part of each check. The same file
        // is overwritten for every case.
        tree.writeFile(DataPaths::SkillListText(4), *Gbk::encode(c.text));
        EXPECT_EQ(ReadSkillListText(tree.directory(), 4), c.lines);
    }
}

TEST(SkillListText, MissingOrUnreadableReadsNothing) {
    FixtureDataTree tree;
    tree.writeFile(DataPaths::SkillListText(2), "ok\r\n");
    // Writing a file inside the path makes 7.txt a directory. Both that and the absent file 1 read
    // as nullopt, while file 2 beside them still reads.
    tree.writeFile(DataPaths::SkillListText(7) + "/inside", "");  // 7.txt is a directory
    for (int n : {1, 7}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReadSkillListText(tree.directory(), n), std::nullopt);
    }
    EXPECT_EQ(ReadSkillListText(tree.directory(), 2), Lines{"ok"});
}

// Bytes that are not GBK never hide the file: each bad sequence shows as
// U+FFFD where it stood.
TEST(SkillListText, BytesThatAreNotGbkAreReplacedInPlace) {
    const struct {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"a lead byte cut off by the break", "\x81\r\n\xBA\xBA", {"\uFFFD", "汉"}},
        {"a cut-off character at the end", *Gbk::encode("冷却\r\n") + "\xBA", {"冷却", "\uFFFD"}},
        {"an invalid pair inside a line", "\xBA\xBA\x81\x20\xBA\xBA", {"汉\uFFFD 汉"}},
    };
    FixtureDataTree tree;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // These bytes are written raw, without encoding. The decoder must keep the good characters
        // and line breaks around each bad sequence.
        tree.writeFile(DataPaths::SkillListText(5), c.bytes);
        EXPECT_EQ(ReadSkillListText(tree.directory(), 5), c.lines);
    }
}

}  // namespace
