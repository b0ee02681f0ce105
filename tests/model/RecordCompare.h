/*
 * Test helpers that compare model records field by field and add the field's name to each failing
 * expectation. Heroes and items are walked through the kHeroFields and kItemFields tables of
 * member pointers held in variants, so a field added to those tables is compared without any
 * change here. Statistics fields are listed one by one through a macro, and ExpectSameEvaluation
 * combines the other three helpers.
 */
#pragma once

#include <gtest/gtest.h>

#include "model/Calculation.h"
#include "model/RecordFields.h"

// Compares every field of two records, exactly (floats and doubles bit for
// bit in value), and names each field that differs.
inline void ExpectSameHero(const CHero& actual, const CHero& expected) {
    for (const HeroField& field : kHeroFields) {
        // std::visit instantiates the lambda for each member-pointer type in the variant, so
        // floats are compared as floats and strings as strings.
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

inline void ExpectSameStatistics(const Statistics& a, const Statistics& b) {
// #field turns the field into its name for the failure message; the #undef keeps the macro local
// to this function.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(LevelStrength);
    SAME(LevelAgility);
    SAME(LevelIntelligence);
    SAME(Strength);
    SAME(Agility);
    SAME(Intelligence);
    SAME(BonusStrength);
    SAME(BonusAgility);
    SAME(BonusIntelligence);
    SAME(HP);
    SAME(MP);
    SAME(BaseArmor);
    SAME(BonusArmor);
    SAME(hasDamage);
    SAME(DamageMin);
    SAME(DamageMax);
    SAME(DamageBonus);
    SAME(AttackSpeed);
    SAME(AttackInterval);
    SAME(HpRegain);
    SAME(MpRegain);
    SAME(TotalMoveSpeed);
#undef SAME
}

inline void ExpectSameDerived(const DerivedFigures& a, const DerivedFigures& b) {
    EXPECT_EQ(a.damagePerHit, b.damagePerHit);
    EXPECT_EQ(a.attacksPerSecond, b.attacksPerSecond);
    EXPECT_EQ(a.dps, b.dps);
    EXPECT_EQ(a.ehp, b.ehp);
}

inline void ExpectSameEvaluation(const Evaluation& a, const Evaluation& b) {
    ExpectSameItems(a.items, b.items);
    ExpectSameStatistics(a.stats, b.stats);
    EXPECT_EQ(a.TotalArmor, b.TotalArmor);
    ExpectSameDerived(a.derived, b.derived);
}
