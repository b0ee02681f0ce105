#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/CommonItem.h"
#include "model/optimizer/BuildEvaluator.h"
#include "model/optimizer/OptimizerGoal.h"

// Some seconds of work, far beyond what the sample data needs (a few
// hundred thousand); a search that reaches it answers unproven.
inline constexpr std::uint64_t kDefaultEvaluationLimit = 20'000'000;
// The most inventories one request may rank.
inline constexpr int kMostRanked = 50;

// The best inventory for a budget: a multiset of at most six items on offer
// (repeats allowed, empty slots allowed) whose price total is within the
// budget and whose goal value is the highest the model computes. Ties go to
// the lower price, then to the ascending list of serial numbers that comes
// first. With limits, only inventories meeting every limit count; with a
// count above one, the best few distinct inventories (as multisets) in
// that order.
struct OptimizerRequest {
    std::int64_t budget = 0;
    Goal goal;
    std::vector<std::int32_t> offered;  // the items that may be bought
    std::vector<std::int32_t> keep;     // must be in the result
    std::vector<std::int32_t> exclude;  // never bought
    std::optional<int> freeSlots;       // beside the kept items; default: all they leave
    std::vector<FigureLimit> limits;    // every one must be met
    int count = 1;                      // how many of the best, 1 to kMostRanked
    // Model evaluations after which the search stops with the best found so
    // far, unproven; 0 for no limit.
    std::uint64_t evaluationLimit = kDefaultEvaluationLimit;
};

// One inventory of the best few.
struct RankedInventory {
    InventorySlots inventory{};
    std::int32_t price = 0;
    std::optional<long double> value;
};

// Why no inventory meets the limits: the first limit that no inventory
// within the budget meets together with the limits before it, and the best
// value of its figure among the inventories that meet those (nullopt where
// none has one).
struct LimitShortfall {
    std::size_t index = 0;
    FigureLimit limit;
    std::optional<long double> reached;
};

struct OptimizerResult {
    // Ascending serial numbers, then the empty slots; the kept items are in.
    InventorySlots inventory{};
    std::int32_t price = 0;
    // The goal's value; nullopt when no inventory within the budget has one
    // (the slots are then the cheapest inventory the model accepts).
    std::optional<long double> value;
    bool found = false;      // some inventory within the budget was accepted and met the limits
    bool proven = false;     // the search ran to its end: nothing better exists
    bool cancelled = false;  // stopped by the progress callback
    std::uint64_t evaluations = 0;
    // The request's count of the best, best first; the first is the one above.
    std::vector<RankedInventory> ranked;
    // Set when inventories within the budget exist but none meets the limits.
    std::optional<LimitShortfall> shortfall;
};

// A request that cannot be searched. The message is the command line's one
// line; a window words the reason in its own language from `reason()`,
// `item()` (the item named, where one is) and `keptCost()`.
class OptimizerError : public std::invalid_argument {
public:
    enum class Reason {
        NegativeBudget,
        ItemNotOnOffer,       // item()
        ItemKeptAndExcluded,  // item()
        TooManyKept,
        FreeSlotsOutOfRange,
        SlotsBeyondSix,
        KeptItemsRejected,
        KeptItemsOverBudget,  // keptCost()
        LimitsContradict,
        CountOutOfRange,
        CheckpointsNotRising,
    };

    OptimizerError(Reason reason, const std::string& message, std::int32_t item = 0,
                   std::int64_t keptCost = 0)
        : std::invalid_argument(message), m_reason(reason), m_item(item), m_keptCost(keptCost) {}

    Reason reason() const { return m_reason; }
    std::int32_t item() const { return m_item; }
    std::int64_t keptCost() const { return m_keptCost; }

private:
    Reason m_reason;
    std::int32_t m_item;
    std::int64_t m_keptCost;
};

// Called now and then with the share of the search done (0 … 1); returning
// false stops the search.
using OptimizerProgress = std::function<bool(double done)>;

// Branch and bound over the items, with bounds from the model alone
// (model/optimizer/FigureBounds.h). Throws OptimizerError for a negative
// budget, an item not on offer, a kept item also excluded, more kept items
// and free slots than six, kept items over the budget or rejected by the
// model, limits on one figure that contradict each other, a count outside
// 1 … kMostRanked.
OptimizerResult OptimizeBuild(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                              const OptimizerProgress& progress = {});

// Whether result `a` beats `b` by the optimizer's order: a defined value
// above an undefined one or a lower value, then the lower price, then the
// ascending serial-number list that comes first.
bool BeatsInventory(const std::optional<long double>& aValue, std::int32_t aPrice,
                    const InventorySlots& aInventory, const std::optional<long double>& bValue,
                    std::int32_t bPrice, const InventorySlots& bInventory);
