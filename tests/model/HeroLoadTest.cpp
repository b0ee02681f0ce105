/*
 * Tests how CurrentHero.LoadHero fills the global hero record from the hero table of a six-row
 * fixture database, all rows built from one full row. Each test picks a row with load, which sets
 * HeroSN and calls LoadHero, then checks how many database failures the fixture recorded and
 * compares the record field by field with ExpectSameHero. Rows 2 and 3 hold reals in an integer
 * column, row 4 has a Null in the middle, and rows 5 and 6 have a Null or empty text in the last
 * column. Fields that are not table columns, such as Level, are expected to keep whatever they
 * held before the load.
 */
#include <gtest/gtest.h>

#include "data/store/GameDatabase.h"
#include "model/CommonHero.h"
#include "tests/model/ModelFixture.h"
#include "tests/model/RecordCompare.h"

namespace {

// Short aliases for the Variant factories, so each row reads as a list of column and value pairs.
const auto integer = Variant::integer;
const auto real = Variant::real;
const auto text = Variant::text;

// Hero 1 fills every loaded column with a value of its own; heroes 2 … 4
// differ from it in one cell each.
RowValues FullHero(std::int64_t sn) {
    // Skill4Level3 is the last column given; Skill4Level4 has no cell here, and LoadedHero1 leaves
    // that field at its default as well.
    return {
        {"HeroSN", integer(sn)},
        {"HeroName", text("岚川")},
        {"HeroNameEn", text("Lanchuan")},
        {"HeroTitleEn", text("Mist Warden")},
        {"HeroTitleCN", text("雾守")},
        {"HeroQuality", integer(2)},
        {"HeroStory", text("生于北岭。\n行于雾中。")},
        {"initialStrength", integer(17)},
        {"initialAgility", integer(21)},
        {"initialIntelligence", integer(14)},
        {"StrengthGrow", real(1.7)},
        {"AgilityGrow", real(2.6)},
        {"IntelligenceGrow", real(1.5)},
        {"initialHP", integer(473)},
        {"initialMP", integer(182)},
        {"initialArmor", real(1.3)},
        {"initialDef", integer(1)},
        {"initialDamage1", integer(24)},
        {"initialDamage2", integer(30)},
        {"MoveSpeed", integer(300)},
        {"BaseAttackTime", real(1.7)},
        {"AttackRange", integer(600)},
        {"MissileSpeed", integer(900)},
        {"AttackAnimation", text("0.3/0.5")},
        {"CastingAnimation", text("0.4/0.6")},
        {"SightRange", text("1800/800")},
        {"basicHpRegain", real(0.25)},
        {"basicMpRegain", real(0.01)},
        {"Skill1Name", text("雾刃")},
        {"Skill1Introduce", text("投出雾刃。")},
        {"Skill1Note", text("可被驱散。")},
        {"Skill1Level1", text("等级1")},
        {"Skill1Level2", text("等级2")},
        {"Skill1Level3", text("等级3")},
        {"Skill1Level4", text("等级4")},
        {"Skill2Name", text("潜行")},
        {"Skill2Introduce", text("隐去身形。")},
        {"Skill2Note", text("攻击后显形。")},
        {"Skill2Level1", text("一")},
        {"Skill2Level2", text("二")},
        {"Skill2Level3", text("三")},
        {"Skill2Level4", text("四")},
        {"Skill3Name", text("回响")},
        {"Skill3Introduce", text("被动。")},
        {"Skill3Note", text("")},
        {"Skill3Level1", text("甲")},
        {"Skill3Level2", text("乙")},
        {"Skill3Level3", text("丙")},
        {"Skill3Level4", text("丁")},
        {"Skill4Name", text("雾潮")},
        {"Skill4Introduce", text("终极技能。")},
        {"Skill4Note", text("持续施法。")},
        {"Skill4Level1", text("子")},
        {"Skill4Level2", text("丑")},
        {"Skill4Level3", text("寅")},
    };
}

// Takes the row by value and returns the changed copy, so calls nest: With(With(FullHero(2),
// "HeroName", …), "initialStrength", …) changes two cells of one row.
RowValues With(RowValues row, const std::string& column, Variant value) {
    row[column] = std::move(value);
    return row;
}

// The record hero 1 loads into: every database field as in FullHero.
CHero LoadedHero1() {
    // HeroSN, Level and the derived fields stay at their defaults here, so each test sets them
    // itself before comparing.
    CHero h;
    h.HeroName = "岚川", h.HeroNameEn = "Lanchuan", h.HeroTitleEn = "Mist Warden";
    h.HeroTitleCN = "雾守", h.HeroQuality = 2, h.HeroStory = "生于北岭。\n行于雾中。";
    h.InitialStrength = 17, h.InitialAgility = 21, h.InitialIntelligence = 14;
    h.StrengthGrow = 1.7, h.AgilityGrow = 2.6, h.IntelligenceGrow = 1.5;
    // Float fields take float literals because ExpectSameHero compares exactly: 1.3 as a double is
    // not equal to 1.3f.
    h.InitialHP = 473, h.InitialMP = 182, h.InitialArmor = 1.3f, h.InitialDef = 1;
    h.InitialDamage1 = 24, h.InitialDamage2 = 30, h.MoveSpeed = 300, h.BaseAttackTime = 1.7f;
    h.AttackRange = 600, h.MissileSpeed = 900;
    h.AttackAnimation = "0.3/0.5", h.CastingAnimation = "0.4/0.6", h.SightRange = "1800/800";
    h.BasicHpRegain = 0.25f, h.BasicMpRegain = 0.01f;
    h.Skill1Name = "雾刃", h.Skill1Introduce = "投出雾刃。", h.Skill1Note = "可被驱散。";
    h.Skill1Level1 = "等级1", h.Skill1Level2 = "等级2", h.Skill1Level3 = "等级3",
    h.Skill1Level4 = "等级4";
    h.Skill2Name = "潜行", h.Skill2Introduce = "隐去身形。", h.Skill2Note = "攻击后显形。";
    h.Skill2Level1 = "一", h.Skill2Level2 = "二", h.Skill2Level3 = "三", h.Skill2Level4 = "四";
    h.Skill3Name = "回响", h.Skill3Introduce = "被动。", h.Skill3Note = "";
    h.Skill3Level1 = "甲", h.Skill3Level2 = "乙", h.Skill3Level3 = "丙", h.Skill3Level4 = "丁";
    h.Skill4Name = "雾潮", h.Skill4Introduce = "终极技能。", h.Skill4Note = "持续施法。";
    h.Skill4Level1 = "子", h.Skill4Level2 = "丑", h.Skill4Level3 = "寅";
    return h;
}

// Differs from hero 1 before, at and after a Null in Skill2Note.
RowValues BrokenHero4() {
    // Two changes come before the Null and two after it; NullEndsTheReadingAtItsColumn expects
    // only the first two to reach the record.
    RowValues row = FullHero(4);
    row["HeroName"] = text("断章");
    row["Skill2Introduce"] = text("新的介绍");
    row["Skill2Note"] = Variant();
    row["Skill2Level1"] = text("新一");
    row["Skill4Level3"] = text("新寅");
    return row;
}

class LoadHero : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // Heroes 1 to 6 as serial numbers; the single item row is there only because openDatabase
        // fills both tables.
        openDatabase({HeroRow(FullHero(1)),
                      HeroRow(With(With(FullHero(2), "HeroName", text("霜牙")), "initialStrength",
                                   real(22.5))),
                      HeroRow(With(With(FullHero(3), "HeroName", text("赤砂")), "initialStrength",
                                   real(23.5))),
                      HeroRow(BrokenHero4()), HeroRow(With(FullHero(5), "Skill4Level3", Variant())),
                      HeroRow(With(FullHero(6), "Skill4Level3", text("")))},
                     {ItemRow({{"ItemSN", integer(1)}})});
    }

    // LoadHero takes the serial number from CurrentHero.HeroSN, so it has to be set first.
    void load(std::int32_t sn) {
        CurrentHero.HeroSN = sn;
        CurrentHero.LoadHero();
    }
};

TEST_F(LoadHero, ReadsEveryColumnAndLeavesTheRest) {
    // None of these are table columns; the expected record copies them back, so a load that
    // cleared them would fail the comparison.
    CurrentHero.Level = 7;
    CurrentHero.ExtraStrength = 5;
    CurrentHero.HP = 1234;  // a derived field from before
    load(1);
    expectDatabaseFailures(0);

    CHero expected = LoadedHero1();
    expected.HeroSN = 1, expected.Level = 7, expected.ExtraStrength = 5, expected.HP = 1234;
    ExpectSameHero(CurrentHero, expected);
    // A single field takes the double rounded to single.
    EXPECT_EQ(CurrentHero.BaseAttackTime, 1.70000005f);
}

TEST_F(LoadHero, IntegerColumnsHoldingRealsRoundToEven) {
    // 22.5 loads as 22 and 23.5 as 24: each half goes to the even integer.
    load(2);
    EXPECT_EQ(CurrentHero.InitialStrength, 22);
    load(3);
    EXPECT_EQ(CurrentHero.InitialStrength, 24);
    expectDatabaseFailures(0);
}

TEST_F(LoadHero, NullEndsTheReadingAtItsColumn) {
    load(1);
    // The snapshot of hero 1 supplies the expected values for every field from the Null onwards.
    CHero before = CurrentHero;
    load(4);
    // One failure is reported for the whole load, not one per column left unread.
    expectDatabaseFailures(1);

    // Up to Skill2Introduce hero 4's values, from Skill2Note on hero 1's.
    before.HeroSN = 4;
    before.HeroName = "断章";
    before.Skill2Introduce = "新的介绍";
    // The cells changed after the Null are checked by hand as well, so the test names them even
    // though the full comparison already covers them.
    ExpectSameHero(CurrentHero, before);
    EXPECT_EQ(CurrentHero.Skill2Note, "攻击后显形。");
    EXPECT_EQ(CurrentHero.Skill2Level1, "一");
    EXPECT_EQ(CurrentHero.Skill4Level3, "寅");
}

TEST_F(LoadHero, NullInTheLastColumnFailsAndEmptyTextLoads) {
    // Row 5's Null fails even though it is in the last column; row 6's empty text adds no failure,
    // so the count stays at 1.
    load(5);
    expectDatabaseFailures(1);
    load(6);
    expectDatabaseFailures(1);
    EXPECT_EQ(CurrentHero.Skill4Level3, "");
}

TEST_F(LoadHero, SerialNumberWithoutRowFailsAndReadsNothing) {
    load(1);
    const CHero before = CurrentHero;
    // Makes hero 2's row current. If a failed locate let LoadHero read the current row anyway, the
    // record would take hero 2's name and the comparison would catch it.
    DataMo->ADODataSetHero.Locate("HeroSN", 2);  // another row current, as after a listing
    load(99);
    expectDatabaseFailures(1);
    CHero expected = before;
    expected.HeroSN = 99;
    ExpectSameHero(CurrentHero, expected);
}

TEST_F(LoadHero, ClosedDataSetFailsWithTheMessage) {
    // A data module whose data sets were never opened: the read fails, and HeroName keeps the
    // empty value left by the fixture reset. DataMo points at this local; TearDown clears it.
    TDataMo closed([](const std::string&) {}, OpenGameDatabase);
    DataMo = &closed;
    load(1);
    expectDatabaseFailures(1);
    EXPECT_EQ(CurrentHero.HeroName, "");
}

}  // namespace
