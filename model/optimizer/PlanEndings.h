#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "model/optimizer/BuildOptimizer.h"

// One step of a buying order.
struct PlannedStep {
    InventorySlots inventory{};
    std::int32_t price = 0;
    long double value = 0;
};

struct PlannedChain {
    long double sum = 0;  // the values summed in checkpoint order
    std::vector<PlannedStep> steps;
};

// Whether chain `a` comes before `b` among chains of the same sum: the
// first by the optimizer's order at the first checkpoint, then at the
// second, and so on.
bool ComesFirst(const PlannedChain& a, const PlannedChain& b);

// The best buying orders that end in given inventories. Every step of an
// order holds the kept items, costs no more than its checkpoint and meets
// the limits with a value of the goal, and holds the step before. The best
// order ending in T at a checkpoint adds T's value to the best order at the
// checkpoint before that ends in a part of T (a sub-multiset); that one is
// the better of the best ending in T itself and the best ending in a part
// of T less one item. Both depend on T alone, so each is worked out once
// and serves every order that passes through T; each inventory's figures
// are the model's, computed once.
class PlanEndings {
public:
    PlanEndings(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                const std::vector<std::int64_t>& checkpoints);

    // Over the first `steps` checkpoints, the order whose last inventory is
    // `last` with the largest sum, of equal sums the one ComesFirst; nullopt
    // where no order ends there.
    std::optional<PlannedChain> bestEndingIn(const InventorySlots& last, std::size_t steps);

private:
    // An inventory as a step sees it; usable: accepted, meeting the limits,
    // with a value of the goal.
    struct Scored {
        bool usable = false;
        std::int32_t price = 0;
        long double value = 0;
    };
    // The best order up to one checkpoint that ends in, or within, an
    // inventory: its sum and where it ends (for an order ending in T: where
    // its step before ends).
    struct Best {
        bool any = false;
        long double sum = 0;
        InventorySlots end{};
    };
    struct SlotsHash {
        std::size_t operator()(const InventorySlots& slots) const;
    };
    using Memo = std::unordered_map<InventorySlots, Best, SlotsHash>;

    const Scored& scored(const InventorySlots& inventory);
    const Best& endingIn(std::size_t step, const InventorySlots& inventory);
    const Best& endingWithin(std::size_t step, const InventorySlots& inventory);
    PlannedChain chainEndingIn(std::size_t step, const InventorySlots& inventory);
    bool holdsKept(const InventorySlots& inventory) const;

    const BuildEvaluator& m_evaluator;
    const OptimizerRequest& m_request;
    const std::vector<std::int64_t>& m_checkpoints;
    std::vector<std::int32_t> m_kept;  // ascending
    std::unordered_map<InventorySlots, Scored, SlotsHash> m_scored;
    std::vector<Memo> m_endingIn, m_endingWithin;  // by checkpoint
};
