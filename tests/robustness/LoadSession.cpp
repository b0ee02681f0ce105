/*
 * Drives the real main window with weighted random user events and checks it after each one. step
 * draws an event method, which first updates the session's own expected tavern, shop, hero, level,
 * extras and inventory and then fires a click or sets a caption on the form. check compares the
 * model's globals and the window with those values and with a hero and item totals recomputed on a
 * recording surface. The constructor must run after the program has started, since it copies the
 * globals that start-up left.
 */
#include "tests/robustness/LoadSession.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "model/CommonHero.h"
#include "model/RecordFields.h"
#include "tests/ui/RecordingSurface.h"
#include "ui/windows/MainWindowSurface.h"
#include "ui/windows/Unit1.h"

namespace {

// Tavern numbers 1–9 and shop numbers 1–12 are the ranges the clicks draw, and they end up in the
// bbtnPub and bbtnShop control names.
constexpr int kTaverns = 9;
// Each tavern and shop has 12 places, so place p of tavern t is hero (t - 1) * 12 + p; a place
// with nothing in it is hidden and its click is skipped.
constexpr int kPlaces = 12;
constexpr int kShops = 12;
constexpr int kMaxLevel = 25;  // the level stepper's bounds
constexpr int kMinLevel = 1;

// The CHero field each extra input (kExtraInputs, in tag order) feeds.
constexpr std::int32_t CHero::*kExtraFields[] = {&CHero::ExtraStrength,      &CHero::ExtraAgility,
                                                 &CHero::ExtraIntelligence,  &CHero::ExtraArmor,
                                                 &CHero::ExtraDamagePercent, &CHero::ExtraDamage};

// What a user may type, with the value the field must then hold; the bad
// ones reset the input to "0".
struct Typed {
    const char* text;
    std::int32_t value;
};
// Decimals and exponents count: "1e2" gives 100 and "1.5e1" gives 15, and halves go to the even
// neighbour, so "12.5" holds 12, "13.5" holds 14 and "-2.5" holds -2; "abc", "" and "-" must leave
// 0.
constexpr Typed kTyped[] = {
    {"0", 0},   {"12.5", 12}, {"13.5", 14}, {" 7 ", 7},    {"-3", -3},   {"abc", 0},
    {"", 0},    {"-", 0},     {"250", 250}, {"1e2", 100},  {"-2.5", -2}, {"0.4", 0},
    {"40", 40}, {"5", 5},     {"-15", -15}, {"1.5e1", 15}, {"99", 99},   {"3", 3},
};

std::string Name(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

template <typename T>
bool Same(const T& a, const T& b) {
    // Floating fields agree when their bytes agree, which lets a NaN match itself, or when they
    // compare equal, which lets 0.0 match -0.0.
    if constexpr (std::is_floating_point_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0 || a == b;
    else
        return a == b;
}

}  // namespace

// Starts from the globals as start-up left them, so the first check agrees with the random first
// selection and not with fixed defaults.
LoadSession::LoadSession(TForm1& form, std::uint64_t seed)
    : m_form(form),
      m_random(seed),
      m_tavern(CurrentPub),
      m_shop(CurrentShop),
      m_heroSN(CurrentHero.HeroSN),
      m_level(CurrentHero.Level),
      m_inventory(Inventory) {
    // Reads each extra through the same member-pointer table that check uses, so m_extras keeps
    // the order of kExtraInputs.
    for (std::size_t i = 0; i < m_extras.size(); ++i) m_extras[i] = CurrentHero.*kExtraFields[i];
}

std::string LoadSession::step() {
    // Weights: the events a user makes most often come up most often.
    static constexpr void (LoadSession::*kEvents[])() = {
        &LoadSession::clickTavern, &LoadSession::clickPortrait, &LoadSession::clickPortrait,
        &LoadSession::clickLevel,  &LoadSession::clickLevel,    &LoadSession::typeExtra,
        &LoadSession::typeExtra,   &LoadSession::clickShop,     &LoadSession::buyItem,
        &LoadSession::buyItem,     &LoadSession::sellItem,
    };
    // Four events appear twice in the table, so each of them is drawn with chance 2/11 and each of
    // the other three with 1/11.
    const auto pick =
        std::uniform_int_distribution<std::size_t>(0, std::size(kEvents) - 1)(m_random);
    (this->*kEvents[pick])();
    // What the event loop does between two user events: the events the
    // widgets posted meanwhile (layout and scroll-range updates) are
    // delivered, so that they do not pile up as they never would in the
    // program.
    QCoreApplication::processEvents();
    // Set by the event just run, skipped cases included; their "not clicked" text is what LoadMain
    // counts separately.
    return m_last;
}

void LoadSession::fire(const std::string& control) {
    m_form.controls().fire(m_form.control(control), ControlEvent::Click);
}

// isVisibleTo judges visibility relative to the form, so a control counts as shown even when the
// form itself is not on screen.
bool LoadSession::shown(const std::string& control) const {
    return m_form.controls().get(control).widget->isVisibleTo(&m_form);
}

void LoadSession::clickTavern() {
    m_tavern = std::uniform_int_distribution(1, kTaverns)(m_random);
    m_last = "tavern " + std::to_string(m_tavern);
    fire(Name("bbtnPub", m_tavern));
}

void LoadSession::clickPortrait() {
    const int place = std::uniform_int_distribution(1, kPlaces)(m_random);
    // Set before the visibility test so that a skipped click still describes itself as skipped.
    m_last = "portrait " + std::to_string(place) + " (hidden, not clicked)";
    if (!shown(Name("imgHeroFace", place))) return;  // a hidden picture takes no clicks
    // Example: tavern 3, place 5 gives hero 29.
    m_heroSN = (m_tavern - 1) * kPlaces + place;
    m_last = "portrait " + std::to_string(place) + " = hero " + std::to_string(m_heroSN);
    fire(Name("imgHeroFace", place));
}

void LoadSession::clickLevel() {
    // Up has chance 0.55, which tilts a long run toward the upper bound.
    const bool up = std::bernoulli_distribution(0.55)(m_random);
    // A click at a bound still fires and the expected level stays put: 25 plus one clamps back to
    // 25.
    m_level = std::clamp(m_level + (up ? 1 : -1), kMinLevel, kMaxLevel);
    m_last = up ? "level up" : "level down";
    fire(up ? "bbtnHeroLvl2" : "bbtnHeroLvl1");
}

void LoadSession::typeExtra() {
    // The input index also indexes m_extras and kExtraFields, so all three must list the six
    // inputs in the same order.
    const auto input =
        std::uniform_int_distribution<std::size_t>(0, std::size(kExtraInputs) - 1)(m_random);
    const Typed& typed =
        kTyped[std::uniform_int_distribution<std::size_t>(0, std::size(kTyped) - 1)(m_random)];
    m_extras[input] = typed.value;
    m_last = std::string("type '") + typed.text + "' into " + kExtraInputs[input];
    // Only the caption is set; check then sees whether the window turned the text into the value
    // recorded from kTyped.
    m_form.setCaption(kExtraInputs[input], typed.text);
}

void LoadSession::clickShop() {
    m_shop = std::uniform_int_distribution(1, kShops)(m_random);
    m_last = "shop " + std::to_string(m_shop);
    fire(Name("bbtnShop", m_shop));
}

void LoadSession::buyItem() {
    const int place = std::uniform_int_distribution(1, kPlaces)(m_random);
    m_last = "buy " + std::to_string(place) + " (hidden, not clicked)";
    if (!shown(Name("imgItemFace", place))) return;
    m_last = "buy " + std::to_string(place) + " in shop " + std::to_string(m_shop);
    // The item goes to the first empty slot, e.g. shop 7, place 3 gives item 75; with every slot
    // full nothing is recorded, yet the click still fires and the window must leave the inventory
    // unchanged.
    for (auto& slot : m_inventory) {
        if (slot == 0) {
            slot = (m_shop - 1) * kPlaces + place;
            break;
        }
    }
    fire(Name("imgItemFace", place));
}

void LoadSession::sellItem() {
    const int slot = std::uniform_int_distribution(1, kInventorySlots)(m_random);
    m_last = "sell slot " + std::to_string(slot) + " (empty, not clicked)";
    // Only an occupied slot shows its picture, so this test also keeps the session from selling
    // from an empty slot.
    if (!shown(Name("imgItem", slot))) return;
    m_last = "sell slot " + std::to_string(slot);
    m_inventory[static_cast<std::size_t>(slot - 1)] = 0;
    fire(Name("imgItem", slot));
}

std::vector<std::string> LoadSession::check(const std::string& stepName) const {
    std::vector<std::string> differences;
    const auto differ = [&](const std::string& what) {
        differences.push_back(stepName + ": " + what);
    };

    // What the events asked for.
    if (CurrentPub != m_tavern) differ("tavern");
    if (CurrentShop != m_shop) differ("shop");
    if (CurrentHero.HeroSN != m_heroSN) differ("hero serial number");
    if (CurrentHero.Level != m_level) differ("level");
    if (m_form.caption("stxtLvl") != std::to_string(m_level)) differ("level caption");
    for (std::size_t i = 0; i < m_extras.size(); ++i) {
        if (CurrentHero.*kExtraFields[i] != m_extras[i])
            differ(std::string("extra ") + kExtraInputs[i]);
        // A bad input is reset to "0", so an empty caption is itself a difference.
        if (m_form.caption(kExtraInputs[i]).empty())
            differ(std::string("empty input ") + kExtraInputs[i]);
    }
    if (Inventory != m_inventory) differ("inventory");
    // A slot's picture must be shown exactly when the slot holds an item.
    for (int slot = 1; slot <= kInventorySlots; ++slot)
        if (shown(Name("imgItem", slot)) != (m_inventory[static_cast<std::size_t>(slot - 1)] != 0))
            differ("slot picture " + std::to_string(slot));

    // The recomputation from scratch, shown on a surface of its own.
    const CHero windowHero = CurrentHero;
    const CItem windowItems = ItemTotals;
    // Cleared so that the totals come only from summing the Inventory global the window holds.
    ItemTotals = CItem{};
    ItemTotals.SumInventory();
    CHero fresh;
    fresh.HeroSN = windowHero.HeroSN;
    fresh.Level = windowHero.Level;
    for (auto field : kExtraFields) fresh.*field = windowHero.*field;
    RecordingSurface freshView;
    // The fresh hero draws onto freshView instead of the real window, so the window keeps what the
    // events produced; the real form is set back right after.
    SetMainWindow(&freshView);
    fresh.LoadHero();
    fresh.Calculate();
    // The information tabs first, as a selection draws them: a statistics
    // tooltip quotes the attack range that the tabs show.
    fresh.ShowInfo();
    fresh.ShowStats();
    SetMainWindow(&m_form);
    const CItem freshItems = ItemTotals;
    CurrentHero = windowHero;
    ItemTotals = windowItems;

    // Each listed field is compared whatever its type by visiting the member pointer its row
    // holds.
    for (const HeroField& field : kHeroFields)
        std::visit(
            [&](auto member) {
                if (!Same(windowHero.*member, fresh.*member)) differ(std::string(field.name));
            },
            field.member);
    for (const ItemField& field : kItemFields)
        std::visit(
            [&](auto member) {
                if (!Same(windowItems.*member, freshItems.*member)) differ(std::string(field.name));
            },
            field.member);
    // Only names the fresh hero drew are compared; a window caption it never set goes unchecked.
    for (const auto& [name, text] : freshView.captions)
        if (m_form.caption(name) != text) differ("caption of " + name);
    for (const auto& [name, text] : freshView.hints)
        if (m_form.controls().get(name).hint != text) differ("tooltip of " + name);
    for (const auto& [name, color] : freshView.colors)
        if (m_form.controls().get(name).color != color) differ("colour of " + name);
    return differences;
}
