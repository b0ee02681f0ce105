/*
 * RoundScale picks a step of 1, 2 or 5 times a power of ten from the span split into kValueTicks -
 * 1 gaps, then widens the span outward to whole steps. FollowScale keeps the current scale, or a
 * rounded union of it with the figures, while the figures fit and fill it, and only otherwise
 * rounds the figures alone.
 */
#include "ui/analysis/PlotScale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kValueTicks = 6;           // about as many lines across the plot
constexpr double kLeastFilledShare = 0.5;  // of the axis, by figures kept on it

}  // namespace

ValueScale RoundScale(std::pair<double, double> span) {
    auto [low, high] = span;
    // An empty or reversed span gets a width of 1, so that rough and its logarithm below stay
    // positive.
    if (!(high > low)) high = low + 1;
    const double rough = (high - low) / (kValueTicks - 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // When even 5 times the power falls short of rough, the next power of ten is the step: for 0
    // to 37, rough is 7.4 and power 1, so the step is 10 and the axis runs 0 to 40 with 5 ticks
    // and no decimals.
    double step = 10 * power;
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= rough) {
            step = multiple * power;
            break;
        }
    }
    ValueScale scale;
    scale.low = std::floor(low / step) * step;
    scale.high = std::ceil(high / step) * step;
    scale.ticks = static_cast<int>(std::lround((scale.high - scale.low) / step)) + 1;
    scale.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    return scale;
}

ValueScale FollowScale(const std::optional<ValueScale>& current, std::pair<double, double> span) {
    const auto [low, high] = span;
    const auto holdsAndIsFilled = [&](const ValueScale& scale) {
        return scale.low <= low && high <= scale.high &&
               high - low >= kLeastFilledShare * (scale.high - scale.low);
    };
    if (!current) return RoundScale(span);
    if (holdsAndIsFilled(*current)) return *current;
    // For a current 0 to 40 and figures 5 to 15, the union is still 0 to 40, which 10 does not
    // half fill, so the figures get their own 4 to 16 in steps of 2.
    const ValueScale both = RoundScale({std::min(low, current->low), std::max(high, current->high)});
    return holdsAndIsFilled(both) ? both : RoundScale(span);
}
