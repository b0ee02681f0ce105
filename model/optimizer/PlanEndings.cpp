/*
 * Finds, for each checkpoint and inventory, the best buying order ending there, by memoised
 * recursion. scored caches each inventory's price, goal value and usability once. endingIn and
 * endingWithin fill one memo per checkpoint and call each other only with a lower checkpoint or a
 * smaller inventory, so the recursion ends. chainEndingIn rebuilds an order by following the
 * stored ends back, and bestEndingIn is where callers start.
 */
#include "model/optimizer/PlanEndings.h"

#include <algorithm>

// Only the steps both chains have are compared; the first checkpoint whose inventories differ
// decides, and chains alike throughout put neither first.
bool ComesFirst(const PlannedChain& a, const PlannedChain& b) {
    for (std::size_t i = 0; i < a.steps.size() && i < b.steps.size(); ++i) {
        const PlannedStep& x = a.steps[i];
        const PlannedStep& y = b.steps[i];
        if (x.inventory != y.inventory)
            return BeatsInventory(x.value, x.price, x.inventory, y.value, y.price, y.inventory);
    }
    return false;
}

std::size_t PlanEndings::SlotsHash::operator()(const InventorySlots& slots) const {
    std::size_t hash = 0;
    // Each slot is multiplied in and xored, so slot order matters; the size_t arithmetic wraps.
    for (std::int32_t sn : slots) hash = hash * 1'000'003u ^ static_cast<std::uint32_t>(sn);
    return hash;
}

PlanEndings::PlanEndings(const BuildEvaluator& evaluator, const OptimizerRequest& request,
                         const std::vector<std::int64_t>& checkpoints)
    : m_evaluator(evaluator),
      m_request(request),
      m_checkpoints(checkpoints),
      m_kept(request.keep),
      m_endingIn(checkpoints.size()),
      m_endingWithin(checkpoints.size()) {
    // std::includes in holdsKept needs the kept items ascending.
    std::sort(m_kept.begin(), m_kept.end());
}

const PlanEndings::Scored& PlanEndings::scored(const InventorySlots& inventory) {
    const auto [at, isNew] = m_scored.try_emplace(inventory);
    Scored& scored = at->second;
    if (!isNew) return scored;
    CItem totals;
    // On failure the fresh entry stays unusable, so later calls skip the summing.
    if (!m_evaluator.sumItems(inventory, totals)) return scored;
    const FigureValues figures = m_evaluator.figures(m_evaluator.statistics(totals));
    const bool met =
        std::all_of(m_request.limits.begin(), m_request.limits.end(),
                    [&](const FigureLimit& limit) { return MeetsLimit(limit, figures); });
    const std::optional<long double> value = GoalValue(m_request.goal, figures);
    scored = {met && value, totals.PriceTotal, value.value_or(0)};
    return scored;
}

bool PlanEndings::holdsKept(const InventorySlots& inventory) const {
    // Compares the filled slots up to the first 0, which treats an inventory as ascending serial
    // numbers followed by zeros.
    const auto end = std::find(inventory.begin(), inventory.end(), 0);
    return std::includes(inventory.begin(), end, m_kept.begin(), m_kept.end());
}

// (The memos' entries stay where they are as others are added.)
const PlanEndings::Best& PlanEndings::endingIn(std::size_t step, const InventorySlots& inventory) {
    const auto [at, isNew] = m_endingIn[step].try_emplace(inventory);
    Best& best = at->second;
    if (!isNew) return best;
    const Scored& own = scored(inventory);
    if (!own.usable || own.price > m_checkpoints[step]) return best;
    if (step == 0) {
        // No step comes before the first checkpoint, so end stays all zeros.
        best = {true, own.value, {}};
        return best;
    }
    // The step before may end in this same inventory, a step that buys nothing.
    const Best& before = endingWithin(step - 1, inventory);
    if (before.any) best = {true, before.sum + own.value, before.end};
    return best;
}

const PlanEndings::Best& PlanEndings::endingWithin(std::size_t step,
                                                   const InventorySlots& inventory) {
    const auto [at, isNew] = m_endingWithin[step].try_emplace(inventory);
    Best& best = at->second;
    if (!isNew) return best;
    Best found;
    if (endingIn(step, inventory).any) found = {true, endingIn(step, inventory).sum, inventory};
    for (std::size_t i = 0; i < inventory.size() && inventory[i] != 0; ++i) {
        // For {3, 3, 7} this tries {3, 7} once and {3, 3}, not {3, 7} twice.
        if (i > 0 && inventory[i] == inventory[i - 1]) continue;  // the same part again
        InventorySlots less{};
        std::copy(inventory.begin(), inventory.begin() + static_cast<std::ptrdiff_t>(i),
                  less.begin());
        // The slots after i move left by one and the last slot keeps less{}'s 0.
        std::copy(inventory.begin() + static_cast<std::ptrdiff_t>(i) + 1, inventory.end(),
                  less.begin() + static_cast<std::ptrdiff_t>(i));
        // Removing items never restores a kept one, so a part without one has no usable part below
        // it.
        if (!holdsKept(less)) continue;
        const Best& part = endingWithin(step, less);
        if (!part.any) continue;
        if (!found.any || part.sum > found.sum ||
            (part.sum == found.sum &&
             ComesFirst(chainEndingIn(step, part.end), chainEndingIn(step, found.end))))
            found = part;
    }
    best = found;
    return best;
}

PlannedChain PlanEndings::chainEndingIn(std::size_t step, const InventorySlots& inventory) {
    PlannedChain chain;
    chain.sum = endingIn(step, inventory).sum;
    chain.steps.resize(step + 1);
    InventorySlots at = inventory;
    // Fills the steps from the last back; each step's end names the inventory of the one before,
    // and the end read at step 0 goes unused.
    for (std::size_t s = step + 1; s-- > 0;) {
        const Scored& own = scored(at);
        chain.steps[s] = {at, own.price, own.value};
        at = endingIn(s, at).end;
    }
    return chain;
}

std::optional<PlannedChain> PlanEndings::bestEndingIn(const InventorySlots& last,
                                                      std::size_t steps) {
    if (steps == 0 || !holdsKept(last) || !endingIn(steps - 1, last).any) return std::nullopt;
    return chainEndingIn(steps - 1, last);
}
