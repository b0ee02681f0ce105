#include "model/optimizer/PurchasePlan.h"

#include <algorithm>
#include <cmath>

#include "model/optimizer/BudgetCurve.h"
#include "model/optimizer/InventorySearch.h"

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

// Branch and bound over the plans: at each checkpoint, every inventory
// holding the one before whose value, with the best value any inventory
// has at each later checkpoint, could still beat the best sum found; best
// first. Sums are taken in checkpoint order, so that a bound summed the same
// way is never below a sum it stands for.
class TotalPlanner {
public:
    TotalPlanner(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                 const std::vector<std::int64_t>& checkpoints, const OptimizerProgress& progress)
        : m_evaluator(evaluator),
          m_request(request),
          m_checkpoints(checkpoints),
          m_progress(progress),
          m_slots(planSlots(request)) {}

    std::vector<PlanStep> run() {
        std::vector<PlanStep> plan = PlanPurchases(m_evaluator, m_request, m_checkpoints, m_progress);
        for (const PlanStep& step : plan) {
            m_evaluations += step.best.evaluations;
            m_proven = m_proven && step.best.proven;
        }
        if (!m_proven) return plan;
        // No plan has a sum: the plan served in turn stands, proven only if
        // the search that says so was.
        const auto inTurn = [&] {
            for (PlanStep& step : plan) step.best.proven = m_proven;
            return plan;
        };
        if (!measureCeilings()) return inTurn();
        // The plan served in turn, where it reaches the last checkpoint with
        // a sum, is the first to beat; one cut short beats nothing.
        if (plan.size() == m_checkpoints.size()) m_best = sumOf(plan);
        if (m_best) {
            for (const PlanStep& step : plan) m_bestChain.push_back(step.best);
        }
        std::vector<std::int32_t> held = m_request.keep;
        std::sort(held.begin(), held.end());
        extend(0, held, 0);
        if (!m_best) return inTurn();
        plan.clear();
        std::vector<std::int32_t> before = held;
        for (std::size_t i = 0; i < m_bestChain.size(); ++i) {
            OptimizerResult best = m_bestChain[i];
            best.proven = m_proven;
            best.evaluations = i == 0 ? m_evaluations : 0;
            const std::vector<std::int32_t> now = heldItems(best.inventory);
            plan.push_back({m_checkpoints[i], best, addedItems(before, now)});
            before = now;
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
        m_proven = m_proven && curve.proven;
        if (!m_proven) return false;
        for (const CurvePoint& point : curve.points) {
            if (!point.found || !point.best.value) return false;
            m_ceilings.push_back(*point.best.value);
        }
        return true;
    }

    static std::optional<long double> sumOf(const std::vector<PlanStep>& plan) {
        long double sum = 0;
        for (const PlanStep& step : plan) {
            if (!step.best.value) return std::nullopt;
            sum += *step.best.value;
        }
        return sum;
    }

    // The most a plan can sum that has `sum` by checkpoint i (included).
    long double boundAfter(std::size_t i, long double sum) const {
        for (std::size_t j = i + 1; j < m_ceilings.size(); ++j) sum += m_ceilings[j];
        return sum;
    }

    std::uint64_t remaining() const {
        if (m_request.evaluationLimit == 0) return 0;
        // At least one, since 0 stands for no limit.
        return m_evaluations >= m_request.evaluationLimit
                   ? 1
                   : m_request.evaluationLimit - m_evaluations;
    }

    OptimizerResult resultOf(const ScoredInventory& kept) const {
        OptimizerResult result;
        result.inventory = kept.inventory;
        result.price = kept.price;
        result.value = kept.values[0];
        result.found = true;
        return result;
    }

    void extend(std::size_t i, const std::vector<std::int32_t>& held, long double sum) {
        if (!m_proven) return;
        if (i == m_checkpoints.size()) {
            if (!m_best || sum > *m_best) {
                m_best = sum;
                m_bestChain = m_chain;
            }
            return;
        }
        if (i > 0 && static_cast<int>(held.size()) >= m_slots) {
            // Every slot taken: more gold buys nothing.
            m_chain.push_back(m_chain.back());
            extend(i + 1, held, sum + *m_chain.back().value);
            m_chain.pop_back();
            return;
        }
        OptimizerRequest step = m_request;
        step.budget = m_checkpoints[i];
        step.keep = held;
        step.count = 1;
        if (i > 0 && m_request.freeSlots) step.freeSlots = m_slots - static_cast<int>(held.size());
        step.evaluationLimit = remaining();
        // Below this no value can lift the sum past the best; the room
        // covers the roundings of the sums, which the exact test below meets.
        const long double least = m_best ? *m_best - boundAfter(i, sum) : -INFINITY;
        const long double room = m_best ? (std::fabs(least) + std::fabs(*m_best) + 1) * 0x1p-40L : 0;
        const std::unique_ptr<SearchArchive> archive = MakeThresholdArchive(least - room);
        const SearchOutcome outcome =
            SearchInventories(m_evaluator, step, {m_request.goal}, *archive, false, m_progress);
        m_evaluations += outcome.evaluations;
        m_proven = m_proven && outcome.proven;
        for (const ScoredInventory& kept : outcome.kept) {
            if (!m_proven) return;
            const long double next = sum + *kept.values[0];
            if (m_best && boundAfter(i, next) <= *m_best) break;
            m_chain.push_back(resultOf(kept));
            extend(i + 1, heldItems(kept.inventory), next);
            m_chain.pop_back();
        }
    }

    const BuildEvaluator& m_evaluator;
    const OptimizerRequest& m_request;
    const std::vector<std::int64_t>& m_checkpoints;
    const OptimizerProgress& m_progress;
    int m_slots;
    std::vector<long double> m_ceilings;  // by checkpoint
    std::uint64_t m_evaluations = 0;
    bool m_proven = true;
    std::optional<long double> m_best;
    std::vector<OptimizerResult> m_bestChain, m_chain;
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
