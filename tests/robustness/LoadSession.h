#pragma once

// A scripted user session on the real main window: random tavern, portrait,
// level, extra-input, shop, buy and sell events from a fixed seed, each
// delivered as the event loop delivers it. After every step the session
// checks the window against a model of its own and against a recomputation
// from scratch:
//  - the level, the six extras, the inventory, the hero, the tavern and the
//    shop equal what the events asked for (the session's own bookkeeping);
//  - a fresh CItem summed from the inventory and a fresh CHero loaded,
//    calculated and shown from the hero, level and extras equal the window's
//    ItemTotals and CurrentHero field for field, and what the fresh hero
//    shows equals the captions, tooltips and colours of the window;
//  - no message box, error report or quit request came up.
// Between two events the events the widgets posted are delivered, as the
// event loop would. Any difference is returned as a line of text naming the
// step and the field.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/CommonItem.h"

class TForm1;

class LoadSession {
public:
    LoadSession(TForm1& form, std::uint64_t seed);

    // One random event; returns its description ("buy 3 in shop 7").
    std::string step();
    // The differences after the last step; empty when all agree.
    std::vector<std::string> check(const std::string& stepName) const;

private:
    void clickTavern();
    void clickPortrait();
    void clickLevel();
    void typeExtra();
    void clickShop();
    void buyItem();
    void sellItem();
    void fire(const std::string& control);
    bool shown(const std::string& control) const;

    TForm1& m_form;
    std::mt19937_64 m_random;
    std::string m_last;

    // The session's own account of what its events asked for.
    int m_tavern = 0;
    int m_shop = 0;
    std::int32_t m_heroSN = 0;
    std::int32_t m_level = 0;
    std::array<std::int32_t, 6> m_extras{};
    std::array<std::int32_t, kInventorySlots> m_inventory{};
};
