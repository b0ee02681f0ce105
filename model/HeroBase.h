#pragma once

#include <cstdint>

class CHero;

// The database values of a hero that the statistics are computed from,
// with CHero's field names and types (the types are part of the arithmetic:
// BaseAttackTime is a single, the grows are doubles).
struct HeroBase {
    std::int32_t HeroQuality = 0;
    std::int32_t InitialStrength = 0;
    std::int32_t InitialAgility = 0;
    std::int32_t InitialIntelligence = 0;
    double StrengthGrow = 0;
    double AgilityGrow = 0;
    double IntelligenceGrow = 0;
    std::int32_t InitialHP = 0;
    std::int32_t InitialMP = 0;
    std::int32_t InitialDef = 0;
    std::int32_t InitialDamage1 = 0;
    std::int32_t InitialDamage2 = 0;
    std::int32_t MoveSpeed = 0;
    float BaseAttackTime = 0;
    float BasicHpRegain = 0;
    float BasicMpRegain = 0;
};

HeroBase HeroBaseOf(const CHero& hero);
