/*
 * Carries out the session's commands. Each one checks its input and passes a changed copy of the
 * build, with the tavern and shop in front, to become(), which alone replaces the held state. A
 * changed build adds an undo step, clears redo and is re-evaluated before observers are told.
 * Every refusal returns before any member is touched.
 */
#include "model/session/Session.h"

#include <algorithm>
#include <limits>

#include "model/BuildRules.h"
#include "model/FailureSink.h"
#include "model/GameLimits.h"

namespace {

using GameLimits::kPlaces;

const char* const kNoSuchTavern = "没有这个酒馆";
const char* const kNoSuchShop = "没有这个商店";
const char* const kHeroNotOffered = "酒馆里没有这个英雄";
const char* const kNoSuchPlace = "没有这个位置";
const char* const kNoItemThere = "这个位置没有物品";
const char* const kInventoryFull = "物品栏已满";
const char* const kNoItemInSlot = "这一格没有物品";
const char* const kItemNotOffered = "商店里没有这件物品";
const char* const kLevelOutOfRange = "等级只能是1到25";
const char* const kExtraOutOfRange = "额外加成超出范围（-2147483648到2147483647）";
const char* const kNothingToUndo = "没有可以撤销的改动";
const char* const kNothingToRedo = "没有可以重做的改动";

// Inclusive at both ends. Taking 64-bit values lets int and int32 arguments, and the wide extras,
// be compared without overflow.
bool within(std::int64_t value, std::int64_t first, std::int64_t last) {
    return value >= first && value <= last;
}

bool fitsExtra(std::int64_t value) {
    return within(value, std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max());
}

}  // namespace

Session::Session(SessionRecords records) : m_records(std::move(records)) {}

CommandResult Session::selectTavern(int tavern) {
    return bringToFront(m_tavern, tavern, GameLimits::kTaverns, kNoSuchTavern);
}

CommandResult Session::selectHero(std::int32_t heroSN) {
    if (!isHeroOffered(heroSN)) return CommandResult::refused(kHeroNotOffered);
    Build build = m_build;
    build.heroSN = heroSN;
    return changeBuild(build);
}

CommandResult Session::selectHeroAt(int tavern, int place) {
    if (!within(tavern, 1, GameLimits::kTaverns)) return CommandResult::refused(kNoSuchTavern);
    if (!within(place, 1, kPlaces)) return CommandResult::refused(kNoSuchPlace);
    Build build = m_build;
    build.heroSN = BuildRules::SerialAt(tavern, place);
    return changeBuild(build);
}

CommandResult Session::setLevel(std::int32_t level) {
    if (!within(level, GameLimits::kMinLevel, GameLimits::kMaxLevel))
        return CommandResult::refused(kLevelOutOfRange);
    Build build = m_build;
    build.level = level;
    return changeBuild(build);
}

// The sum is formed in 64 bits so a huge step cannot overflow, then clamped: level 24 plus 5 gives
// 29, then 25. At either end the level stays the same and nothing changes.
CommandResult Session::stepLevel(std::int32_t steps) {
    const std::int64_t level = std::int64_t{m_build.level} + steps;
    return setLevel(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(level, GameLimits::kMinLevel, GameLimits::kMaxLevel)));
}

CommandResult Session::openShop(int shop) {
    return bringToFront(m_shop, shop, GameLimits::kShops, kNoSuchShop);
}

// itemAt() refuses both a bad shop or place and a place with no offered item. The purchase itself
// fails only when all slots are full.
CommandResult Session::buy(int shop, int place) {
    const std::optional<std::int32_t> item = itemAt(shop, place);
    if (!item) return CommandResult::refused(kNoItemThere);
    const std::optional<Build> bought = withItemBought(m_build, *item);
    if (!bought) return CommandResult::refused(kInventoryFull);
    return changeBuild(*bought);
}

CommandResult Session::sell(int slot) {
    // The range test runs first, so the slot is only indexed for 1 … 6. An empty slot holds 0.
    if (!within(slot, 1, GameLimits::kInventorySlots) ||
        m_build.slots[static_cast<std::size_t>(slot - 1)] == 0)
        return CommandResult::refused(kNoItemInSlot);
    return changeBuild(withSlotEmptied(m_build, slot));
}

std::optional<Build> Session::withItemBought(Build build, std::int32_t itemSN) {
    const std::optional<std::size_t> slot = BuildRules::FirstEmptySlot(build.slots);
    if (!slot) return std::nullopt;
    build.slots[*slot] = itemSN;
    return build;
}

Build Session::withSlotEmptied(Build build, int slot) {
    build.slots.at(static_cast<std::size_t>(slot - 1)) = 0;
    return build;
}

CommandResult Session::setExtra(Build::Extra which, std::int64_t value) {
    WideExtras values;
    // The current extras are widened first, so only the one new value can fail the range check in
    // setExtras().
    std::copy(m_build.extras.begin(), m_build.extras.end(), values.begin());
    values.at(which) = value;
    return setExtras(values);
}

CommandResult Session::setExtras(const WideExtras& values) {
    // Every value is checked before the build is copied, so one out-of-range extra refuses the
    // whole set and nothing changes.
    if (!std::all_of(values.begin(), values.end(), fitsExtra)) return CommandResult::refused(kExtraOutOfRange);
    Build build = m_build;
    std::transform(values.begin(), values.end(), build.extras.begin(),
                   [](std::int64_t v) { return static_cast<std::int32_t>(v); });
    return changeBuild(build);
}

CommandResult Session::apply(const Build& build) {
    if (const std::optional<std::string> refusal = refusalOf(build))
        return CommandResult::refused(*refusal);
    Snapshot next(build, m_tavern, m_shop);
    // The tavern moves only for a different hero; the same hero keeps whatever tavern is in front.
    if (build.heroSN != m_build.heroSN) next.m_tavern = BuildRules::GridOf(build.heroSN);
    // Each slot whose item is new sets the shop, so the highest such slot wins: new items in slots
    // 2 and 5 leave slot 5's shop in front.
    for (std::size_t slot = 0; slot < build.slots.size(); ++slot) {
        const std::int32_t item = build.slots[slot];
        if (item != 0 && item != m_build.slots[slot]) next.m_shop = BuildRules::GridOf(item);
    }
    return become(next);
}

// Goes straight to become() without refusalOf(), relying on snapshots being made only by a
// session.
CommandResult Session::restore(const Snapshot& snapshot) {
    return become(snapshot);
}

CommandResult Session::undo() {
    return takeBack(m_undo, m_redo, kNothingToUndo);
}

CommandResult Session::redo() {
    return takeBack(m_redo, m_undo, kNothingToRedo);
}

bool Session::isHeroOffered(std::int32_t heroSN) const {
    return m_records.game.heroes().offers(heroSN);
}

bool Session::isItemOffered(std::int32_t itemSN) const {
    return m_records.catalogue->find(itemSN) != nullptr;
}

std::optional<std::int32_t> Session::heroAt(int tavern, int place) const {
    if (!within(tavern, 1, GameLimits::kTaverns) || !within(place, 1, kPlaces)) return {};
    const std::int32_t sn = BuildRules::SerialAt(tavern, place);
    if (!isHeroOffered(sn)) return {};
    return sn;
}

std::optional<std::int32_t> Session::itemAt(int shop, int place) const {
    if (!within(shop, 1, GameLimits::kShops) || !within(place, 1, kPlaces)) return {};
    const std::int32_t sn = BuildRules::SerialAt(shop, place);
    if (!isItemOffered(sn)) return {};
    return sn;
}

std::int32_t Session::priceOf(const InventorySlots& slots) const {
    return m_records.catalogue->priceOf(slots);
}

std::optional<Evaluation> Session::evaluate(const Build& build, FailureSink& failures,
                                            StepRecorder* steps) const {
    return Evaluate(m_records.game, build, failures, steps);
}

Subscription Session::subscribe(std::function<void(const Session&)> observer) {
    return m_observers.subscribe(std::move(observer));
}

// Changing what is in front never touches the build, so no undo step is recorded. Observers are
// told only when the grid number actually differs.
CommandResult Session::bringToFront(int& shown, int grid, int last, const char* refusal) {
    if (!within(grid, 1, last)) return CommandResult::refused(refusal);
    if (grid != shown) {
        shown = grid;
        changed();
    }
    return CommandResult::done();
}

CommandResult Session::changeBuild(const Build& build) {
    return become(Snapshot(build, m_tavern, m_shop));
}

CommandResult Session::become(const Snapshot& next) {
    // An identical snapshot returns before notifying, so a command that changes nothing does not
    // wake observers.
    if (next == snapshot()) return CommandResult::done();
    if (next.m_build != m_build) {
        remember(m_undo, m_build);
        m_redo.clear();
        m_build = next.m_build;
        evaluateBuild();
    }
    m_tavern = next.m_tavern;
    m_shop = next.m_shop;
    changed();
    return CommandResult::done();
}

CommandResult Session::takeBack(std::deque<Build>& from, std::deque<Build>& keep,
                                const char* refusal) {
    // The present build goes into the other history before it is replaced. Redo is not cleared
    // here, and the tavern and shop stay.
    if (from.empty()) return CommandResult::refused(refusal);
    remember(keep, m_build);
    m_build = from.back();
    from.pop_back();
    evaluateBuild();
    changed();
    return CommandResult::done();
}

void Session::remember(std::deque<Build>& history, const Build& build) {
    history.push_back(build);
    // Keeps at most kUndoLimit builds: the 1001st push drops the oldest.
    if (history.size() > kUndoLimit) history.pop_front();
}

void Session::evaluateBuild() {
    m_failures.clear();
    // Serial number 0 means no hero, so nothing is evaluated. Otherwise this evaluation's failures
    // replace the old ones.
    if (m_build.heroSN == 0) {
        m_evaluation.reset();
    } else {
        RecordingFailureSink failures;
        m_evaluation = evaluate(m_build, failures);
        m_failures = std::move(failures.messages);
    }
}

void Session::changed() {
    m_observers.notify(*this);
}

// Checks the hero, then the level, then each slot from the first, and answers with the first
// failure. Empty slots (0) are skipped.
std::optional<std::string> Session::refusalOf(const Build& build) const {
    if (!isHeroOffered(build.heroSN)) return kHeroNotOffered;
    if (!within(build.level, GameLimits::kMinLevel, GameLimits::kMaxLevel))
        return kLevelOutOfRange;
    for (std::int32_t item : build.slots)
        if (item != 0 && !isItemOffered(item)) return kItemNotOffered;
    return std::nullopt;
}
