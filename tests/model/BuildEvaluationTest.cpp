// The calculation's two roads agree: the main window's recomputation
// (LoadHero, RefreshStats over the globals) and Evaluate over the records
// copied once from the opened tables; and its own account of the steps
// ends where it does.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <variant>

#include "data/DataError.h"
#include "model/BuildChanges.h"
#include "model/Calculation.h"
#include "model/DamageReduction.h"
#include "model/FailureSink.h"
#include "model/HeroRecords.h"
#include "model/OpenedRecords.h"
#include "model/RecordFields.h"
#include "model/analysis/Breakdown.h"
#include "model/analysis/HeroList.h"
#include "tests/model/ModelFixture.h"
#include "tests/model/RecordCompare.h"

namespace {

constexpr const char* kDatabaseMessage =
    "数据库错误，请检查data\\hsdata.mdb是否可用\r您不恰当的修改可能会导致此问题";

// Every item with rules of its own, besides plain ones.
constexpr std::int32_t kSpecialItems[] = {73, 98,  102, 105, 18, 111, 135, 136,
                                          99, 110, 109, 87,  56, 69,  61};
constexpr std::int32_t kPlainItems = 12;    // serial numbers 1 … 12
constexpr std::int32_t kMissingItem = 500;  // no row
constexpr std::int32_t kHeroes = 6;         // serial numbers 1 … 6
constexpr std::int32_t kQualityless = 6;    // a hero of quality 0: no damage

// A random item row. ItemAgilityAdd gets half-steps, a real in an integer column, so both roads
// must convert such a value alike.
std::vector<Variant> RandomItem(std::int32_t sn, std::mt19937& random) {
    auto integer = [&](int low, int high) {
        return Variant::integer(std::uniform_int_distribution(low, high)(random));
    };
    // Quarters and tenths: sums that round in single precision.
    auto real = [&](int low, int high, double step) {
        // An integer draw times the step: real(0, 80, 0.1) gives 0.0 to 8.0 in tenths.
        return Variant::real(std::uniform_int_distribution(low, high)(random) * step);
    };
    return ItemRow({{"ItemSN", Variant::integer(sn)},
                    {"ItemStrengthAdd", integer(-5, 25)},
                    {"ItemAgilityAdd", real(-10, 60, 0.5)},  // a real in an integer column
                    {"ItemIntelligenceAdd", integer(0, 25)},
                    {"ItemAttackAddA", integer(-10, 60)},
                    {"ItemHPAdd", integer(0, 500)},
                    {"ItemMPAdd", integer(0, 300)},
                    {"ItemPrice", integer(0, 5000)},
                    {"ItemAttackSpeedAdd", integer(-20, 60)},
                    {"ItemHPRegainA", real(0, 80, 0.1)},
                    {"ItemMPRegainA", real(0, 200, 0.25)},
                    {"ItemArmorAdd", real(-20, 60, 0.1)}});
}

// Quality 1 + sn % 3 gives heroes 1 to 5 the qualities 2, 3, 1, 2 and 3. Hero 6 gets 0 and so has
// no damage.
std::vector<Variant> RandomHero(std::int32_t sn, std::mt19937& random) {
    auto integer = [&](int low, int high) {
        return Variant::integer(std::uniform_int_distribution(low, high)(random));
    };
    // Growth from 1.0 to 3.4 in tenths.
    auto grow = [&] { return Variant::real(std::uniform_int_distribution(10, 34)(random) * 0.1); };
    return HeroRow({{"HeroSN", Variant::integer(sn)},
                    {"HeroQuality", Variant::integer(sn == kQualityless ? 0 : 1 + sn % 3)},
                    {"initialStrength", integer(14, 26)},
                    {"initialAgility", integer(12, 26)},
                    {"initialIntelligence", integer(12, 26)},
                    {"StrengthGrow", grow()},
                    {"AgilityGrow", grow()},
                    {"IntelligenceGrow", grow()},
                    {"initialHP", integer(150, 600)},
                    {"initialMP", integer(0, 300)},
                    {"initialDef", integer(-3, 6)},
                    {"initialDamage1", integer(15, 40)},
                    {"initialDamage2", integer(40, 60)},
                    {"MoveSpeed", integer(270, 320)},
                    {"BaseAttackTime", Variant::real(1.7)},
                    {"basicHpRegain", Variant::real(0.25)},
                    {"basicMpRegain", Variant::real(0.01)}});
}

// Each slot is empty, a plain item, any special item, or, in the last case, item 500 one time in
// ten and otherwise one of the first three specials (73, 98 or 102). One extra in twenty is
// INT32_MAX, to probe overflow.
Build RandomBuild(std::mt19937& random) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    Build build;
    build.heroSN = pick(1, kHeroes);
    build.level = pick(GameLimits::kMinLevel, GameLimits::kMaxLevel);
    for (std::int32_t& slot : build.slots) {
        switch (pick(0, 3)) {
            case 0:
                slot = 0;
                break;
            case 1:
                slot = pick(1, kPlainItems);
                break;
            case 2:
                slot = kSpecialItems[pick(0, std::size(kSpecialItems) - 1)];
                break;
            default:
                slot = pick(0, 9) == 0 ? kMissingItem : kSpecialItems[pick(0, 2)];
        }
    }
    for (std::int32_t& extra : build.extras) {
        extra = pick(0, 19) == 0 ? std::numeric_limits<std::int32_t>::max() : pick(-20, 40);
    }
    return build;
}

// The window's road from a fresh hero, as a tavern click and the inputs
// leave it.
void RefreshOnWindowRoad(const Build& build) {
    // The hero is reset first so that nothing from the previous build carries over into this one.
    CurrentHero = CHero{};
    CurrentHero.HeroSN = build.heroSN;
    CurrentHero.LoadHero();
    CurrentHero.Level = build.level;
    // Each extra is copied from its Build index into the matching CHero field.
    const Extras& e = build.extras;
    CurrentHero.ExtraStrength = e[Build::kStrength];
    CurrentHero.ExtraAgility = e[Build::kAgility];
    CurrentHero.ExtraIntelligence = e[Build::kIntelligence];
    CurrentHero.ExtraArmor = e[Build::kArmor];
    CurrentHero.ExtraDamagePercent = e[Build::kDamagePercent];
    CurrentHero.ExtraDamage = e[Build::kDamage];
    Inventory = build.slots;
    RefreshStats();
}

class BuildEvaluation : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // Fixed seeds make the data and the builds the same on every run, so a failure can be
        // repeated.
        std::mt19937 random(20261216);
        std::vector<std::vector<Variant>> heroes, items;
        for (std::int32_t sn = 1; sn <= kHeroes; ++sn) heroes.push_back(RandomHero(sn, random));
        for (std::int32_t sn = 1; sn <= kPlainItems; ++sn) items.push_back(RandomItem(sn, random));
        // The special items get rows too, but kMissingItem does not.
        for (std::int32_t sn : kSpecialItems) items.push_back(RandomItem(sn, random));
        openDatabase(std::move(heroes), std::move(items));
    }
};

TEST_F(BuildEvaluation, RandomBuildsAgreeFieldForFieldWithTheWindowsRecomputation) {
    // The records are copied once from the opened tables and serve all 400 builds.
    const GameRecords records = OpenedGameRecords();
    std::mt19937 random(7);
    for (int n = 0; n < 400; ++n) {
        const Build build = RandomBuild(random);
        SCOPED_TRACE(build.toString());
        RefreshOnWindowRoad(build);
        // Reading the globals back must give the build that was put in, or the two roads would be
        // evaluating different builds.
        EXPECT_EQ(CurrentBuild(), build);

        RecordingFailureSink failures;
        const std::optional<Evaluation> evaluation = Evaluate(records, build, failures);
        ASSERT_TRUE(evaluation.has_value());
        EXPECT_FALSE(failures.failed());
        // Every item total, statistic, the armour and the derived figures must match the window's
        // results exactly.
        ExpectSameItems(evaluation->items, ItemTotals);
        ExpectSameStatistics(evaluation->stats, StatisticsOf(CurrentHero));
        EXPECT_EQ(evaluation->TotalArmor, CurrentHero.TotalArmor);
        ExpectSameDerived(evaluation->derived,
                          DeriveFigures(StatisticsOf(CurrentHero), CurrentHero.TotalArmor));
        // Stops at the first build that fails, so one fault does not repeat over hundreds of
        // builds.
        if (HasFailure()) break;
    }
    expectDatabaseFailures(0);
}

TEST_F(BuildEvaluation, HeroRecordsHoldWhatLoadHeroLoads) {
    const GameRecords records = OpenedGameRecords();
    ASSERT_EQ(records.heroes().entries().size(), static_cast<std::size_t>(kHeroes));
    for (std::int32_t sn = 1; sn <= kHeroes; ++sn) {
        SCOPED_TRACE(sn);
        CurrentHero = CHero{};
        CurrentHero.HeroSN = sn;
        CurrentHero.LoadHero();
        // A lookup by serial. It gives nullptr for a serial without a row, as the check for
        // kHeroes + 1 shows.
        const HeroRecords::Entry* entry = records.heroes().find(sn);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->complete);
        ExpectSameHero(entry->hero, CurrentHero);
    }
    EXPECT_EQ(records.heroes().find(kHeroes + 1), nullptr);
}

TEST_F(BuildEvaluation, RecordsAreReadAgainOnlyWhenTheTablesOpenAgain) {
    const GameRecords first = OpenedGameRecords();
    // Equal addresses show that the same cached records are handed out again. Reopening the item
    // table gives new item records, while the hero records keep their address.
    EXPECT_EQ(&OpenedGameRecords().items(), &first.items());
    EXPECT_EQ(&OpenedItemRecords(), &first.items());
    DataMo->ADODataSetItem.Open();
    EXPECT_NE(&OpenedItemRecords(), &first.items());
    EXPECT_EQ(&OpenedGameRecords().heroes(), &first.heroes());
}

// Rows that fail, read by both roads: the window's road reports each failure
// its own way (to the operations' failure sink, or an escaping error),
// Evaluate rejects with the same texts.
class BuildRejection : public ModelFixture {
protected:
    // Hero 2 lacks initialAgility. Items 7, 8 and 9 each lack one column: AgilityAdd, MPAdd and
    // ArmorAdd.
    void SetUp() override {
        ModelFixture::SetUp();
        openDatabase(
            {HeroRow({{"HeroSN", Variant::integer(1)}, {"HeroQuality", Variant::integer(1)}}),
             HeroRow({{"HeroSN", Variant::integer(2)}, {"initialAgility", Variant()}})},
            {ItemRow({{"ItemSN", Variant::integer(1)}, {"ItemPrice", Variant::integer(5)}}),
             ItemRow({{"ItemSN", Variant::integer(7)}, {"ItemAgilityAdd", Variant()}}),
             ItemRow({{"ItemSN", Variant::integer(8)}, {"ItemMPAdd", Variant()}}),
             ItemRow({{"ItemSN", Variant::integer(9)}, {"ItemArmorAdd", Variant()}})});
    }
};

TEST_F(BuildRejection, EveryFailureRejectsTheBuildWithTheWindowsMessages) {
    struct Case {
        const char* what;
        Build build;
        bool escapes;  // on the window's road: an error out of RefreshStats
    };
    // Only the null MPAdd of item 8 escapes RefreshStats as a DataError. The other failures reach
    // the failure sink.
    const Case cases[] = {
        {"a Null in the protected sums", {.heroSN = 1, .slots = {1, 7}}, false},
        {"a Null in the protected armour", {.heroSN = 1, .slots = {9}}, false},
        {"a Null in the unprotected sums", {.heroSN = 1, .slots = {8, 1}}, true},
        {"a hero without a row", {.heroSN = 3}, false},
        {"a hero whose row does not load", {.heroSN = 2}, false},
    };
    const GameRecords records = OpenedGameRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's sink collects across cases, so it is emptied before each one.
        failures.messages.clear();
        std::vector<std::string> windowMessages;
        try {
            RefreshOnWindowRoad(c.build);
            EXPECT_FALSE(c.escapes);
        } catch (const DataError& e) {
            EXPECT_TRUE(c.escapes);
            windowMessages.push_back(e.what());
        }
        // Sink messages come first, then any escaping error. Each case must yield exactly one
        // message in total.
        windowMessages.insert(windowMessages.begin(), failures.messages.begin(),
                              failures.messages.end());
        ASSERT_EQ(windowMessages.size(), 1u);

        RecordingFailureSink rejections;
        // Evaluate gives no result, and its own sink must hold the very same text.
        EXPECT_FALSE(Evaluate(records, c.build, rejections).has_value());
        EXPECT_EQ(rejections.messages, windowMessages);
    }
    RecordingFailureSink rejections;
    // A slot naming an item without a row does not reject the build.
    EXPECT_TRUE(Evaluate(records, {.heroSN = 1, .slots = {1, kMissingItem}}, rejections));
    EXPECT_FALSE(rejections.failed());
}

TEST(BuildValue, TextAndEquality) {
    Build build{
        .heroSN = 15, .level = 7, .slots = {1, 0, 0, 0, 0, 73}, .extras = {0, 5, 0, 0, 10, 0}};
    EXPECT_EQ(build.toString(), "hero 15 level 7 items 1,0,0,0,0,73 extras 0,5,0,0,10,0");
    Build other = build;
    EXPECT_EQ(other, build);
    other.extras[Build::kDamage] = 1;
    EXPECT_NE(other, build);
}

TEST(DerivedFigures, DefinedWhereTheFormulasAre) {
    struct Case {
        const char* what;
        Statistics stats;
        double totalArmor;
        std::optional<Extended> damagePerHit, attacksPerSecond, dps, ehp;
    };
    // (20 + 31) / 2 + 5 = 30.5 damage per hit. An interval of 1.25 gives 0.8 attacks per second.
    const Statistics fighter{.HP = 1000,
                             .hasDamage = true,
                             .DamageMin = 20,
                             .DamageMax = 31,
                             .DamageBonus = 5,
                             .AttackInterval = 1.25f};
    Statistics noDamage = fighter;
    noDamage.hasDamage = false;
    Statistics noAttack = fighter;
    noAttack.AttackInterval = 0;
    // 0.8 and 0.06 as extended decimals: each rounded once to 64 bits.
    const Extended perSecond = Extended(8) / 10;
    const Extended perArmor = Extended(6) / 100;
    // At armour 10, EHP is 1000 × (1 + 0.06 × 10) = 1600. At −20 the factor is 1 − 1.2 = −0.2, so
    // EHP is left undefined.
    const Case cases[] = {
        {"no armour: EHP is HP", fighter, 0, 30.5, perSecond, 30.5 * perSecond, 1000},
        {"armour 10: EHP grows by 60%", fighter, 10, 30.5, perSecond, 30.5 * perSecond,
         1000 * (1 + perArmor * 10)},
        {"armour -20: beyond the pole, EHP undefined", fighter, -20, 30.5, perSecond,
         30.5 * perSecond, std::nullopt},
        {"no primary attribute: no damage, no DPS", noDamage, 0, std::nullopt, perSecond,
         std::nullopt, 1000},
        {"zero attack interval: no attacks per second, no DPS", noAttack, 0, 30.5, std::nullopt,
         std::nullopt, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called without a recorder, so the values are the plain results.
        const DerivedFigures d = DeriveFigures(c.stats, c.totalArmor);
        EXPECT_EQ(d.damagePerHit, c.damagePerHit);
        EXPECT_EQ(d.attacksPerSecond, c.attacksPerSecond);
        EXPECT_EQ(d.dps, c.dps);
        EXPECT_EQ(d.ehp, c.ehp);
    }
}

}  // namespace

// The breakdown's account of a field ends with the field's value, for every
// statistic, every item total that is not zero, the damage reduction the
// statistics area shows and every defined figure; recording it changes no
// result.
TEST_F(BuildEvaluation, BreakdownEndsEveryFieldWithItsValueAndChangesNothing) {
    const GameRecords records = OpenedGameRecords();
    std::mt19937 random(11);
    for (int n = 0; n < 300; ++n) {
        const Build build = RandomBuild(random);
        SCOPED_TRACE(build.toString());
        RecordingFailureSink rejections;
        // The run without a recorder is the reference. Recording must not change any result, as
        // the four comparisons below check.
        const std::optional<Evaluation> plain = Evaluate(records, build, failures);
        BreakdownRecorder steps;
        const std::optional<Evaluation> recorded = Evaluate(records, build, failures, &steps);
        ASSERT_TRUE(plain && recorded);
        ExpectSameItems(recorded->items, plain->items);
        ExpectSameStatistics(recorded->stats, plain->stats);
        EXPECT_EQ(recorded->TotalArmor, plain->TotalArmor);
        ExpectSameDerived(recorded->derived, plain->derived);

        // Holds the final value of each field, entered as the field's account finishes. Later
        // fields' sources are checked against it.
        std::map<std::string, Extended> last;
        for (const FieldBreakdown& field : steps.fields()) {
            ASSERT_FALSE(field.lines.empty()) << field.field;
            // A term taken from another field names a field finished before
            // it and carries that field's value; an item total no item added
            // to is not told and counts 0.
            for (const FieldBreakdown::Line& line : field.lines) {
                for (const FieldBreakdown::Source& source : line.sources) {
                    SCOPED_TRACE(field.field + " ← " + source.field);
                    const auto told = last.find(source.field);
                    // A source that has not been told yet may only be an untouched item total,
                    // which counts as 0.
                    if (told == last.end()) {
                        EXPECT_TRUE(source.value == 0 &&
                                    std::ranges::any_of(kItemFields, [&](const ItemField& f) {
                                        return f.name == source.field;
                                    }));
                    } else {
                        EXPECT_EQ(told->second, source.value);
                    }
                    // A field never takes a term from itself.
                    EXPECT_NE(source.field, field.field);
                }
            }
            // A field's value is the value of the last line of its account.
            last[field.field] = field.lines.back().value;
        }
        // A CHero as the window would show it after this evaluation. Its computed fields must
        // match the breakdown.
        const CHero hero = HeroShowing(records.heroes().find(build.heroSN)->hero, build, *plain);
        for (const HeroField& field : kHeroFields) {
            if (!field.column.empty() || field.name.starts_with("Extra") || field.name == "Level" ||
                field.name == "HeroSN")
                continue;  // the database's values and the user's, not computed
            const bool damage = field.name.starts_with("Damage");
            const auto found = last.find(std::string(field.name));
            // A hero without damage must leave every Damage field out of the breakdown.
            if (damage && !plain->stats.hasDamage) {
                EXPECT_EQ(found, last.end()) << field.name;
                continue;
            }
            ASSERT_NE(found, last.end()) << field.name;
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(hero.*member)>;
                    // Only arithmetic members are compared. The Extended value is converted to the
                    // member's type first, so the comparison is made at the precision the hero
                    // stores.
                    if constexpr (std::is_arithmetic_v<T>) {
                        EXPECT_EQ(static_cast<T>(found->second), hero.*member) << field.name;
                    }
                },
                field.member);
        }
        for (const ItemField& field : kItemFields) {
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(plain->items.*member)>;
                    const auto found = last.find(std::string(field.name));
                    // A total that no item changed is not told, so it is skipped.
                    if (plain->items.*member == T{}) return;  // nothing added, nothing to tell
                    ASSERT_NE(found, last.end()) << field.name;
                    EXPECT_EQ(static_cast<T>(found->second), plain->items.*member) << field.name;
                },
                field.member);
        }
        const std::pair<const char*, std::optional<Extended>> derived[] = {
            {"damagePerHit", plain->derived.damagePerHit},
            {"attacksPerSecond", plain->derived.attacksPerSecond},
            {"dps", plain->derived.dps},
            {"ehp", plain->derived.ehp},
            {"DamageReduction", DamageReductionPercent(plain->TotalArmor)},
        };
        for (const auto& [name, value] : derived) {
            // An undefined figure has no account, so there is nothing to check for it.
            if (!value) continue;
            ASSERT_TRUE(last.contains(name)) << name;
            EXPECT_EQ(last[name], *value) << name;
        }
        // Stops at the first build that fails, as the other random test does.
        if (HasFailure()) break;
    }
}
