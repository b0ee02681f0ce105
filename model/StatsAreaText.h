#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/CommonHero.h"

// Every caption and tooltip of the statistics area for one hero showing a
// build, formed once here: the main window writes them into its controls and
// the web page shows them, so both read alike to the last character.
// Tooltips break their lines with "\r", as the window's do.
struct StatsAreaTexts {
    // Captions.
    std::string hp, mp, level;
    std::string strength, agility, intelligence;  // "value+bonus"
    std::string damage;                           // "min-max+bonus"
    std::string armor;                            // "base+bonus"
    std::string inventory;                        // "物品栏(price)"
    // Tooltips.
    std::string hpRegenTip;          // on the strength label
    std::string mpRegenTip;          // on the intelligence label
    std::string attackIntervalTip;   // on the agility label
    std::string attackTip;           // damage, range, interval and speed
    std::string armorTip;            // armour, damage reduction, movement
    // What each attribute gives, for a hero of the three qualities only.
    std::optional<std::string> attributesTip;
};

// inventoryPrice: what the build's items cost together. rangeShown: the
// attack range as the information tab shows it, which the attack tooltip
// repeats (the main window reads the tab's caption back, empty before the
// tab is drawn); by default the hero's range, as the tab shows it once drawn.
StatsAreaTexts StatsAreaTextsOf(const CHero& hero, std::int32_t inventoryPrice,
                                const std::optional<std::string>& rangeShown = std::nullopt);
