/*
 * Checks SplitTextLines on a table: CR LF, a lone CR and a lone LF each end a line, a final line
 * end adds no empty line, and empty text gives none.
 */
#include <gtest/gtest.h>

#include "model/TextLines.h"

TEST(TextLines, EveryKindOfLineEndEndsALineAndNoEmptyLineFollowsTheLast) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } rows[] = {
        {"a\r\nb", {"a", "b"}}, {"a\rb\nc", {"a", "b", "c"}}, {"a\n\nb", {"a", "", "b"}},
        {"a\r\n", {"a"}},       {"a\r\n\r\n", {"a", ""}},     {"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(SplitTextLines(row.text), row.lines);
    }
}
