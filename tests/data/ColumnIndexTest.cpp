#include <gtest/gtest.h>

#include "data/ColumnIndex.h"

namespace {

// Every name hashes alike: each look-up meets every column of the table.
std::uint64_t SameForAll(std::string_view) {
    return 42;
}

// A collision is no mistake: every column is found by its own name, and a
// name the table lacks is not found, even where it shares the hash and the
// length of a column that is there.
TEST(ColumnIndexTest, NamesThatShareAHashEachFindTheirOwnColumn) {
    const ColumnIndex columns({"ItemHPAdd", "ItemMPAdd", "HPAdd", "itemhpadd"}, &SameForAll);
    const struct {
        const char* name;
        int column;
    } cases[] = {
        {"ItemHPAdd", 0},  {"ItemMPAdd", 1}, {"HPAdd", 2},
        {"ITEMHPADD", 0},  // letters folded; of two columns of one name the first
        {"ItemXPAdd", -1}, {"MPAdd", -1},    {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(columns.find(SameForAll(c.name), c.name), c.column);
    }
}

TEST(ColumnIndexTest, TheColumnNameHashFindsEveryColumnOfAWideTable) {
    std::vector<std::string> names;
    for (int c = 0; c < 300; ++c) names.push_back("Column" + std::to_string(c));
    const ColumnIndex columns(names);
    for (int c = 0; c < 300; ++c) {
        const ColumnName name(names[static_cast<std::size_t>(c)]);
        EXPECT_EQ(columns.find(name.key(), name.name()), c);
    }
    EXPECT_EQ(columns.find(ColumnName("Column300").key(), "Column300"), -1);
    EXPECT_EQ(ColumnIndex().find(ColumnName("Column0").key(), "Column0"), -1);
}

}  // namespace
