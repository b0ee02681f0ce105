// The search in short. The candidates are the offered items the model
// accepts: items with rules of their own first, then plain items, the
// strongest first. A depth-first walk adds items in that order, so each
// multiset is met once. At every node and every position p, a box holds the
// totals of every inventory that adds up to the remaining slots of items
// from p on: the node's totals (while rule items are ahead, its cell sums
// plus the measured range of the rules' share) and, field by field, the most
// and the least the remaining items can add with the slots and gold left.
// FigureBounds bounds each objective and each limited figure over the box;
// once the archive can admit nothing within those bounds, or a limit is out
// of reach, no later child can enter. Where the objectives and limits rise
// throughout the box and the archive keeps one inventory per value, an item
// that another beats in every field they read, for no more gold, is passed
// over. Where the archive holds price classes to bars of their own (a
// curve's budgets), each class is bounded within its own budget, and the
// children of a node inherit only the classes still in reach.
//
// What the search takes from the model's structure, each checked against
// plain enumeration by the tests: an item without a rule adds its cells and
// nothing else; the rules' share depends only on which rule items are held;
// a cell that fails fails every inventory that holds its item.

#include "model/optimizer/InventorySearch.h"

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

// Farther from any limit than a figure's value can be.
constexpr long double kUndefinedShortfall = 1e30L;

// A limit on the figure's value, with a bound of the figure's value (at least)
// or of its negation (at most) over a box.
struct LimitCheck {
    FigureLimit limit;
    FigureBounds bounds;

    bool metBy(const FigureValues& figures) const { return MeetsLimit(limit, figures); }
    // How far the figures fall short of the limit, relative to it; 0 when met.
    long double shortOf(const FigureValues& figures) const {
        const std::optional<long double>& value = figures[static_cast<std::size_t>(limit.figure)];
        if (!value) return kUndefinedShortfall;
        const long double gap = limit.atLeast ? limit.value - *value : *value - limit.value;
        return std::max(0.0L, gap) / (std::fabs(limit.value) + 1);
    }
    bool reachableIn(const TotalsBox& box) const {
        const long double bound = bounds.goalUpperBound(box);
        return limit.atLeast ? bound >= limit.value : -bound <= limit.value;
    }
};

// The goal whose value is the figure itself (atLeast) or its negation.
Goal figureGoal(Figure figure, bool rising) {
    return {{{figure, static_cast<long double>(rising ? FigureSense(figure) : -FigureSense(figure))}}};
}

// Every figure the objectives and limits read, weighted so that the goal
// rises throughout a box only where swapping in an item that adds more to
// every field read can make no objective worse nor break a limit.
Goal readingGoal(const std::vector<Goal>& objectives, const std::vector<FigureLimit>& limits) {
    Goal reading;
    for (const Goal& goal : objectives)
        reading.terms.insert(reading.terms.end(), goal.terms.begin(), goal.terms.end());
    for (const FigureLimit& limit : limits) {
        // A larger figure is better for an "at least" limit: it stays met.
        const bool risingKeepsIt = limit.atLeast == (FigureSense(limit.figure) > 0);
        reading.terms.push_back({limit.figure, risingKeepsIt ? 1.0L : -1.0L});
    }
    return reading;
}

// The prices at which an inventory of a subtree may still enter the
// archive: its classes outside are out of reach there, and stay so below.
struct PriceWindow {
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    std::int64_t high = 0;
};

// The last box bounded and its objectives' bounds: the box changes only
// now and then as a node's children move on.
struct BoundMemo {
    std::optional<TotalsBox> box;
    std::optional<std::array<long double, 2>> bounds;
};

class Search {
public:
    Search(const BuildEvaluator& evaluator, const OptimizerRequest& request,
           const std::vector<Goal>& objectives, SearchArchive& archive, bool oneByValue,
           const OptimizerProgress& progress)
        : m_evaluator(evaluator),
          m_request(request),
          m_progress(progress),
          m_objectives(objectives),
          m_archive(archive),
          m_oneByValue(oneByValue),
          m_bounds(evaluator, readingGoal(objectives, request.limits)),
          m_startEvaluations(evaluator.evaluations()) {
        for (const Goal& goal : objectives) m_objectiveBounds.emplace_back(evaluator, goal);
        for (const FigureLimit& limit : request.limits)
            m_limits.push_back({limit, FigureBounds(evaluator, figureGoal(limit.figure, limit.atLeast))});
    }

    SearchOutcome run();

private:
    Node keptNode();
    void prepareCandidates();
    void seekGoodStart(const Node& kept, int slotsLeft,
                       const std::optional<std::array<long double, 2>>& blend = std::nullopt);
    void seekGoodFrontier(const Node& kept, int slotsLeft);
    void findDominators();
    void prepareSuffixes();
    void measureRuleEffects(const Node& kept);
    void visit(const Node& node, std::size_t from, int slotsLeft, PriceWindow live);
    void offer(const Node& node);
    std::optional<TotalsBox> reachable(const Node& node, std::size_t from, int slotsLeft,
                                       std::int64_t budget) const;
    bool narrowToLiveClasses(const Node& node, std::size_t from, int slotsLeft,
                             PriceWindow& live, BoundMemo& memo) const;
    std::int64_t priceFloor(const Node& node, std::size_t from) const;

    std::optional<std::array<long double, 2>> objectiveBounds(const TotalsBox& box) const;
    std::optional<ScoredInventory> score(const Node& node, const CItem& totals) const;
    long double limitShortfall(const CItem& totals) const;
    bool affordable(const Node& node, const Candidate& candidate, int slotsLeft) const;
    std::optional<Node> childOf(const Node& node, const Candidate& candidate) const;
    bool stopping();

    const BuildEvaluator& m_evaluator;
    const OptimizerRequest& m_request;
    const OptimizerProgress& m_progress;
    const std::vector<Goal>& m_objectives;
    SearchArchive& m_archive;
    // The archive keeps one inventory per value: an inventory that another
    // matches for less gold is never needed.
    bool m_oneByValue;
    FigureBounds m_bounds;  // for the fields read and where they all rise
    std::vector<FigureBounds> m_objectiveBounds;
    std::vector<LimitCheck> m_limits;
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

    bool m_found = false;
    bool m_cancelled = false;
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

    for (const FigureLimit& low : m_request.limits) {
        for (const FigureLimit& high : m_request.limits) {
            if (low.figure == high.figure && low.atLeast && !high.atLeast && low.value > high.value)
                throw OptimizerError(Reason::LimitsContradict,
                                     "the limits on " + std::string(FigureName(low.figure)) +
                                         " contradict each other: at least " +
                                         LimitValueText(low.value) + ", at most " +
                                         LimitValueText(high.value));
        }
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
        c.soloValue =
            GoalValue(m_objectives[0], m_evaluator.figures(m_evaluator.statistics(solo)));
        if (!m_evaluator.priceAddsExactly(sn)) m_pricesExact = false;
        noteCells(sn, c.adds);

        // A plain item that adds nothing the goal reads only costs gold.
        const bool addsNothing = std::all_of(
            m_bounds.fields().begin(), m_bounds.fields().end(),
            [&](TotalsField f) { return c.adds[index(f)] == 0 && m_evaluator.addsExactly(sn, f); });
        if (m_oneByValue && !c.rule && addsNothing && c.price > 0 &&
            m_evaluator.priceAddsExactly(sn))
            continue;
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
// best item while one fits, then swap single items while that helps; while
// the limits are not met, "best" is nearest to meeting them. Only the order
// of the search depends on it, never its result.
// With a blend of the two objectives, "better" is a higher blend of their
// values, and every inventory met is offered to the archive.
void Search::seekGoodStart(const Node& kept, int slotsLeft,
                           const std::optional<std::array<long double, 2>>& blend) {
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
    long double shortfall = limitShortfall(kept.totals);
    long double bestBlend = -kInfinity;
    const auto improves = [&](const std::vector<const Candidate*>& items) {
        const std::optional<Node> node = build(items);
        if (!node || node->totals.PriceTotal > m_request.budget) return false;
        if (shortfall > 0) {
            const long double nearer = limitShortfall(node->totals);
            if (nearer >= shortfall) return false;
            shortfall = nearer;
            offer(*node);
            return true;
        }
        if (blend) {
            offer(*node);
            const std::optional<ScoredInventory> scored = score(*node, node->totals);
            if (!scored || !scored->values[0] || !scored->values[1]) return false;
            const long double mixed =
                (*blend)[0] * *scored->values[0] + (*blend)[1] * *scored->values[1];
            if (!(mixed > bestBlend)) return false;
            bestBlend = mixed;
            return true;
        }
        const std::uint64_t before = m_archive.changes();
        offer(*node);
        return m_archive.changes() != before;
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

// Frontier points before the search: the best of each objective, then of
// blends between them, each scaled by the best value the greedy reached.
void Search::seekGoodFrontier(const Node& kept, int slotsLeft) {
    // Blends from one objective to the other; more cost more than they cut.
    constexpr int kBlends = 10;
    seekGoodStart(kept, slotsLeft, std::array<long double, 2>{1, 0});
    seekGoodStart(kept, slotsLeft, std::array<long double, 2>{0, 1});
    std::array<long double, 2> scale{1, 1};
    for (const ScoredInventory& point : m_archive.entries()) {
        for (std::size_t i = 0; i < 2; ++i)
            scale[i] = std::max(scale[i], std::fabs(*point.values[i]));
    }
    for (int step = 1; step < kBlends && !stopping(); ++step) {
        const long double share = static_cast<long double>(step) / kBlends;
        seekGoodStart(kept, slotsLeft,
                      std::array<long double, 2>{share / scale[0], (1 - share) / scale[1]});
    }
}

bool Search::affordable(const Node& node, const Candidate& candidate, int slotsLeft) const {
    if (!m_pricesExact) return true;
    const std::int64_t left = m_request.budget - node.totals.PriceTotal;
    return candidate.price <= left + (slotsLeft - 1) * m_refundPerSlot;
}

// The totals of every inventory within `budget` that adds to the node's
// items up to slotsLeft plain items from position `from` on; nullopt when
// none is affordable.
std::optional<TotalsBox> Search::reachable(const Node& node, std::size_t from, int slotsLeft,
                                           std::int64_t budget) const {
    const Suffix& suffix = m_suffixes[from];
    const long double budgetLeft = m_pricesExact ? budget - node.totals.PriceTotal : INFINITY;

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

// The objectives' bounds over the box; nullopt where a limit is out of reach.
std::optional<std::array<long double, 2>> Search::objectiveBounds(const TotalsBox& box) const {
    for (const LimitCheck& check : m_limits) {
        if (!check.reachableIn(box)) return std::nullopt;
    }
    std::array<long double, 2> bounds{};
    for (std::size_t i = 0; i < m_objectiveBounds.size(); ++i)
        bounds[i] = m_objectiveBounds[i].goalUpperBound(box);
    return bounds;
}

// Narrows `live` to the archive's price classes that may still admit an
// inventory adding items from `from` on, each bounded within its own budget
// (at best equal: only a cheaper inventory could still enter); false when
// none may. A class left out stays out for every later position and every
// child: their inventories are among these, and the bars only rise.
bool Search::narrowToLiveClasses(const Node& node, std::size_t from, int slotsLeft,
                                 PriceWindow& live, BoundMemo& memo) const {
    const std::int64_t floor = std::max(live.low, priceFloor(node, from));
    const std::vector<std::int64_t> ends = m_archive.priceClasses(floor);
    const auto mayEnter = [&](std::size_t k) {
        std::optional<TotalsBox> box = reachable(node, from, slotsLeft, std::min(ends[k], live.high));
        if (!box) return false;
        if (!memo.box || box->lower != memo.box->lower || box->upper != memo.box->upper) {
            memo.bounds = objectiveBounds(*box);
            memo.box = std::move(box);
        }
        const std::int64_t classFloor = k == 0 ? floor : std::max(floor, ends[k - 1] + 1);
        return memo.bounds && m_archive.mayAdmit(*memo.bounds, classFloor);
    };
    std::size_t first = 0, last = ends.size();  // the live classes: [first, last)
    while (last > first + 1 && ends[last - 2] >= live.high) --last;
    while (first < last && !mayEnter(first)) ++first;
    if (first == last) return false;
    if (first > 0) live.low = std::max(live.low, ends[first - 1] + 1);
    for (; last - 1 > first && !mayEnter(last - 1); --last) live.high = ends[last - 2];
    return true;
}

// The least any inventory adding items from `from` on can cost.
std::int64_t Search::priceFloor(const Node& node, std::size_t from) const {
    return !m_pricesExact || m_refundPerSlot > 0
               ? std::numeric_limits<std::int64_t>::min()
               : node.totals.PriceTotal + m_suffixes[from].minPrice;
}


long double Search::limitShortfall(const CItem& totals) const {
    if (m_limits.empty()) return 0;
    const FigureValues figures = m_evaluator.figures(m_evaluator.statistics(totals));
    long double total = 0;
    for (const LimitCheck& check : m_limits) total += check.shortOf(figures);
    return total;
}

// The inventory's values; nullopt where it breaks a limit.
std::optional<ScoredInventory> Search::score(const Node& node, const CItem& totals) const {
    const FigureValues figures = m_evaluator.figures(m_evaluator.statistics(totals));
    for (const LimitCheck& check : m_limits) {
        if (!check.metBy(figures)) return std::nullopt;
    }
    ScoredInventory scored;
    scored.inventory = node.items;
    scored.price = totals.PriceTotal;
    for (std::size_t i = 0; i < m_objectives.size(); ++i)
        scored.values[i] = GoalValue(m_objectives[i], figures);
    return scored;
}

void Search::offer(const Node& node) {
    if (node.totals.PriceTotal > m_request.budget) return;
    std::optional<ScoredInventory> scored = score(node, node.totals);
    if (!scored) return;
    m_found = true;
    if (!m_archive.admits(*scored)) return;
    // What the archive keeps always carries the model's own sum.
    if (!node.summed) {
        CItem totals;
        if (!m_evaluator.sumItems(node.items, totals)) return;
        scored = score(node, totals);
        if (!scored || !m_archive.admits(*scored)) return;
    }
    m_archive.add(*scored);
}

bool Search::stopping() {
    if (m_stopped) return true;
    if (m_request.evaluationLimit != 0 &&
        m_evaluator.evaluations() - m_startEvaluations >= m_request.evaluationLimit) {
        m_stopped = true;
    } else if (m_progress && m_visits++ % 256 == 0 && !m_progress(m_share)) {
        m_stopped = m_cancelled = true;
    }
    return m_stopped;
}

void Search::visit(const Node& node, std::size_t from, int slotsLeft, PriceWindow live) {
    offer(node);
    if (slotsLeft == 0) return;
    const bool root = node.count == static_cast<int>(m_request.keep.size());
    // The bounds cover every inventory that adds items from p on, and they
    // only shrink as p grows.
    BoundMemo memo;
    bool bounded = false;
    // Where the goal rises throughout the node's first box, a dominated
    // item is never needed: swapping in its dominator loses nothing.
    std::optional<bool> rises;
    for (std::size_t p = from; p < m_candidates.size(); ++p) {
        if (stopping()) return;
        if (root) m_share = static_cast<double>(p) / m_candidates.size();
        // With one slot left a child costs less to evaluate than a bound:
        // bound once, then take every child.
        if (slotsLeft > 1 || !bounded) {
            if (!narrowToLiveClasses(node, p, slotsLeft, live, memo)) return;
            bounded = true;
        }
        if (m_oneByValue && p >= m_plainStart && m_lastDominator[p] &&
            *m_lastDominator[p] >= from) {
            if (!rises) {
                const std::optional<TotalsBox> box =
                    reachable(node, p, slotsLeft, m_request.budget);
                rises = box && m_bounds.goalRisesThroughout(*box);
            }
            if (*rises) continue;
        }
        const Candidate& candidate = m_candidates[p];
        if (!affordable(node, candidate, slotsLeft)) continue;
        // Rejected here, rejected with anything added: the same cells fail.
        if (const std::optional<Node> child = childOf(node, candidate))
            visit(*child, p, slotsLeft - 1, live);
    }
}

SearchOutcome Search::run() {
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
    if (m_objectives.size() == 2)
        seekGoodFrontier(kept, free);
    else
        seekGoodStart(kept, free);
    visit(kept, 0, free, {.high = m_request.budget});
    if (m_progress && !m_stopped) m_progress(1.0);
    return {m_archive.entries(), m_found, !m_stopped, m_cancelled,
            m_evaluator.evaluations() - m_startEvaluations};
}

}  // namespace

SearchOutcome SearchInventories(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                                const std::vector<Goal>& objectives, SearchArchive& archive,
                                bool oneByValue, const OptimizerProgress& progress) {
    return Search(evaluator, request, objectives, archive, oneByValue, progress).run();
}
