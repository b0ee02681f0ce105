#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/CommonHero.h"
#include "model/CommonItem.h"

// Every field of CHero and of CItem by its name, in record order: the hero
// loader walks the columns through it, and the tools print records with it.

using HeroMember =
    std::variant<std::int32_t CHero::*, double CHero::*, float CHero::*, std::string CHero::*>;

struct HeroField {
    std::string_view name;
    HeroMember member;
    // The HeroData column the loader reads into it; empty for the fields that
    // the derivation, the selection or the user set.
    std::string_view column;
};

inline constexpr int kHeroFieldCount = 84;
// The 54 fields with a column stand in the order the loader reads them.
extern const std::array<HeroField, kHeroFieldCount> kHeroFields;

using ItemMember = std::variant<std::int32_t CItem::*, float CItem::*>;

struct ItemField {
    std::string_view name;
    ItemMember member;
};

inline constexpr int kItemFieldCount = 15;
extern const std::array<ItemField, kItemFieldCount> kItemFields;
