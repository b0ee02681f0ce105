/*
 * Checks DrawFirstSelection against its random source. Over 2000 seeds every tavern and portrait
 * value 1 … 9 and every shop value 1 … 10 turns up, and no other value does. The draws are asked
 * in the order tavern, portrait, shop, with ranges 9, 9 and 10, and answering n − 1 yields n, so
 * each result is the drawn value plus one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/FirstSelection.h"
#include "ui/platform/RandomSource.h"

namespace {

TEST(FirstSelectionDraw, OverManySeedsEveryAllowedValueAndNoOther) {
    std::set<int> pubs, portraits, shops;
    RandomSource source;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        source.fixSeed(seed);
        // The same two calls in the same order as HandlerTest::drawnWith, so these draws match
        // what start-up draws for a seed.
        source.seedFromClock();
        const FirstSelection s = DrawFirstSelection([&](int n) { return source.Random(n); });
        pubs.insert(s.pub);
        portraits.insert(s.portrait);
        shops.insert(s.shop);
    }
    EXPECT_EQ(pubs, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(portraits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(shops, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(FirstSelectionDraw, DrawsTavernThenPortraitThenShop) {
    std::vector<int> ranges;
    const FirstSelection s = DrawFirstSelection([&](int n) {
        ranges.push_back(n);
        return n - 1;  // the highest value of each range
    });
    EXPECT_EQ(ranges, (std::vector<int>{9, 9, 10}));
    EXPECT_EQ(s.pub, 9);
    EXPECT_EQ(s.portrait, 9);
    EXPECT_EQ(s.shop, 10);
}

}  // namespace
