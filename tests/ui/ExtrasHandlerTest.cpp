/*
 * Drives the hero-level buttons and the extra-stat inputs of the main window through the
 * HandlerTest world, then checks the hero model, the captions and how many times the statistics
 * were redrawn. Each test calls start() first, because click, type and countRedraws all go through
 * the driver that start() creates. Only redraws after countRedraws are counted, so it is called
 * just before the steps being measured.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "model/CommonHero.h"
#include "tests/ui/HandlerWorld.h"

namespace {

using ExtrasHandler = HandlerTest;

// A click at either bound leaves the level where it is but still redraws. From level 1, one click
// down keeps 1. Then 24 clicks up reach exactly 25, and one more click keeps 25 with the HP
// caption unchanged.
TEST_F(ExtrasHandler, LevelStaysWithin1And25AndRecomputesAtTheBounds) {
    start();
    countRedraws();
    click("bbtnHeroLvl1");
    EXPECT_EQ(CurrentHero.Level, 1);
    EXPECT_EQ(caption("stxtLvl"), "1");
    EXPECT_EQ(redraws(), 1);

    clickTimes("bbtnHeroLvl2", 24);
    EXPECT_EQ(CurrentHero.Level, 25);
    // The HP caption is saved here to show that the click past 25 leaves the derived values
    // unchanged.
    const std::string hp = caption("stxtHPX");
    click("bbtnHeroLvl2");
    EXPECT_EQ(CurrentHero.Level, 25);
    EXPECT_EQ(caption("stxtLvl"), "25");
    EXPECT_EQ(caption("stxtHPX"), hp);
    // One redraw per click, including both clicks at a bound: 1 + 24 + 1 = 26.
    EXPECT_EQ(redraws(), 1 + 24 + 1);

    click("bbtnHeroLvl1");
    EXPECT_EQ(CurrentHero.Level, 24);
}

// One typed-text case: the input's control name, the text typed into it, the CHero member that
// input sets, and the integer expected in that member.
struct Typed {
    const char* input;
    const char* text;
    // A member pointer lets one loop check a different CHero field per row through
    // CurrentHero.*field.
    std::int32_t CHero::*field;
    std::int32_t stored;
    const char* shown;  // the input's text afterwards
};

// Readable texts store the nearest integer, and halves go to the even neighbour: 12.5 gives 12,
// 13.5 gives 14, -2.5 gives -2. Blanks and "1e2" (100) are accepted and the typed text stays as it
// was. Text that cannot be read, or does not fit 32 bits, stores 0 and rewrites the input to "0".
const Typed kTyped[] = {
    {"editExtraStre", "12.5", &CHero::ExtraStrength, 12, "12.5"},
    {"editExtraStre", "13.5", &CHero::ExtraStrength, 14, "13.5"},
    {"editExtraStre", "0.4", &CHero::ExtraStrength, 0, "0.4"},
    {"editExtraStre", " 7 ", &CHero::ExtraStrength, 7, " 7 "},
    {"editExtraStre", "-2.5", &CHero::ExtraStrength, -2, "-2.5"},
    {"editExtraStre", "-", &CHero::ExtraStrength, 0, "0"},
    {"editExtraStre", "abc", &CHero::ExtraStrength, 0, "0"},
    {"editExtraStre", "12345678901234567890", &CHero::ExtraStrength, 0, "0"},
    {"editExtraStre", "2147483648", &CHero::ExtraStrength, 0, "0"},  // mended: no low 32 bits
    {"editExtraAgil", "4", &CHero::ExtraAgility, 4, "4"},
    {"editExtraInte", "5", &CHero::ExtraIntelligence, 5, "5"},
    {"editExtraArmr", "6", &CHero::ExtraArmor, 6, "6"},
    {"editExtraAtak", "15", &CHero::ExtraDamagePercent, 15, "15"},
    {"editExtraAtakB", "1e2", &CHero::ExtraDamage, 100, "1e2"},
};

TEST_F(ExtrasHandler, TypedTextsStoreTheirNearestIntegerOrResetToZero) {
    start();
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(std::string(t.input) + " \"" + t.text + "\"");
        type(t.input, "3");  // a value the case must overwrite
        type(t.input, t.text);
        // The member pointer reads back the very field this row's input is meant to set.
        EXPECT_EQ(CurrentHero.*t.field, t.stored);
        EXPECT_EQ(caption(t.input), t.shown);
    }
    // No case, not even a rejected text, raises a message; bad input is only reset to zero.
    EXPECT_TRUE(messages().empty());
}

// The typed extra must add exactly 5 to BonusStrength and change the shown strength caption.
TEST_F(ExtrasHandler, ExtraStrengthReachesTheStatistics) {
    start();
    const std::string before = caption("stxtStreX");
    const std::int32_t bonus = CurrentHero.BonusStrength;
    type("editExtraStre", "5");
    EXPECT_EQ(CurrentHero.BonusStrength, bonus + 5);
    EXPECT_NE(caption("stxtStreX"), before);
}

TEST_F(ExtrasHandler, DeletingTheTextShowsZeroStoresZeroAndRecomputesTwice) {
    start();
    type("editExtraArmr", "9");
    countRedraws();
    // Counting starts after "9" is typed, so only the deletion's redraws are counted.
    type("editExtraArmr", "");
    EXPECT_EQ(caption("editExtraArmr"), "0");
    EXPECT_EQ(CurrentHero.ExtraArmor, 0);
    // The one deletion is expected to run ShowStats exactly twice.
    EXPECT_EQ(redraws(), 2);
}

TEST_F(ExtrasHandler, UnreadableTextRecomputesInTheNestedAndTheOuterRun) {
    start();
    type("editExtraAtak", "20");
    countRedraws();
    // "20x" cannot be read, so the earlier 20 must be replaced by 0, with exactly two redraws for
    // this one edit.
    type("editExtraAtak", "20x");
    EXPECT_EQ(CurrentHero.ExtraDamagePercent, 0);
    EXPECT_EQ(redraws(), 2);
}

TEST_F(ExtrasHandler, ClickSelectsTheWholeText) {
    start();
    type("editExtraInte", "123");
    click("editExtraInte");
    // The control's widget is cast to QLineEdit to read its selection; after the click the whole
    // typed text must be selected.
    EXPECT_EQ(static_cast<QLineEdit*>(control("editExtraInte").widget)->selectedText(), "123");
}

}  // namespace
