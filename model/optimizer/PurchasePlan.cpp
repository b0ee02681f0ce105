#include "model/optimizer/PurchasePlan.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/optimizer/BudgetCurve.h"
#include "model/optimizer/InventorySearch.h"
#include "model/optimizer/PlanEndings.h"

namespace {

// Shares the progress between the steps: the `part`-th reports its share
// within its own slice.
OptimizerProgress partOfProgress(const OptimizerProgress& progress, std::size_t part,
                                 std::size_t parts) {
    if (!progress) return {};
    return [progress, part, parts](double done) {
        return progress((static_cast<double>(part) + done) / static_cast<double>(parts));
    };
}

std::vector<std::int32_t> heldItems(const InventorySlots& inventory) {
    std::vector<std::int32_t> items;
    for (std::int32_t sn : inventory) {
        if (sn != 0) items.push_back(sn);
    }
    return items;
}

// The items of `after` beyond those of `before` (both ascending).
std::vector<std::int32_t> addedItems(const std::vector<std::int32_t>& before,
                                     const std::vector<std::int32_t>& after) {
    std::vector<std::int32_t> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    return added;
}

void requireRising(const std::vector<std::int64_t>& checkpoints) {
    for (std::size_t i = 1; i < checkpoints.size(); ++i) {
        if (checkpoints[i] <= checkpoints[i - 1])
            throw OptimizerError(OptimizerError::Reason::CheckpointsNotRising,
                                 "the checkpoints must rise: " + std::to_string(checkpoints[i]) +
                                     " follows " + std::to_string(checkpoints[i - 1]));
    }
}

// The slots the whole plan may fill: the kept items and the free slots.
int planSlots(const OptimizerRequest& request) {
    const int kept = static_cast<int>(request.keep.size());
    return kept + request.freeSlots.value_or(kInventorySlots - kept);
}

// Keeps, of the inventories a search meets, the ends of buying orders over
// the first `steps` checkpoints: each inventory met is the last step of its
// best order (PlanEndings), and the best order so far is kept. A subtree
// can hold a better order only where the most its value may reach, added
// to the best sum over the checkpoints before, reaches the best sum: an
// order's sum before its last step is at most that best, and rounding keeps
// the order of sums, so the test needs no room.
class PlanEndArchive final : public SearchArchive {
public:
    PlanEndArchive(PlanEndings& endings, std::size_t steps, long double bestBefore,
                   std::optional<PlannedChain> inTurn)
        : m_endings(endings),
          m_steps(steps),
          m_bestBefore(bestBefore),
          m_best(std::move(inTurn)),
          m_bestInTurn(m_best.has_value()) {}

    bool admits(const ScoredInventory& candidate) const override {
        return candidate.values[0] && mayBeat(*candidate.values[0]) &&
               !m_tried.contains(candidate.inventory);
    }

    // Counts only the orders that beat the best, so that a good start
    // climbs towards better orders.
    void add(const ScoredInventory& candidate) override {
        m_tried.insert(candidate.inventory);
        std::optional<PlannedChain> chain = m_endings.bestEndingIn(candidate.inventory, m_steps);
        if (!chain || !beats(*chain)) return;
        m_best = std::move(chain);
        m_bestInTurn = false;
        ++m_changes;
    }

    bool mayAdmit(const std::array<long double, 2>& bounds, std::int64_t) const override {
        return bounds[0] != kNoDefinedValue && mayBeat(bounds[0]);
    }

    std::vector<ScoredInventory> entries() const override { return {}; }

    const std::optional<PlannedChain>& best() const { return m_best; }
    // Passes over every order whose sum cannot reach `floor`.
    void narrowTo(long double floor) { m_floor = floor; }

private:
    // Ties go to ComesFirst. The order served in turn comes first of all
    // orders of its sum (each of its steps is the first by the optimizer's
    // order among those holding the step before), so none can tie with it
    // and win.
    bool mayBeat(long double value) const {
        const long double most = m_bestBefore + value;
        if (most < m_floor) return false;
        return !m_best || most > m_best->sum || (most == m_best->sum && !m_bestInTurn);
    }

    bool beats(const PlannedChain& chain) const {
        if (!m_best) return true;
        if (chain.sum != m_best->sum) return chain.sum > m_best->sum;
        return !m_bestInTurn && ComesFirst(chain, *m_best);
    }

    PlanEndings& m_endings;
    std::size_t m_steps;
    long double m_bestBefore;
    std::optional<PlannedChain> m_best;
    bool m_bestInTurn;
    long double m_floor = -INFINITY;
    std::set<InventorySlots> m_tried;
};

// The plan served in turn over its first `steps` checkpoints, where it
// reaches them with a value at each.
std::optional<PlannedChain> inTurnChain(const std::vector<PlanStep>& plan, std::size_t steps) {
    if (plan.size() < steps) return std::nullopt;
    PlannedChain chain;
    for (std::size_t i = 0; i < steps; ++i) {
        const OptimizerResult& best = plan[i].best;
        if (!best.found || !best.value) return std::nullopt;
        chain.sum += *best.value;
        chain.steps.push_back({best.inventory, best.price, *best.value});
    }
    return chain;
}

// The best sum over the first m checkpoints, for m = 1, 2, …: the first is
// the best value at the first checkpoint; each later one a branch and bound
// over the last inventory at its checkpoint, bounded by the one before.
// The plan served in turn is the first to beat.
class TotalPlanner {
public:
    TotalPlanner(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                 const std::vector<std::int64_t>& checkpoints, const OptimizerProgress& progress)
        : m_evaluator(evaluator),
          m_request(request),
          m_checkpoints(checkpoints),
          m_progress(progress),
          m_endings(evaluator, request, checkpoints) {}

    std::vector<PlanStep> run() {
        const std::size_t steps = m_checkpoints.size();
        std::vector<PlanStep> plan = PlanPurchases(m_evaluator, m_request, m_checkpoints,
                                                   partOfProgress(m_progress, 0, steps));
        bool proven = true;
        for (const PlanStep& step : plan) {
            m_evaluations += step.best.evaluations;
            proven = proven && step.best.proven;
        }
        if (!proven) return plan;
        m_proven = true;
        // No plan has a sum where some checkpoint has no value at all.
        std::optional<PlannedChain> best = measureCeilings() ? inTurnChain(plan, 1) : std::nullopt;
        for (std::size_t m = 2; m_proven && best && m <= steps; ++m) {
            std::optional<PlannedChain> found = bestOver(m, best->sum, inTurnChain(plan, m));
            // Cut short before the last checkpoint, the best sum before it
            // is unknown, and so is any order beyond the one served in turn.
            best = m_proven || m == steps ? std::move(found) : inTurnChain(plan, steps);
        }
        proven = m_proven;
        if (best && best->steps.size() == steps) return planOf(*best, proven);
        // No plan has a sum: the plan served in turn stands, proven only if
        // the search that says so was.
        for (PlanStep& step : plan) {
            step.best.proven = proven;
            step.best.cancelled = step.best.cancelled || m_cancelled;
            step.best.evaluations = &step == &plan.front() ? m_evaluations : 0;
        }
        return plan;
    }

private:
    // The best value at each checkpoint, plans aside; false where one has
    // none, so that no plan has a sum.
    bool measureCeilings() {
        OptimizerRequest any = m_request;
        any.evaluationLimit = remaining();
        const CurveResult curve = BestValueCurve(m_evaluator, any, m_checkpoints);
        m_evaluations += curve.evaluations;
        m_proven = curve.proven;
        m_cancelled = curve.cancelled;
        if (!m_proven) return false;
        for (const CurvePoint& point : curve.points) {
            if (!point.found || !point.best.value) return false;
            m_ceilings.push_back(*point.best.value);
        }
        return true;
    }

    // The best order over the first m checkpoints, given the best sum over
    // the m − 1 before. The search looks first only at the orders whose sum
    // comes near the most any can reach (that best sum and the best value
    // at the m-th checkpoint), then at twice as wide a window, and so on:
    // the best order mostly lies near the top, and while the best found so
    // far is far below it, a search prunes little. It is proven once an
    // order found lies inside the window searched, or the window is whole.
    std::optional<PlannedChain> bestOver(std::size_t m, long double before,
                                         std::optional<PlannedChain> inTurn) {
        // The first window: a sixteenth of the way down to the plan served in turn.
        constexpr long double kFirstShare = 1.0L / 16;
        PlanEndArchive archive(m_endings, m, before, std::move(inTurn));
        OptimizerRequest last = m_request;
        last.budget = m_checkpoints[m - 1];
        last.count = 1;
        const long double most = before + m_ceilings[m - 1];
        const long double gap = archive.best() ? most - archive.best()->sum : INFINITY;
        for (long double shift = gap * kFirstShare;; shift *= 2) {
            const long double floor = most - shift;
            const bool whole = !archive.best() || !(floor > archive.best()->sum);
            archive.narrowTo(whole ? -INFINITY : floor);
            last.evaluationLimit = remaining();
            const SearchOutcome outcome =
                SearchInventories(m_evaluator, last, {m_request.goal}, archive, false,
                                  partOfProgress(m_progress, m - 1, m_checkpoints.size()));
            m_evaluations += outcome.evaluations;
            m_proven = outcome.proven;
            m_cancelled = outcome.cancelled;
            if (!m_proven || whole || archive.best()->sum >= floor) break;
        }
        return archive.best();
    }

    std::vector<PlanStep> planOf(const PlannedChain& chain, bool proven) const {
        std::vector<PlanStep> plan;
        std::vector<std::int32_t> before = m_request.keep;
        std::sort(before.begin(), before.end());
        for (std::size_t i = 0; i < chain.steps.size(); ++i) {
            const PlannedStep& step = chain.steps[i];
            OptimizerResult best;
            best.inventory = step.inventory;
            best.price = step.price;
            best.value = step.value;
            best.found = true;
            best.proven = proven;
            best.cancelled = m_cancelled;
            best.evaluations = i == 0 ? m_evaluations : 0;
            const std::vector<std::int32_t> now = heldItems(step.inventory);
            plan.push_back({m_checkpoints[i], best, addedItems(before, now)});
            before = now;
        }
        return plan;
    }

    std::uint64_t remaining() const {
        if (m_request.evaluationLimit == 0) return 0;
        // At least one, since 0 stands for no limit.
        return m_evaluations >= m_request.evaluationLimit
                   ? 1
                   : m_request.evaluationLimit - m_evaluations;
    }

    const BuildEvaluator& m_evaluator;
    const OptimizerRequest& m_request;
    const std::vector<std::int64_t>& m_checkpoints;
    const OptimizerProgress& m_progress;
    PlanEndings m_endings;
    std::vector<long double> m_ceilings;  // by checkpoint
    std::uint64_t m_evaluations = 0;
    bool m_proven = true;
    bool m_cancelled = false;
};

}  // namespace

std::vector<PlanStep> PlanPurchases(const BuildEvaluator& evaluator,
                                    const OptimizerRequest& request,
                                    const std::vector<std::int64_t>& checkpoints,
                                    const OptimizerProgress& progress) {
    requireRising(checkpoints);
    std::vector<PlanStep> plan;
    OptimizerRequest step = request;
    step.count = 1;
    std::vector<std::int32_t> held = request.keep;
    std::sort(held.begin(), held.end());
    const int slots = planSlots(request);
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (i > 0 && static_cast<int>(held.size()) >= slots) {
            // Every slot taken: more gold buys nothing.
            plan.push_back({checkpoints[i], plan.back().best, {}});
            continue;
        }
        step.budget = checkpoints[i];
        step.keep = held;
        if (i > 0 && request.freeSlots) step.freeSlots = slots - static_cast<int>(held.size());
        OptimizerResult best =
            OptimizeBuild(evaluator, step, partOfProgress(progress, i, checkpoints.size()));
        const std::vector<std::int32_t> now = heldItems(best.inventory);
        plan.push_back({checkpoints[i], best, addedItems(held, now)});
        if (best.cancelled || !best.found) break;
        held = now;
    }
    return plan;
}

std::vector<PlanStep> PlanPurchasesForTotal(const BuildEvaluator& evaluator,
                                            const OptimizerRequest& request,
                                            const std::vector<std::int64_t>& checkpoints,
                                            const OptimizerProgress& progress) {
    requireRising(checkpoints);
    return TotalPlanner(evaluator, request, checkpoints, progress).run();
}
