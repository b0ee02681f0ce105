#pragma once

#include <gtest/gtest.h>

#include "model/RecordFields.h"

// Compares every field of two records, exactly (floats and doubles bit for
// bit in value), and names each field that differs.
inline void ExpectSameHero(const CHero& actual, const CHero& expected) {
    for (const HeroField& field : kHeroFields) {
        std::visit([&](auto member) { EXPECT_EQ(actual.*member, expected.*member) << field.name; },
                   field.member);
    }
}

inline void ExpectSameItems(const CItem& actual, const CItem& expected) {
    for (const ItemField& field : kItemFields) {
        std::visit([&](auto member) { EXPECT_EQ(actual.*member, expected.*member) << field.name; },
                   field.member);
    }
}
