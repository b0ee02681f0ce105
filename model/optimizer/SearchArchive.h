#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "model/CommonItem.h"

// One inventory the search has evaluated: its objectives' values (one or
// two; nullopt where the model gives the goal no value) and its price.
struct ScoredInventory {
    InventorySlots inventory{};
    std::int32_t price = 0;
    std::array<std::optional<long double>, 2> values{};
};

// Stands for "no defined value anywhere in the box" in an objective bound.
inline constexpr long double kNoDefinedValue = -__builtin_infl();

// What a search keeps of the inventories it meets, and what it may prune.
class SearchArchive {
public:
    virtual ~SearchArchive() = default;

    // Whether the inventory would enter the archive now.
    virtual bool admits(const ScoredInventory& candidate) const = 0;
    // Adds an inventory that admits() accepts.
    virtual void add(const ScoredInventory& candidate) = 0;
    // Whether some inventory whose objective values are at most `bounds`
    // (kNoDefinedValue: none defined) and whose price is at least
    // `priceFloor` could still enter.
    virtual bool mayAdmit(const std::array<long double, 2>& bounds,
                          std::int64_t priceFloor) const = 0;
    // The archive's price classes at or above `priceFloor`, as the prices
    // that close them, ascending: each class's inventories are held to one
    // bar (a curve's budgets with one best between them), so a search may
    // bound each class within its own budget. One class of every price
    // where one bar holds for all; none where no price may enter.
    virtual std::vector<std::int64_t> priceClasses(std::int64_t /*priceFloor*/) const {
        return {std::numeric_limits<std::int64_t>::max()};
    }
    // What the archive holds, best first (by the first objective).
    virtual std::vector<ScoredInventory> entries() const = 0;

    // Counts the additions, so that a caller can tell whether an offer entered.
    std::uint64_t changes() const { return m_changes; }

protected:
    std::uint64_t m_changes = 0;
};

// The `count` best distinct inventories by the optimizer's order of the
// first objective (BeatsInventory).
std::unique_ptr<SearchArchive> MakeRankedArchive(int count);
// For each budget (ascending), the best inventory it affords by the
// optimizer's order of the first objective: the best for the largest budget
// and every cheaper inventory that is the best for a smaller one.
std::unique_ptr<SearchArchive> MakeBudgetLadder(std::vector<std::int64_t> budgets);
// Every inventory whose first objective is defined and at least `least`,
// best first by the optimizer's order.
std::unique_ptr<SearchArchive> MakeThresholdArchive(long double least);
// The Pareto set of two objectives: every inventory with both values
// defined that no other inventory matches on both and beats on one; of
// inventories equal on both, the one first by price, then by serial numbers.
std::unique_ptr<SearchArchive> MakeParetoArchive();
