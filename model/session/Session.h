#pragma once

// The one way to change a build. A session owns the game's records and the
// build a player is editing, with the tavern and shop in front; each command
// applies the game's rules once, here, and answers done or refused with the
// user's text. A refused command leaves the session as it was. After every
// change the session evaluates the new build and tells its observers once.
//
// Windows, the command-line tool and other front ends are views: they show
// what the session holds and send it commands; anything hypothetical (a
// preview, a candidate) is evaluated on a copy with evaluate().

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Build.h"
#include "model/Calculation.h"
#include "model/Subscription.h"
#include "model/session/CommandResult.h"
#include "model/session/SessionRecords.h"

class FailureSink;
class StepRecorder;

class Session {
public:
    // Extras as typed: wider than the build holds, so that a value out of
    // range is refused rather than cut.
    using WideExtras = std::array<std::int64_t, GameLimits::kExtraCount>;

    // What the session holds: the build, the tavern and the shop in front.
    // Only a session makes one, so that restoring it brings back a state
    // the game's rules once allowed.
    class Snapshot {
    public:
        const Build& build() const { return m_build; }
        int tavern() const { return m_tavern; }
        int shop() const { return m_shop; }
        bool operator==(const Snapshot&) const = default;

    private:
        friend class Session;
        Snapshot(const Build& build, int tavern, int shop)
            : m_build(build), m_tavern(tavern), m_shop(shop) {}
        Build m_build;
        int m_tavern;
        int m_shop;
    };

    // Undo keeps this many changes; the oldest goes first.
    static constexpr std::size_t kUndoLimit = 1000;

    // No hero, level 1, empty slots, no extras, no tavern or shop in front.
    explicit Session(SessionRecords records);

    // Commands.
    CommandResult selectTavern(int tavern);  // 1 … 9
    // A hero a tavern offers; level, items and extras stay.
    CommandResult selectHero(std::int32_t heroSN);
    // The hero of a tavern's place (1 … 12), offered or not: the window's
    // start-up selects a portrait without knowing whether it is shown, and
    // a place without a hero is found wanting only when the hero loads.
    CommandResult selectHeroAt(int tavern, int place);
    CommandResult setLevel(std::int32_t level);  // 1 … 25
    // Moves the level by steps, stopping at the first and the last.
    CommandResult stepLevel(std::int32_t steps);
    CommandResult openShop(int shop);  // 1 … 12
    // The item at a place (1 … 12) of a shop into the first empty slot.
    CommandResult buy(int shop, int place);
    CommandResult sell(int slot);  // 1 … 6, holding an item
    CommandResult setExtra(Build::Extra which, std::int64_t value);
    CommandResult setExtras(const WideExtras& values);
    // A whole build (a shared code, a saved build, an optimizer's choice):
    // an offered hero, a level in range, offered items. One undo step. As a
    // player who put it together would leave them, a new hero brings its
    // tavern to the front and the last item the build adds its shop.
    CommandResult apply(const Build& build);
    // The session as it was when the snapshot was taken, the tavern and
    // shop in front included. One undo step when the build changes.
    CommandResult restore(const Snapshot& snapshot);
    // The build as it was before the last change of it.
    CommandResult undo();
    // The build as it was before the last undo; a new change forgets it.
    CommandResult redo();

    // What a purchase and a sale do to a build, on a copy: buy() and sell()
    // apply them to the session's build, a preview to any build.
    // The build with the item bought into the first empty slot; nothing
    // when every slot is taken.
    static std::optional<Build> withItemBought(Build build, std::int32_t itemSN);
    // The build with the slot (1 … 6) emptied.
    static Build withSlotEmptied(Build build, int slot);

    // Queries.
    const Build& build() const { return m_build; }
    Snapshot snapshot() const { return {m_build, m_tavern, m_shop}; }
    int tavern() const { return m_tavern; }  // 0 until one is selected
    int shop() const { return m_shop; }      // 0 until one is opened
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    const SessionRecords& records() const { return m_records; }
    bool isHeroOffered(std::int32_t heroSN) const;
    bool isItemOffered(std::int32_t itemSN) const;
    // The serial number a tavern's or shop's place shows, if it offers one.
    std::optional<std::int32_t> heroAt(int tavern, int place) const;
    std::optional<std::int32_t> itemAt(int shop, int place) const;
    // What the items of the slots cost in the shops (an item no shop offers
    // counts nothing).
    std::int32_t priceOf(const InventorySlots& slots) const;
    // The build's figures, as of the last change; nothing without a hero or
    // when the evaluation failed (evaluationFailures() says why).
    const std::optional<Evaluation>& evaluation() const { return m_evaluation; }
    const std::vector<std::string>& evaluationFailures() const { return m_failures; }
    // Any build's figures on demand, with the calculation's steps if asked.
    std::optional<Evaluation> evaluate(const Build& build, FailureSink& failures,
                                       StepRecorder* steps = nullptr) const;

    // Told once after every change, with the session as it now is.
    [[nodiscard]] Subscription subscribe(std::function<void(const Session&)> observer);

private:
    // Shows tavern or shop 1 … last.
    CommandResult bringToFront(int& shown, int grid, int last, const char* refusal);
    // Makes the build the session's, keeping the old one for undo.
    CommandResult changeBuild(const Build& build);
    // Makes the snapshot the session's: one change, one undo step at most.
    CommandResult become(const Snapshot& next);
    // Takes the build from one history, keeping the present one in the other.
    CommandResult takeBack(std::deque<Build>& from, std::deque<Build>& keep, const char* refusal);
    // Keeps a build in a history, dropping the oldest beyond kUndoLimit.
    static void remember(std::deque<Build>& history, const Build& build);
    void evaluateBuild();
    void changed();
    std::optional<std::string> refusalOf(const Build& build) const;

    SessionRecords m_records;
    Build m_build;
    int m_tavern = 0;
    int m_shop = 0;
    std::deque<Build> m_undo;
    std::deque<Build> m_redo;
    std::optional<Evaluation> m_evaluation;
    std::vector<std::string> m_failures;
    ObserverList<const Session&> m_observers;
};
