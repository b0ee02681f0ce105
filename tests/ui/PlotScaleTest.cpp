// The growth plot's value axis: round scales, and a scale that stays while
// the figures fill most of it.

#include <gtest/gtest.h>

#include <optional>

#include "ui/analysis/PlotScale.h"

namespace {

TEST(PlotScaleTest, RoundScalesStepByOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        std::pair<double, double> span;
        ValueScale scale;
    } cases[] = {
        {{0, 2345}, {0, 2500, 6, 0}},         // step 500
        {{412, 2390}, {0, 2500, 6, 0}},       // a step of 400 is not round: 500
        {{0.62, 0.97}, {0.6, 1.0, 5, 1}},     // below one: decimals
        {{5, 5}, {5, 6, 6, 1}},               // one value: an axis of one unit
        {{-3.5, 12.25}, {-5, 15, 5, 0}},      // below zero too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span.first << " to " << c.span.second);
        const ValueScale scale = RoundScale(c.span);
        EXPECT_DOUBLE_EQ(scale.low, c.scale.low);
        EXPECT_DOUBLE_EQ(scale.high, c.scale.high);
        EXPECT_EQ(scale.ticks, c.scale.ticks);
        EXPECT_EQ(scale.decimals, c.scale.decimals);
    }
}

TEST(PlotScaleTest, TheScaleStaysWhileTheFiguresFitAndFillHalfOfIt) {
    const ValueScale shown{0, 2500, 6, 0};
    const struct {
        std::pair<double, double> span;
        ValueScale followed;
    } cases[] = {
        {{500, 2400}, shown},
        {{0, 2500}, shown},                      // to both ends
        {{1250, 2500}, shown},                   // half of it exactly
        {{1300, 2500}, RoundScale({1300, 2500})},  // less than half: their own
        {{450, 2600}, {0, 3000, 4, 0}},          // beyond it: one holding both
        {{3000, 9000}, {0, 10000, 6, 0}},
        {{6000, 9000}, RoundScale({6000, 9000})},  // too little of one holding both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span.first << " to " << c.span.second);
        EXPECT_EQ(FollowScale(shown, c.span), c.followed);
    }
    EXPECT_EQ(FollowScale(std::nullopt, {500, 2400}), RoundScale({500, 2400}));
}

// Two heroes, one's figures lower at level 1 and the other's higher at 25:
// after one change of scale, clicking from one to the other keeps it.
TEST(PlotScaleTest, TwoHeroesInTurnSettleOnOneScale) {
    const std::pair<double, double> first{473, 1759.74}, second{568, 2374.14};
    std::optional<ValueScale> shown = FollowScale(std::nullopt, first);
    shown = FollowScale(shown, second);
    const ValueScale settled = *shown;
    for (int click = 0; click < 4; ++click) {
        shown = FollowScale(shown, click % 2 == 0 ? first : second);
        EXPECT_EQ(*shown, settled);
    }
    EXPECT_EQ(settled, (ValueScale{0, 2500, 6, 0}));
}

}  // namespace
