#pragma once

#include <vector>

// The most that up to k items of a set can add to one total within a
// budget, bounded from above by the linear relaxation: pad the choice with
// empty slots (price 0, add 0) to exactly k; then the average price is at
// most budget / k, and the average add is at most the upper concave
// envelope of the items' (price, add) points there. Exact arithmetic would
// give the relaxation's optimum; the few roundings of extended precision
// are covered by a small room.
class AddEnvelope {
public:
    struct Point {
        long double price, add;
    };

    // The items' points; the empty slot is added here.
    explicit AddEnvelope(std::vector<Point> points);

    // At least the largest sum of up to `count` adds whose prices sum to at
    // most `budget`; −∞ when no choice fits the budget.
    long double most(int count, long double budget) const;

private:
    std::vector<Point> m_hull;  // ascending price, up to the largest add
};
