// The breakdown's texts as a player reads them: rounded numbers, a storing
// step that changes nothing as shown left out, items by their names, and
// which steps count.

#include <gtest/gtest.h>

#include "ui/analysis/BreakdownText.h"

namespace {

// Each case pairs a value with the text ShownNumber must give: at most two decimals with trailing
// zeros dropped, so 1.60000002384186 reads 1.6, and values that round to zero, such as 0.004 or
// -0.001, read "0" with no minus sign.
TEST(BreakdownTextTest, NumbersShowToTwoDecimalsAtMost) {
    const struct {
        long double value;
        const char* shown;
    } cases[] = {
        {87, "87"},     {1.60000002384186L, "1.6"}, {12.25, "12.25"}, {0.004L, "0"}, {-0.001L, "0"},
        {-3.5, "-3.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShownNumber(c.value).toStdString(), c.shown);
    }
}

TEST(BreakdownTextTest, StepsReadAsShownWithItemsByName) {
    // Only item 7 has a name; any other number gets an empty QString, and the last case checks
    // that its number is then kept.
    const ItemNamer names = [](int sn) { return sn == 7 ? QStringLiteral("青铜护符") : QString(); };
    const struct {
        const char* name;
        const char* exact;
        const char* readable;
    } cases[] = {
        {"stored as a single, the same as shown",
         "魔法回复 = 0.5 + 1.1 = 1.6 → 1.60000002384186，存为单精度", "魔法回复 = 0.5 + 1.1 = 1.6"},
        {"a rounding that shows is kept", "力量 = 23 + (25 − 1) × 2.7 = 87.8 → 87，取整",
         "力量 = 23 + (25 − 1) × 2.7 = 87.8 → 87，取整"},
        {"long numbers in the terms", "护甲 = 2.29999995231628 × 3 = 6.89999985694885",
         "护甲 = 2.3 × 3 = 6.9"},
        {"an item by its name", "物品生命 = 0 + 60（物品7）", "物品生命 = 0 + 60（青铜护符）"},
        {"an item without a name keeps its number", "物品生命 = 60 + 5（物品99）",
         "物品生命 = 60 + 5（物品99）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadableStep(QString::fromUtf8(c.exact), names).toStdString(), c.readable);
    }
}

// LineContributes counts an arithmetic line only when its result differs from the value before it:
// 0 + 0 leaves 0 (no), 0 + 60 gives 60 (yes), 60 + 0 stays 60 (no), while the last line, a note
// with no sum, counts regardless.
TEST(BreakdownTextTest, AStepCountsWhenItChangesItsFieldANoteAlways) {
    const FieldBreakdown field{"HPAdd",
                               "物品生命",
                               {{"物品生命 = 0 + 0（物品3）", 0},
                                {"物品生命 = 0 + 60（物品7）", 60},
                                {"物品生命 = 60 + 0（物品4）", 60},
                                {"物品生命：物品105已计一次", 60}}};
    // One flag per line of the field, in the same order.
    const bool expected[] = {false, true, false, true};
    for (std::size_t line = 0; line < std::size(expected); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(LineContributes(field, line), expected[line]);
    }
}

}  // namespace
