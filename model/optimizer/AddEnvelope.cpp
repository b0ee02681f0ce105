#include "model/optimizer/AddEnvelope.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative and absolute room for the roundings of the interpolation.
constexpr long double kRelativeRoom = 1e-15L;
constexpr long double kAbsoluteRoom = 1e-9L;

// Whether b lies on or below the line from a to c (prices a < b < c).
bool notAbove(const AddEnvelope::Point& a, const AddEnvelope::Point& b,
              const AddEnvelope::Point& c) {
    return (b.add - a.add) * (c.price - a.price) <= (c.add - a.add) * (b.price - a.price);
}

}  // namespace

AddEnvelope::AddEnvelope(std::vector<Point> points) {
    points.push_back({0, 0});
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.price != b.price ? a.price < b.price : a.add > b.add;
    });
    for (const Point& p : points) {
        if (!m_hull.empty() && m_hull.back().price == p.price) continue;  // a larger add came first
        // Past the largest add nothing is of use: the average may cost less.
        if (!m_hull.empty() && p.add <= m_hull.back().add) continue;
        while (m_hull.size() >= 2 && notAbove(m_hull[m_hull.size() - 2], m_hull.back(), p))
            m_hull.pop_back();
        m_hull.push_back(p);
    }
}

long double AddEnvelope::most(int count, long double budget) const {
    if (count <= 0) return budget >= 0 ? 0 : -INFINITY;
    const long double price = budget / count;
    if (price < m_hull.front().price) return -INFINITY;
    long double average = m_hull.back().add;
    const auto after = std::upper_bound(m_hull.begin(), m_hull.end(), price,
                                        [](long double p, const Point& q) { return p < q.price; });
    if (after != m_hull.end()) {
        const Point& a = *(after - 1);
        const Point& b = *after;
        average = a.add + (b.add - a.add) * (price - a.price) / (b.price - a.price);
    }
    const long double sum = count * average;
    return sum + std::fabs(sum) * kRelativeRoom + kAbsoluteRoom;
}
