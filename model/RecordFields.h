#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "data/Variant.h"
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

// Stores a column's value in its field with the field's conversion; a real
// destined for a single field is rounded from the double (1.7 → 1.70000005).
// Throws DataError when the value does not convert.
void AssignLoadedField(CHero& hero, const HeroField& field, const Variant& value);

using ItemMember = std::variant<std::int32_t CItem::*, float CItem::*>;

struct ItemField {
    std::string_view name;
    ItemMember member;
};

inline constexpr int kItemFieldCount = 15;
extern const std::array<ItemField, kItemFieldCount> kItemFields;
