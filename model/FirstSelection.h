#pragma once

#include <functional>

// The tavern, portrait and shop that start-up opens on, so that the window
// is never first shown empty. The draws never reach the last portraits
// (10 … 12) nor the last shops (11, 12).
inline constexpr int kFirstSelectionPubs = 9;       // taverns 1 … 9
inline constexpr int kFirstSelectionPortraits = 9;  // portraits 1 … 9 of 12
inline constexpr int kFirstSelectionShops = 10;     // shops 1 … 10 of 12

// All numbers are 1-based.
struct FirstSelection {
    int pub = 1;
    int portrait = 1;
    int shop = 1;
};

// random(n) is uniform over 0 … n − 1. The draws are taken in the order
// tavern, portrait, shop, so that a fixed seed always gives the same three.
FirstSelection DrawFirstSelection(const std::function<int(int)>& random);
