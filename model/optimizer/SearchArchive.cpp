/*
 * Four SearchArchive kinds choose what a search keeps and which subtrees it must still open.
 * admits tests one scored candidate, and add stores it and counts a change. mayAdmit tests a
 * subtree from the bounds on the values it may reach and from its lowest price, and entries
 * reports what is kept. RankedArchive keeps the best few, BudgetLadder the best within each
 * budget, ThresholdArchive every inventory at or above a value, and ParetoArchive those no other
 * beats on both values.
 */
#include "model/optimizer/SearchArchive.h"

#include <algorithm>
#include <set>

#include "model/optimizer/BuildOptimizer.h"

namespace {

// The strict order behind upper_bound below: a newcomer goes after every entry it does not beat.
bool beatsByFirst(const ScoredInventory& a, const ScoredInventory& b) {
    return BeatsInventory(a.values[0], a.price, a.inventory, b.values[0], b.price, b.inventory);
}

// Equal values: the cheaper inventory, then the serial-number list first.
bool comesFirst(const ScoredInventory& a, const ScoredInventory& b) {
    return BeatsInventory(0.0L, a.price, a.inventory, 0.0L, b.price, b.inventory);
}

class RankedArchive final : public SearchArchive {
public:
    explicit RankedArchive(int count) : m_count(static_cast<std::size_t>(count)) {}

    bool admits(const ScoredInventory& candidate) const override {
        const bool held = std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) {
            return e.inventory == candidate.inventory;
        });
        // An inventory already held is refused; with room left any other is admitted, else it must
        // beat the last.
        return !held && (m_entries.size() < m_count || beatsByFirst(candidate, m_entries.back()));
    }

    void add(const ScoredInventory& candidate) override {
        m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), candidate,
                                          beatsByFirst),
                         candidate);
        // Trimming drops the worst entry, which may be the newcomer itself.
        if (m_entries.size() > m_count) m_entries.pop_back();
        ++m_changes;
    }

    bool mayAdmit(const std::array<long double, 2>& bounds,
                  std::int64_t priceFloor) const override {
        if (m_entries.size() < m_count) return true;
        const ScoredInventory& last = m_entries.back();
        const long double bound = bounds[0];
        // Any defined value beats an undefined one; else only a lower price.
        if (!last.values[0]) return bound != kNoDefinedValue || priceFloor <= last.price;
        if (bound != *last.values[0]) return bound > *last.values[0];
        // An equal bound can at most tie with the last, and a tie needs a price no higher than
        // its.
        return priceFloor <= last.price;
    }

    std::vector<ScoredInventory> entries() const override { return m_entries; }

private:
    std::size_t m_count;
    std::vector<ScoredInventory> m_entries;  // best first
};

class BudgetLadder final : public SearchArchive {
public:
    explicit BudgetLadder(std::vector<std::int64_t> budgets)
        : m_budgets(std::move(budgets)), m_best(m_budgets.size()) {}

    // Beating the best of the smallest budget that affords it is enough:
    // the best of a larger budget is at least as good.
    bool admits(const ScoredInventory& candidate) const override {
        const std::size_t i = firstAffording(candidate.price);
        return i < m_budgets.size() && (!m_best[i] || beatsByFirst(candidate, *m_best[i]));
    }

    void add(const ScoredInventory& candidate) override {
        // With budgets {1000, 2000, 3000}, a candidate at 1500 starts at index 1 and may become
        // the best for 2000 and 3000, never for 1000.
        for (std::size_t i = firstAffording(candidate.price); i < m_budgets.size(); ++i) {
            if (!m_best[i] || beatsByFirst(candidate, *m_best[i])) m_best[i] = candidate;
        }
        ++m_changes;
    }

    bool mayAdmit(const std::array<long double, 2>& bounds,
                  std::int64_t priceFloor) const override {
        // The subtree's cheapest inventory fits budget i first; where it fits none, nothing in the
        // subtree can be kept.
        const std::size_t i = firstAffording(priceFloor);
        if (i == m_budgets.size()) return false;
        if (!m_best[i]) return true;
        const long double bound = bounds[0];
        const ScoredInventory& best = *m_best[i];
        // The same tie rules as RankedArchive, against the best of budget i.
        if (!best.values[0]) return bound != kNoDefinedValue || priceFloor <= best.price;
        if (bound != *best.values[0]) return bound > *best.values[0];
        return priceFloor <= best.price;
    }

    // Budgets with the same best share a bar: the class ends at the last.
    std::vector<std::int64_t> priceClasses(std::int64_t priceFloor) const override {
        std::vector<std::int64_t> ends;
        for (std::size_t i = firstAffording(priceFloor); i < m_budgets.size(); ++i) {
            // Bests A, A, B for 1000, 2000, 3000 give the ends {2000, 3000}.
            const bool sameAsNext = i + 1 < m_budgets.size() && sameBest(m_best[i], m_best[i + 1]);
            if (!sameAsNext) ends.push_back(m_budgets[i]);
        }
        return ends;
    }

    // The distinct bests, the largest budget's first.
    std::vector<ScoredInventory> entries() const override {
        std::vector<ScoredInventory> distinct;
        for (auto best = m_best.rbegin(); best != m_best.rend(); ++best) {
            // Checks only the entry just taken, so a best shared by neighbouring budgets appears
            // once.
            if (*best && (distinct.empty() || distinct.back().inventory != (*best)->inventory))
                distinct.push_back(**best);
        }
        return distinct;
    }

private:
    static bool sameBest(const std::optional<ScoredInventory>& a,
                         const std::optional<ScoredInventory>& b) {
        return a.has_value() == b.has_value() && (!a || a->inventory == b->inventory);
    }

    std::size_t firstAffording(std::int64_t price) const {
        // The first budget at least price; m_budgets.size() where every budget is below it, as for
        // an unaffordable price.
        return static_cast<std::size_t>(
            std::lower_bound(m_budgets.begin(), m_budgets.end(), price) - m_budgets.begin());
    }

    std::vector<std::int64_t> m_budgets;
    std::vector<std::optional<ScoredInventory>> m_best;  // by budget
};

class ThresholdArchive final : public SearchArchive {
public:
    explicit ThresholdArchive(long double least) : m_least(least) {}

    bool admits(const ScoredInventory& candidate) const override {
        // m_held keeps an inventory from entering twice; the entries themselves have no cap.
        return candidate.values[0] && *candidate.values[0] >= m_least &&
               !m_held.contains(candidate.inventory);
    }

    void add(const ScoredInventory& candidate) override {
        m_held.insert(candidate.inventory);
        m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), candidate,
                                          beatsByFirst),
                         candidate);
        ++m_changes;
    }

    bool mayAdmit(const std::array<long double, 2>& bounds, std::int64_t) const override {
        // Only the first bound counts here; the price floor plays no part.
        return bounds[0] != kNoDefinedValue && bounds[0] >= m_least;
    }

    std::vector<ScoredInventory> entries() const override { return m_entries; }

private:
    long double m_least;
    std::vector<ScoredInventory> m_entries;  // best first
    std::set<InventorySlots> m_held;
};

// The staircase: x ascending, y strictly descending.
class ParetoArchive final : public SearchArchive {
public:
    bool admits(const ScoredInventory& c) const override {
        if (!c.values[0] || !c.values[1]) return false;
        // p is the first point with x at least c's and, by the staircase, the highest of those, so
        // only p can match or beat c on both. With points (1,9), (4,6), (8,2): c = (5,7) meets p =
        // (8,2) and is admitted; c = (3,5) meets p = (4,6) and is refused.
        const auto p = firstAtLeast(*c.values[0]);
        if (p == m_points.end() || *p->values[1] < *c.values[1]) return true;
        if (*p->values[0] > *c.values[0] || *p->values[1] > *c.values[1]) return false;
        // Only a point equal on both values is left here, and the tie-break decides.
        return comesFirst(c, *p);
    }

    void add(const ScoredInventory& c) override {
        const long double x = *c.values[0], y = *c.values[1];
        // Drop the points the newcomer matches or beats on both.
        m_points.erase(std::remove_if(m_points.begin(), m_points.end(),
                                      [&](const ScoredInventory& p) {
                                          // Removing these keeps y strictly falling as x rises, so
                                          // inserting at firstAtLeast(x) keeps the staircase
                                          // ordered.
                                          return *p.values[0] <= x && *p.values[1] <= y;
                                      }),
                       m_points.end());
        m_points.insert(firstAtLeast(x), c);
        ++m_changes;
    }

    bool mayAdmit(const std::array<long double, 2>& bounds,
                  std::int64_t priceFloor) const override {
        if (bounds[0] == kNoDefinedValue || bounds[1] == kNoDefinedValue) return false;
        // Of the points at least as far right, the first is the highest.
        const auto p = firstAtLeast(bounds[0]);
        if (p == m_points.end() || *p->values[1] < bounds[1]) return true;
        if (*p->values[0] > bounds[0] || *p->values[1] > bounds[1]) return false;
        // A subtree equal to p on both bounds can only win a tie, which needs a price no higher.
        return priceFloor <= p->price;
    }

    std::vector<ScoredInventory> entries() const override {
        // Reversed: the largest first value comes first.
        return {m_points.rbegin(), m_points.rend()};
    }

private:
    std::vector<ScoredInventory>::const_iterator firstAtLeast(long double x) const {
        // Binary search on x alone, relying on the points ascending by x.
        return std::lower_bound(
            m_points.begin(), m_points.end(), x,
            [](const ScoredInventory& p, long double value) { return *p.values[0] < value; });
    }

    std::vector<ScoredInventory> m_points;
};

}  // namespace

std::unique_ptr<SearchArchive> MakeRankedArchive(int count) {
    return std::make_unique<RankedArchive>(count);
}

std::unique_ptr<SearchArchive> MakeBudgetLadder(std::vector<std::int64_t> budgets) {
    // Budgets pass as given; firstAffording's binary search takes them as ascending.
    return std::make_unique<BudgetLadder>(std::move(budgets));
}

std::unique_ptr<SearchArchive> MakeThresholdArchive(long double least) {
    // Compared with >=, so an inventory exactly at least is kept.
    return std::make_unique<ThresholdArchive>(least);
}

std::unique_ptr<SearchArchive> MakeParetoArchive() {
    return std::make_unique<ParetoArchive>();
}
