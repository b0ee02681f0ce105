#pragma once

#include <string_view>

// The names of the taverns and the shops, in Chinese as the main window's
// buttons show them and in English for the web page's English texts; each
// tavern's hint says whose side its heroes fight on and their primary
// attribute. One table, read by the window and the WebAssembly core.
struct StorefrontName {
    std::string_view name;
    std::string_view nameEn;
};

struct TavernName : StorefrontName {
    std::string_view hint;
    std::string_view hintEn;
};

// tavern 1 … GameLimits::kTaverns, shop 1 … GameLimits::kShops.
const TavernName& TavernNameOf(int tavern);
const StorefrontName& ShopNameOf(int shop);
