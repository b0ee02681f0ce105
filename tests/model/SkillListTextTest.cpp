#include <gtest/gtest.h>

#include "data/DataPaths.h"
#include "data/Gbk.h"
#include "model/SkillListText.h"
#include "tests/support/FixtureDataTree.h"

namespace {

using Lines = std::vector<std::string>;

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
        tree.writeFile(DataPaths::SkillListText(4), *Gbk::encode(c.text));
        EXPECT_EQ(ReadSkillListText(tree.directory(), 4), c.lines);
    }
}

TEST(SkillListText, MissingUnreadableOrNotGbkReadsNothing) {
    FixtureDataTree tree;
    tree.writeFile(DataPaths::SkillListText(2), "ok\r\n");
    tree.writeFile(DataPaths::SkillListText(5), "\x81\r\n");  // a lead byte cut off by the break
    tree.writeFile(DataPaths::SkillListText(6), "abc\x81");   // a lead byte at the end
    tree.writeFile(DataPaths::SkillListText(7) + "/inside", "");  // 7.txt is a directory
    for (int n : {1, 5, 6, 7}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReadSkillListText(tree.directory(), n), std::nullopt);
    }
    EXPECT_EQ(ReadSkillListText(tree.directory(), 2), Lines{"ok"});
}

}  // namespace
