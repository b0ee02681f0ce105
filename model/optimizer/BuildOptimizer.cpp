// The search in short. The candidates are the offered items the model
// accepts: items with rules of their own first, then plain items, the
// strongest first. A depth-first walk adds items in that order, so each
// multiset is met once. At every node and every position p, a box holds the
// totals of every inventory that adds up to the remaining slots of items
// from p on: the node's totals (while rule items are ahead, its cell sums
// plus the measured range of the rules' share) and, field by field, the most
// and the least the remaining items can add with the slots and gold left.
// FigureBounds bounds the goal over the box; once that is below the best
// inventory found, no later child can win. Where the goal rises throughout
// the box, an item that another beats in every field it reads, for no more
// gold, is passed over.
//
// What the search takes from the model's structure, each checked against
// plain enumeration by the tests: an item without a rule adds its cells and
// nothing else; the rules' share depends only on which rule items are held;
// a cell that fails fails every inventory that holds its item.

#include "model/optimizer/BuildOptimizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/optimizer/AddEnvelope.h"
#include "model/optimizer/FigureBounds.h"
#include "model/optimizer/TotalsFields.h"

namespace {

using Reason = OptimizerError::Reason;

constexpr long double kInfinity = INFINITY;
constexpr std::size_t kFields = kTotalsFieldCount;
// Below this a 32-bit total cannot saturate on the way to six items.
constexpr long double kSaturationGuard = 1 << 30;
// Relative room for a single-precision sum taken in another order: each of
// the at most seven additions rounds by 2⁻²⁴ of a partial sum, and no
// partial sum exceeds the magnitudes the margin is taken of.
constexpr long double kSingleSumRoom = 0x1p-18L;

std::size_t index(TotalsField field) {
    return static_cast<std::size_t>(field);
}

std::vector<std::int32_t> distinct(std::vector<std::int32_t> items) {
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

struct Candidate {
    std::int32_t sn = 0;
    std::int32_t price = 0;
    bool rule = false;                        // the model applies a rule of its own to it
    std::array<long double, kFields> adds{};  // what its cells add, rules aside
    // Plain, and every cell adds exactly: beside other items it adds its
    // cells to the totals, so the model's sum can be spared.
    bool additive = false;
    std::optional<long double> soloValue;
};

// What the candidates from one position on can add by their cells, by the
// goal's fields in FigureBounds::fields() order.
struct Suffix {
    std::vector<AddEnvelope> most, least;  // least: of the negated adds
    std::array<long double, kFields> maxAbs{};
    std::int64_t minPrice = std::numeric_limits<std::int64_t>::max();
};

struct Node {
    InventorySlots items{};  // ascending, then the empty slots
    int count = 0;
    CItem totals;
    std::array<long double, kFields> cellSum{};  // the items' cells, rules aside
    bool summed = true;                          // totals from the model's sum, not added up here
};

class Search {
public:
    Search(const BuildEvaluator& evaluator, const OptimizerRequest& request,
           const OptimizerProgress& progress)
        : m_evaluator(evaluator),
          m_request(request),
          m_progress(progress),
          m_bounds(evaluator, request.goal),
          m_startEvaluations(evaluator.evaluations()) {}

    OptimizerResult run();

private:
    Node keptNode();
    void prepareCandidates();
    void seekGoodStart(const Node& kept, int slotsLeft);
    void findDominators();
    void prepareSuffixes();
    void measureRuleEffects(const Node& kept);
    void visit(const Node& node, std::size_t from, int slotsLeft);
    void offer(const Node& node);
    std::optional<TotalsBox> reachable(const Node& node, std::size_t from, int slotsLeft) const;
    bool mayWin(long double bound, const Node& node, std::size_t from) const;
    bool affordable(const Node& node, const Candidate& candidate, int slotsLeft) const;
    std::optional<Node> childOf(const Node& node, const Candidate& candidate) const;
    bool stopping();

    const BuildEvaluator& m_evaluator;
    const OptimizerRequest& m_request;
    const OptimizerProgress& m_progress;
    FigureBounds m_bounds;
    std::uint64_t m_startEvaluations;

    std::vector<Candidate> m_candidates;  // rule items first, then plain ones
    std::size_t m_plainStart = 0;
    std::vector<Suffix> m_suffixes;           // by position, 0 … size
    std::array<bool, kFields> m_unbounded{};  // an inexact cell: the whole range
    // Every single-precision cell a multiple of 2⁻⁸ below 2¹³: any six of
    // them sum exactly in any order.
    std::array<bool, kFields> m_singleSumsExact{};
    // By position: the last plain candidate that can take this one's place
    // (adds at least as much to every field the goal reads, for no more
    // gold), or none.
    std::vector<std::optional<std::size_t>> m_lastDominator;
    std::array<long double, kFields> m_maxAbs{};
    // What the rules add beyond the cells, over every inventory of rule
    // items the search may reach: totals − cell sums.
    std::array<long double, kFields> m_ruleEffectLow{}, m_ruleEffectHigh{};
    bool m_pricesExact = true;
    std::int64_t m_refundPerSlot = 0;  // the most a negative price gives back

    OptimizerResult m_best;
    double m_share = 0;
    std::uint64_t m_visits = 0;
    bool m_stopped = false;
};

Node Search::keptNode() {
    if (m_request.budget < 0)
        throw OptimizerError(Reason::NegativeBudget, "the budget must not be negative");
    const std::vector<std::int32_t> offered = distinct(m_request.offered);
    const auto onOffer = [&](std::int32_t sn) {
        return std::binary_search(offered.begin(), offered.end(), sn);
    };
    for (const auto* list : {&m_request.keep, &m_request.exclude}) {
        for (std::int32_t sn : *list) {
            if (!onOffer(sn))
                throw OptimizerError(Reason::ItemNotOnOffer,
                                     "item " + std::to_string(sn) + " is not on offer", sn);
        }
    }
    for (std::int32_t sn : m_request.keep) {
        if (std::count(m_request.exclude.begin(), m_request.exclude.end(), sn)) {
            throw OptimizerError(Reason::ItemKeptAndExcluded,
                                 "item " + std::to_string(sn) + " is both kept and excluded", sn);
        }
    }
    const int kept = static_cast<int>(m_request.keep.size());
    if (kept > kInventorySlots)
        throw OptimizerError(Reason::TooManyKept, "at most six items can be kept");
    const int free = m_request.freeSlots.value_or(kInventorySlots - kept);
    if (m_request.freeSlots && (free < 1 || free > kInventorySlots))
        throw OptimizerError(Reason::FreeSlotsOutOfRange, "the free slots must number 1 to 6");
    if (kept + free > kInventorySlots) {
        throw OptimizerError(Reason::SlotsBeyondSix, std::to_string(kept) + " kept items and " +
                                                         std::to_string(free) +
                                                         " free slots exceed the six slots");
    }

    Node node;
    std::vector<std::int32_t> keep = m_request.keep;
    std::sort(keep.begin(), keep.end());
    std::copy(keep.begin(), keep.end(), node.items.begin());
    node.count = kept;
    if (!m_evaluator.sumItems(node.items, node.totals))
        throw OptimizerError(Reason::KeptItemsRejected, "the model rejects the kept items");
    for (std::int32_t sn : keep) {
        const std::array<long double, kFields> cells = m_evaluator.cells(sn);
        for (std::size_t i = 0; i < kFields; ++i) node.cellSum[i] += cells[i];
    }
    return node;
}

void Search::prepareCandidates() {
    const std::vector<std::int32_t> excluded = distinct(m_request.exclude);
    m_singleSumsExact.fill(true);
    const auto noteCells = [&](std::int32_t sn, const std::array<long double, kFields>& cells) {
        for (std::size_t i = 0; i < kFields; ++i) {
            const TotalsField f = TotalsField(i);
            const long double value = cells[i];
            m_maxAbs[index(f)] = std::max(m_maxAbs[index(f)], std::fabs(value));
            if (!m_evaluator.addsExactly(sn, f)) m_unbounded[index(f)] = true;
            if (std::fabs(value) >= 0x1p13L || value * 256 != std::trunc(value * 256))
                m_singleSumsExact[index(f)] = false;
        }
    };
    for (std::int32_t sn : m_request.keep) noteCells(sn, m_evaluator.cells(sn));

    std::vector<Candidate> rules, plain;
    for (std::int32_t sn : distinct(m_request.offered)) {
        if (std::binary_search(excluded.begin(), excluded.end(), sn)) continue;
        CItem solo;
        // A cell that fails fails every inventory holding the item.
        if (!m_evaluator.sumItems(InventorySlots{sn}, solo)) continue;
        Candidate c;
        c.sn = sn;
        c.price = solo.PriceTotal;
        c.rule = m_evaluator.hasItemRule(sn);
        c.adds = m_evaluator.cells(sn);
        c.soloValue = GoalValue(m_request.goal, m_evaluator.figures(m_evaluator.statistics(solo)));
        if (!m_evaluator.priceAddsExactly(sn)) m_pricesExact = false;
        noteCells(sn, c.adds);

        // A plain item that adds nothing the goal reads only costs gold.
        const bool addsNothing = std::all_of(
            m_bounds.fields().begin(), m_bounds.fields().end(),
            [&](TotalsField f) { return c.adds[index(f)] == 0 && m_evaluator.addsExactly(sn, f); });
        if (!c.rule && addsNothing && c.price > 0 && m_evaluator.priceAddsExactly(sn)) continue;
        c.additive = !c.rule && m_evaluator.priceAddsExactly(sn);
        for (std::size_t i = 0; i < kFields; ++i) {
            if (c.adds[i] != 0 && !m_evaluator.addsExactly(sn, TotalsField(i))) c.additive = false;
        }
        m_refundPerSlot = std::max<std::int64_t>(m_refundPerSlot, -std::int64_t{c.price});
        (c.rule ? rules : plain).push_back(c);
    }
    // Strong items first, so that good inventories are met early.
    const auto stronger = [](const Candidate& a, const Candidate& b) {
        if (a.soloValue != b.soloValue) {
            if (!a.soloValue || !b.soloValue) return a.soloValue.has_value();
            return *a.soloValue > *b.soloValue;
        }
        return a.price != b.price ? a.price < b.price : a.sn < b.sn;
    };
    std::sort(rules.begin(), rules.end(), stronger);
    std::sort(plain.begin(), plain.end(), stronger);
    m_candidates = rules;
    m_plainStart = rules.size();
    m_candidates.insert(m_candidates.end(), plain.begin(), plain.end());
    // A single-precision sum is exact in any order only if all its cells are.
    for (Candidate& c : m_candidates) {
        for (std::size_t i = 0; i < kFields; ++i) {
            if (c.adds[i] != 0 && IsSingleField(TotalsField(i)) && !m_singleSumsExact[i])
                c.additive = false;
        }
    }
    findDominators();
}

void Search::findDominators() {
    m_lastDominator.assign(m_candidates.size(), std::nullopt);
    if (!m_pricesExact) return;
    for (TotalsField f : m_bounds.fields()) {
        if (m_unbounded[index(f)] || (IsSingleField(f) && !m_singleSumsExact[index(f)])) return;
    }
    for (std::size_t q = m_plainStart; q < m_candidates.size(); ++q) {
        const Candidate& taken = m_candidates[q];
        for (std::size_t a = m_plainStart; a < m_candidates.size(); ++a) {
            const Candidate& other = m_candidates[a];
            if (a == q || other.price > taken.price) continue;
            // Equal in price, the lower serial number wins a tie.
            if (other.price == taken.price && other.sn > taken.sn) continue;
            const bool addsAsMuch = std::all_of(
                m_bounds.fields().begin(), m_bounds.fields().end(),
                [&](TotalsField f) { return other.adds[index(f)] >= taken.adds[index(f)]; });
            if (addsAsMuch) m_lastDominator[q] = std::max(m_lastDominator[q].value_or(a), a);
        }
    }
}

void Search::prepareSuffixes() {
    const std::vector<TotalsField>& fields = m_bounds.fields();
    // Without exact prices the budget bounds nothing.
    const auto priceOf = [&](const Candidate& c) -> long double {
        return m_pricesExact ? c.price : 0;
    };
    m_suffixes.clear();
    for (std::size_t from = 0; from <= m_candidates.size(); ++from) {
        Suffix s;
        for (TotalsField f : fields) {
            std::vector<AddEnvelope::Point> most, least;
            for (std::size_t p = from; p < m_candidates.size(); ++p) {
                const Candidate& c = m_candidates[p];
                most.push_back({priceOf(c), c.adds[index(f)]});
                least.push_back({priceOf(c), -c.adds[index(f)]});
                s.maxAbs[index(f)] = std::max(s.maxAbs[index(f)], std::fabs(c.adds[index(f)]));
            }
            s.most.emplace_back(std::move(most));
            s.least.emplace_back(std::move(least));
        }
        for (std::size_t p = from; p < m_candidates.size(); ++p)
            s.minPrice = std::min<std::int64_t>(s.minPrice, m_candidates[p].price);
        m_suffixes.push_back(std::move(s));
    }
}

void Search::measureRuleEffects(const Node& kept) {
    m_ruleEffectLow.fill(kInfinity);
    m_ruleEffectHigh.fill(-kInfinity);
    const int free =
        m_request.freeSlots.value_or(kInventorySlots - static_cast<int>(m_request.keep.size()));
    // Every multiset of rule items the budget allows, beside the kept items.
    std::vector<std::size_t> chosen;
    const auto measure = [&](const Node& node) {
        for (TotalsField f : m_bounds.fields()) {
            const long double effect = FieldValue(node.totals, f) - node.cellSum[index(f)];
            m_ruleEffectLow[index(f)] = std::min(m_ruleEffectLow[index(f)], effect);
            m_ruleEffectHigh[index(f)] = std::max(m_ruleEffectHigh[index(f)], effect);
        }
    };
    const auto extend = [&](auto& self, const Node& node, std::size_t from, int slotsLeft) -> void {
        measure(node);
        if (slotsLeft == 0) return;
        for (std::size_t p = from; p < m_plainStart; ++p) {
            const Candidate& candidate = m_candidates[p];
            if (!affordable(node, candidate, slotsLeft)) continue;
            if (const std::optional<Node> child = childOf(node, candidate))
                self(self, *child, p, slotsLeft - 1);
        }
    };
    extend(extend, kept, 0, free);
}

std::optional<Node> Search::childOf(const Node& node, const Candidate& candidate) const {
    Node child = node;
    auto end = child.items.begin() + child.count;
    std::copy_backward(std::upper_bound(child.items.begin(), end, candidate.sn), end, end + 1);
    *std::upper_bound(child.items.begin(), end, candidate.sn) = candidate.sn;
    ++child.count;
    for (std::size_t i = 0; i < kFields; ++i) child.cellSum[i] += candidate.adds[i];

    // A plain item beside others adds its cells and nothing else; the sums
    // are exact while no integer total nears saturation.
    bool added = candidate.additive && std::fabs(static_cast<long double>(child.totals.PriceTotal) +
                                                 candidate.price) < kSaturationGuard;
    for (std::size_t i = 0; added && i < kFields; ++i) {
        const TotalsField f = TotalsField(i);
        if (candidate.adds[i] == 0) continue;
        const long double sum = FieldValue(child.totals, f) + candidate.adds[i];
        if (!IsSingleField(f) && std::fabs(sum) >= kSaturationGuard) added = false;
    }
    if (added) {
        for (std::size_t i = 0; i < kFields; ++i) {
            const TotalsField f = TotalsField(i);
            if (candidate.adds[i] == 0) continue;
            const long double sum = FieldValue(child.totals, f) + candidate.adds[i];
            SetFieldLowerBound(child.totals, f, sum);  // exact: no rounding happens
        }
        child.totals.PriceTotal += candidate.price;
        child.summed = false;
        return child;
    }
    child.summed = true;
    if (!m_evaluator.sumItems(child.items, child.totals)) return std::nullopt;
    return child;
}

// A good inventory before the search, so that its bounds cut early: add the
// best item while one fits, then swap single items while that helps. Only
// the order of the search depends on it, never its result.
void Search::seekGoodStart(const Node& kept, int slotsLeft) {
    std::vector<const Candidate*> chosen;
    const auto build = [&](const std::vector<const Candidate*>& items) -> std::optional<Node> {
        Node node = kept;
        for (const Candidate* c : items) {
            std::optional<Node> next = childOf(node, *c);
            if (!next) return std::nullopt;
            node = std::move(*next);
        }
        return node;
    };
    const auto improves = [&](const std::vector<const Candidate*>& items) {
        const std::optional<Node> node = build(items);
        if (!node || node->totals.PriceTotal > m_request.budget) return false;
        const std::optional<long double> before = m_best.value;
        const std::int32_t price = m_best.price;
        const InventorySlots inventory = m_best.inventory;
        offer(*node);
        return m_best.found &&
               (m_best.value != before || m_best.price != price || m_best.inventory != inventory);
    };
    offer(kept);
    for (bool better = true; better && !stopping();) {
        better = false;
        if (static_cast<int>(chosen.size()) < slotsLeft) {
            std::vector<const Candidate*> best;
            for (const Candidate& c : m_candidates) {
                std::vector<const Candidate*> items = chosen;
                items.push_back(&c);
                if (improves(items)) best = items;
            }
            if (!best.empty()) {
                chosen = best;
                better = true;
                continue;
            }
        }
        for (std::size_t slot = 0; slot < chosen.size() && !better; ++slot) {
            for (const Candidate& c : m_candidates) {
                std::vector<const Candidate*> items = chosen;
                items[slot] = &c;
                if (improves(items)) {
                    chosen = items;
                    better = true;
                }
            }
        }
    }
}

bool Search::affordable(const Node& node, const Candidate& candidate, int slotsLeft) const {
    if (!m_pricesExact) return true;
    const std::int64_t left = m_request.budget - node.totals.PriceTotal;
    return candidate.price <= left + (slotsLeft - 1) * m_refundPerSlot;
}

// The totals of every inventory that adds to the node's items up to
// slotsLeft plain items from position `from` on; nullopt when none is
// affordable.
std::optional<TotalsBox> Search::reachable(const Node& node, std::size_t from,
                                           int slotsLeft) const {
    const Suffix& suffix = m_suffixes[from];
    const long double budgetLeft =
        m_pricesExact ? m_request.budget - node.totals.PriceTotal : INFINITY;

    TotalsBox box;
    box.base = node.totals;
    for (std::size_t i = 0; i < kFields; ++i)
        box.lower[i] = box.upper[i] = FieldValue(node.totals, TotalsField(i));
    // With rule items still to come, the rules' share is only known to lie
    // in their measured range; after them it is already in the totals.
    const bool rulesAhead = from < m_plainStart;
    const std::vector<TotalsField>& fields = m_bounds.fields();
    for (std::size_t j = 0; j < fields.size(); ++j) {
        const std::size_t i = index(fields[j]);
        const long double base = rulesAhead ? node.cellSum[i] : box.lower[i];
        const long double effectLow = rulesAhead ? m_ruleEffectLow[i] : 0;
        const long double effectHigh = rulesAhead ? m_ruleEffectHigh[i] : 0;
        const bool single = IsSingleField(fields[j]);
        if (m_unbounded[i] ||
            (!single && std::fabs(base) + kInventorySlots * m_maxAbs[i] >= kSaturationGuard)) {
            box.lower[i] = -kInfinity;
            box.upper[i] = kInfinity;
            continue;
        }
        const long double up = suffix.most[j].most(slotsLeft, budgetLeft);
        if (up == -kInfinity) return std::nullopt;
        const long double down = -suffix.least[j].most(slotsLeft, budgetLeft);
        if (single) {
            const bool rounds = (suffix.maxAbs[i] > 0 || rulesAhead) && !m_singleSumsExact[i];
            const long double room =
                rounds ? kSingleSumRoom * (std::fabs(box.lower[i]) + 12 * m_maxAbs[i] + 1) : 0;
            box.lower[i] = base + effectLow + down - room;
            box.upper[i] = base + effectHigh + up + room;
        } else {
            box.lower[i] = base + effectLow + std::ceil(down);
            box.upper[i] = base + effectHigh + std::floor(up);
        }
    }
    return box;
}

bool Search::mayWin(long double bound, const Node& node, std::size_t from) const {
    if (!m_best.value) return true;
    if (bound != *m_best.value) return bound > *m_best.value;
    // Equal at best: only a cheaper inventory could still win.
    if (!m_pricesExact || m_refundPerSlot > 0) return true;
    return node.totals.PriceTotal + m_suffixes[from].minPrice <= m_best.price;
}

void Search::offer(const Node& node) {
    if (node.totals.PriceTotal > m_request.budget) return;
    const InventorySlots& inventory = node.items;
    const auto valueOf = [&](const CItem& totals) {
        return GoalValue(m_request.goal, m_evaluator.figures(m_evaluator.statistics(totals)));
    };
    const auto beats = [&](const std::optional<long double>& value, const CItem& totals) {
        return !m_best.found || BeatsInventory(value, totals.PriceTotal, inventory, m_best.value,
                                               m_best.price, m_best.inventory);
    };
    std::optional<long double> value = valueOf(node.totals);
    if (!beats(value, node.totals)) return;
    // The best so far always carries the model's own sum.
    CItem totals = node.totals;
    if (!node.summed) {
        if (!m_evaluator.sumItems(inventory, totals)) return;
        value = valueOf(totals);
        if (!beats(value, totals)) return;
    }
    m_best.found = true;
    m_best.inventory = inventory;
    m_best.price = totals.PriceTotal;
    m_best.value = value;
}

bool Search::stopping() {
    if (m_stopped) return true;
    if (m_request.evaluationLimit != 0 &&
        m_evaluator.evaluations() - m_startEvaluations >= m_request.evaluationLimit) {
        m_stopped = true;
    } else if (m_progress && m_visits++ % 256 == 0 && !m_progress(m_share)) {
        m_stopped = m_best.cancelled = true;
    }
    return m_stopped;
}

void Search::visit(const Node& node, std::size_t from, int slotsLeft) {
    offer(node);
    if (slotsLeft == 0) return;
    const bool root = node.count == static_cast<int>(m_request.keep.size());
    // The bound covers every inventory that adds items from p on, and it
    // only shrinks as p grows; it changes only where the box does.
    std::optional<TotalsBox> lastBox;
    long double bound = 0;
    // Where the goal rises throughout the node's first box, a dominated
    // item is never needed: swapping in its dominator loses nothing.
    std::optional<bool> rises;
    for (std::size_t p = from; p < m_candidates.size(); ++p) {
        if (stopping()) return;
        if (root) m_share = static_cast<double>(p) / m_candidates.size();
        // With one slot left a child costs less to evaluate than a bound:
        // bound once, then take every child.
        if (slotsLeft > 1 || !lastBox) {
            std::optional<TotalsBox> box = reachable(node, p, slotsLeft);
            if (!box) return;
            if (!lastBox || box->lower != lastBox->lower || box->upper != lastBox->upper) {
                bound = m_bounds.goalUpperBound(*box);
                lastBox = std::move(box);
            }
            if (!mayWin(bound, node, p)) return;
        }
        if (p >= m_plainStart && m_lastDominator[p] && *m_lastDominator[p] >= from) {
            if (!rises) rises = m_bounds.goalRisesThroughout(*lastBox);
            if (*rises) continue;
        }
        const Candidate& candidate = m_candidates[p];
        if (!affordable(node, candidate, slotsLeft)) continue;
        // Rejected here, rejected with anything added: the same cells fail.
        if (const std::optional<Node> child = childOf(node, candidate))
            visit(*child, p, slotsLeft - 1);
    }
}

OptimizerResult Search::run() {
    const Node kept = keptNode();
    prepareCandidates();
    // Only an item with a negative price could bring the total back.
    if (kept.totals.PriceTotal > m_request.budget && m_refundPerSlot == 0) {
        throw OptimizerError(Reason::KeptItemsOverBudget,
                             "the kept items cost " + std::to_string(kept.totals.PriceTotal) +
                                 ", more than the budget " + std::to_string(m_request.budget),
                             0, kept.totals.PriceTotal);
    }
    prepareSuffixes();
    measureRuleEffects(kept);
    const int free =
        m_request.freeSlots.value_or(kInventorySlots - static_cast<int>(m_request.keep.size()));
    seekGoodStart(kept, free);
    visit(kept, 0, free);
    m_best.proven = !m_stopped;
    m_best.evaluations = m_evaluator.evaluations() - m_startEvaluations;
    if (m_progress && !m_stopped) m_progress(1.0);
    return m_best;
}

}  // namespace

OptimizerResult OptimizeBuild(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                              const OptimizerProgress& progress) {
    return Search(evaluator, request, progress).run();
}

bool BeatsInventory(const std::optional<long double>& aValue, std::int32_t aPrice,
                    const InventorySlots& aInventory, const std::optional<long double>& bValue,
                    std::int32_t bPrice, const InventorySlots& bInventory) {
    if (aValue != bValue) {
        if (!aValue || !bValue) return aValue.has_value();
        return *aValue > *bValue;
    }
    if (aPrice != bPrice) return aPrice < bPrice;
    // Ascending lists with the empty slots last: a shorter list that is a
    // prefix of the other comes first.
    for (std::size_t i = 0; i < aInventory.size(); ++i) {
        if (aInventory[i] == bInventory[i]) continue;
        if (aInventory[i] == 0 || bInventory[i] == 0) return aInventory[i] == 0;
        return aInventory[i] < bInventory[i];
    }
    return false;
}
