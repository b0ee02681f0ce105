#pragma once

#include <optional>
#include <utility>

// A value axis: its ends, its number of lines and its labels' decimals.
struct ValueScale {
    double low = 0, high = 0;
    int ticks = 0, decimals = 0;
    bool operator==(const ValueScale&) const = default;
};

// Figures from low to high on a scale of round numbers: steps of 1, 2 or 5
// times a power of ten, about six lines across, the labels with as many
// decimals as the step needs.
ValueScale RoundScale(std::pair<double, double> span);

// The scale for figures from low to high on an axis that shows `current`:
// the same scale while the figures fit it and fill at least half of it; else
// a round scale that holds both the old scale and the figures, if they fill
// half of that; else the figures' own round scale. Clicking through heroes of
// like figures keeps the axis still, so that their lines can be compared, and
// spares the plot a new layout.
ValueScale FollowScale(const std::optional<ValueScale>& current, std::pair<double, double> span);
