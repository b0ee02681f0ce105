/*
 * Defines the tables that pair hero and item fields with their names, and the conversion that
 * stores a database value into a hero member. Three macros build the entries: FIELD for a hero
 * member with no column, LOADED for one filled from the named HeroData column, and ITEM for an
 * item member. Each entry's printed name is taken from the member itself. AssignLoadedField
 * dispatches on the kind of member pointer an entry holds, so a caller can walk the table and
 * assign each column without knowing the field types.
 */
#include "model/RecordFields.h"

#include <type_traits>

// #name keeps each printed name equal to the member it stands for.
#define FIELD(member)               \
    HeroField {                     \
#member, &CHero::member, {} \
    }
// The column is given separately because it need not match the member's spelling: InitialStrength
// reads "initialStrength".
#define LOADED(member, column)          \
    HeroField {                         \
#member, &CHero::member, column \
    }
#define ITEM(member)            \
    ItemField {                 \
#member, &CItem::member \
    }

// Entries follow record order, and FIELD entries carry an empty column. Since the loaded fields
// are read in the order they stand here, moving a LOADED entry changes the order in which columns
// are read.
const std::array<HeroField, kHeroFieldCount> kHeroFields = {
    FIELD(HeroSN),
    FIELD(Level),
    LOADED(HeroName, "HeroName"),
    LOADED(HeroNameEn, "HeroNameEn"),
    LOADED(HeroTitleEn, "HeroTitleEn"),
    LOADED(HeroTitleCN, "HeroTitleCN"),
    LOADED(HeroQuality, "HeroQuality"),
    LOADED(HeroStory, "HeroStory"),
    LOADED(InitialStrength, "initialStrength"),
    LOADED(InitialAgility, "initialAgility"),
    LOADED(InitialIntelligence, "initialIntelligence"),
    LOADED(StrengthGrow, "StrengthGrow"),
    LOADED(AgilityGrow, "AgilityGrow"),
    LOADED(IntelligenceGrow, "IntelligenceGrow"),
    FIELD(LevelStrength),
    FIELD(LevelAgility),
    FIELD(LevelIntelligence),
    FIELD(Strength),
    FIELD(Agility),
    FIELD(Intelligence),
    FIELD(BonusIntelligence),
    FIELD(BonusStrength),
    FIELD(BonusAgility),
    LOADED(InitialHP, "initialHP"),
    LOADED(InitialMP, "initialMP"),
    FIELD(HP),
    FIELD(MP),
    LOADED(InitialArmor, "initialArmor"),
    FIELD(BaseArmor),
    FIELD(BonusArmor),
    FIELD(TotalArmor),
    LOADED(InitialDef, "initialDef"),
    LOADED(InitialDamage1, "initialDamage1"),
    LOADED(InitialDamage2, "initialDamage2"),
    FIELD(DamageMin),
    FIELD(DamageMax),
    FIELD(DamageBonus),
    LOADED(MoveSpeed, "MoveSpeed"),
    FIELD(TotalMoveSpeed),
    LOADED(BaseAttackTime, "BaseAttackTime"),
    FIELD(AttackInterval),
    FIELD(AttackSpeed),
    LOADED(AttackRange, "AttackRange"),
    LOADED(MissileSpeed, "MissileSpeed"),
    LOADED(AttackAnimation, "AttackAnimation"),
    LOADED(CastingAnimation, "CastingAnimation"),
    LOADED(SightRange, "SightRange"),
    LOADED(BasicHpRegain, "basicHpRegain"),
    FIELD(HpRegain),
    LOADED(BasicMpRegain, "basicMpRegain"),
    FIELD(MpRegain),
    LOADED(Skill1Name, "Skill1Name"),
    LOADED(Skill1Introduce, "Skill1Introduce"),
    LOADED(Skill1Note, "Skill1Note"),
    LOADED(Skill1Level1, "Skill1Level1"),
    LOADED(Skill1Level2, "Skill1Level2"),
    LOADED(Skill1Level3, "Skill1Level3"),
    LOADED(Skill1Level4, "Skill1Level4"),
    LOADED(Skill2Name, "Skill2Name"),
    LOADED(Skill2Introduce, "Skill2Introduce"),
    LOADED(Skill2Note, "Skill2Note"),
    LOADED(Skill2Level1, "Skill2Level1"),
    LOADED(Skill2Level2, "Skill2Level2"),
    LOADED(Skill2Level3, "Skill2Level3"),
    LOADED(Skill2Level4, "Skill2Level4"),
    LOADED(Skill3Name, "Skill3Name"),
    LOADED(Skill3Introduce, "Skill3Introduce"),
    LOADED(Skill3Note, "Skill3Note"),
    LOADED(Skill3Level1, "Skill3Level1"),
    LOADED(Skill3Level2, "Skill3Level2"),
    LOADED(Skill3Level3, "Skill3Level3"),
    LOADED(Skill3Level4, "Skill3Level4"),
    LOADED(Skill4Name, "Skill4Name"),
    LOADED(Skill4Introduce, "Skill4Introduce"),
    LOADED(Skill4Note, "Skill4Note"),
    LOADED(Skill4Level1, "Skill4Level1"),
    LOADED(Skill4Level2, "Skill4Level2"),
    LOADED(Skill4Level3, "Skill4Level3"),
    FIELD(ExtraStrength),
    FIELD(ExtraAgility),
    FIELD(ExtraIntelligence),
    FIELD(ExtraArmor),
    FIELD(ExtraDamagePercent),
    FIELD(ExtraDamage),
};

// Each entry pairs a printed name with a pointer to an int32 or float member of CItem, the only
// two types ItemMember allows.
const std::array<ItemField, kItemFieldCount> kItemFields = {
    ITEM(StrengthAdd),     ITEM(AgilityAdd),
    ITEM(IntelligenceAdd), ITEM(AttackAddA),
    ITEM(DamagePercent),   ITEM(HPAdd),
    ITEM(MPAdd),           ITEM(ArmorAdd),
    ITEM(MoveSpeedAdd),    ITEM(MoveSpeedPercent),
    ITEM(PriceTotal),      ITEM(AttackSpeedAdd),
    ITEM(HPRegainA),       ITEM(MPRegainA),
    ITEM(MPRegainAura),
};

#undef FIELD
#undef LOADED
#undef ITEM

void AssignLoadedField(CHero& hero, const HeroField& field, const Variant& value) {
    // std::visit calls the lambda with the pointer's concrete type, so each instantiation sees
    // exactly one member type.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(hero.*member)>;
            // if constexpr compiles only the branch that matches the type. With a plain if, every
            // assignment would have to compile for every member type, and assigning text to a
            // number member would not compile.
            if constexpr (std::is_same_v<T, std::string>) {
                hero.*member = value.toText();
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                hero.*member = value.toInt();
            } else {
                // The remaining types are double and float: the value is read as a double and, for
                // a float member, narrowed by the cast.
                hero.*member = static_cast<T>(value.toReal());
            }
        },
        field.member);
}
