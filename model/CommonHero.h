#pragma once

#include <cstdint>
#include <string>

class FailureSink;

// The hero being looked at: its database values, the statistics derived from
// them, the level and the user's extra bonuses, in record order. Texts are
// UTF-8.
class CHero {
public:
    std::int32_t HeroSN = 0;
    std::int32_t Level = 1;
    std::string HeroName;
    std::string HeroNameEn;
    std::string HeroTitleEn;
    std::string HeroTitleCN;
    std::int32_t HeroQuality = 0;
    std::string HeroStory;
    std::int32_t InitialStrength = 0;
    std::int32_t InitialAgility = 0;
    std::int32_t InitialIntelligence = 0;
    double StrengthGrow = 0;
    double AgilityGrow = 0;
    double IntelligenceGrow = 0;
    double LevelStrength = 0;
    double LevelAgility = 0;
    double LevelIntelligence = 0;
    std::int32_t Strength = 0;
    std::int32_t Agility = 0;
    std::int32_t Intelligence = 0;
    // Intelligence, strength, agility: this triple alone stands in that order.
    std::int32_t BonusIntelligence = 0;
    std::int32_t BonusStrength = 0;
    std::int32_t BonusAgility = 0;
    std::int32_t InitialHP = 0;
    std::int32_t InitialMP = 0;
    std::int32_t HP = 0;
    std::int32_t MP = 0;
    float InitialArmor = 0;
    std::int32_t BaseArmor = 0;
    float BonusArmor = 0;
    double TotalArmor = 0;
    std::int32_t InitialDef = 0;
    std::int32_t InitialDamage1 = 0;
    std::int32_t InitialDamage2 = 0;
    std::int32_t DamageMin = 0;
    std::int32_t DamageMax = 0;
    std::int32_t DamageBonus = 0;
    std::int32_t MoveSpeed = 0;
    std::int32_t TotalMoveSpeed = 0;
    float BaseAttackTime = 0;
    float AttackInterval = 0;
    std::int32_t AttackSpeed = 0;
    std::int32_t AttackRange = 0;
    std::int32_t MissileSpeed = 0;
    std::string AttackAnimation;
    std::string CastingAnimation;
    std::string SightRange;
    float BasicHpRegain = 0;
    float HpRegain = 0;
    float BasicMpRegain = 0;
    float MpRegain = 0;
    std::string Skill1Name, Skill1Introduce, Skill1Note, Skill1Level1, Skill1Level2, Skill1Level3,
        Skill1Level4;
    std::string Skill2Name, Skill2Introduce, Skill2Note, Skill2Level1, Skill2Level2, Skill2Level3,
        Skill2Level4;
    std::string Skill3Name, Skill3Introduce, Skill3Note, Skill3Level1, Skill3Level2, Skill3Level3,
        Skill3Level4;
    std::string Skill4Name, Skill4Introduce, Skill4Note, Skill4Level1, Skill4Level2, Skill4Level3;
    std::int32_t ExtraStrength = 0;
    std::int32_t ExtraAgility = 0;
    std::int32_t ExtraIntelligence = 0;
    std::int32_t ExtraArmor = 0;
    std::int32_t ExtraDamagePercent = 0;
    std::int32_t ExtraDamage = 0;

    // Fills the 54 database fields from the HeroData row of HeroSN. A serial
    // number without a row is a failure (the fixed database message), like a
    // Null or a missing column.
    void LoadHero();
    // The same with the failure sent to the sink instead of the window.
    void LoadHero(FailureSink& failures);
    // Derives the live statistics from the database values, Level, the extras
    // and ItemTotals, in extended precision (CalculateStatistics in
    // model/Calculation.h).
    void Calculate();
    // Writes the information tabs into the main window.
    void ShowInfo();
    // Writes the statistics area and its tooltips; computes TotalArmor.
    void ShowStats();
};

extern CHero CurrentHero;

// The recomputation behind every change: ItemTotals.Clear, SumInventory,
// CurrentHero.Calculate, CurrentHero.ShowStats, then NotifyBuildChanged.
void RefreshStats();
// The same after a hero selection: the hero's row is loaded again before
// the calculation and the information tabs are filled before the statistics.
void RefreshSelectedHero();
