// A whole session without a window: every command by the game's rules, the
// figures after each one those of the same build evaluated afresh, and every
// refusal leaving the session as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "model/FailureSink.h"
#include "model/BuildChanges.h"
#include "model/CommonSub.h"
#include "model/session/Session.h"
#include "model/session/ShownSession.h"
#include "tests/model/ModelFixture.h"
#include "tests/model/RecordCompare.h"

namespace {

// Shorthand for the integer cells of the hero and item rows below.
Variant i(std::int64_t v) {
    return Variant::integer(v);
}

// Tavern 1 offers heroes 1 … 3 (hero 4 has a row but is not offered), tavern
// 2 offers hero 13. Shop 1 offers items 1 … 3 (item 4 is not offered, a Null
// availability hides item 5, place 12 has no row), shop 2 offers 14, 15 and
// 16 (whose price does not read).
class SessionTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // Every offered hero shares intelligence, growth, HP, damage, move speed and attack time.
        // Only the serial, quality, strength and agility vary, so the figures differ mainly
        // through those.
        const auto hero = [](int sn, int strength, int agility, int quality) {
            return HeroRow({{"HeroSN", i(sn)},
                            {"HeroQuality", i(quality)},
                            {"initialStrength", i(strength)},
                            {"initialAgility", i(agility)},
                            {"initialIntelligence", i(15)},
                            {"StrengthGrow", Variant::real(2.5)},
                            {"AgilityGrow", Variant::real(1.5)},
                            {"IntelligenceGrow", Variant::real(1.75)},
                            {"initialHP", i(200)},
                            {"initialDamage1", i(20)},
                            {"initialDamage2", i(30)},
                            {"MoveSpeed", i(300)},
                            {"BaseAttackTime", Variant::real(1.7)}});
        };
        // The price is a Variant rather than an int so that item 16 can carry a text price. Every
        // item adds the same armor.
        const auto item = [](int sn, Variant price, int strength, int agility) {
            return ItemRow({{"ItemSN", i(sn)},
                            {"ItenNameCN", Variant::text("物" + std::to_string(sn))},
                            {"ItemPrice", price},
                            {"ItemStrengthAdd", i(strength)},
                            {"ItemAgilityAdd", i(agility)},
                            {"ItemArmorAdd", Variant::real(1.5)}});
        };
        // Hero 4 and items 4 and 5 carry only their serial and an availability cell. This lets the
        // refusal cases tell an unoffered row apart from a missing row (place 12).
        openDatabase({hero(1, 20, 15, 1), hero(2, 18, 24, 2), hero(3, 16, 16, 3),
                      HeroRow({{"HeroSN", i(4)}, {"Available", i(0)}}), hero(13, 25, 12, 1)},
                     {item(1, i(300), 3, 0), item(2, i(450), 0, 6), item(3, i(1000), 5, 5),
                      ItemRow({{"ItemSN", i(4)}, {"ItemAvailable", i(0)}}),
                      ItemRow({{"ItemSN", i(5)}, {"ItemAvailable", Variant()}}),
                      item(14, i(700), 8, 0), item(15, i(50), 1, 1),
                      item(16, Variant::text("很贵"), 0, 0)});
    }

    // The session's build is the expected one, and its figures are those of
    // that build evaluated afresh.
    void expectBuild(const Session& session, const Build& expected) {
        // The build is compared first, with its text in the message, so a wrong build is not
        // hidden behind a mismatch in the figures. The expected build is then evaluated on the
        // opened game records with its own failure sink and compared whole. An ASSERT here ends
        // only this helper, not the calling test.
        ASSERT_EQ(session.build(), expected) << session.build().toString();
        RecordingFailureSink failures;
        const std::optional<Evaluation> fresh =
            Evaluate(OpenedGameRecords(), expected, failures);
        ASSERT_TRUE(fresh);
        ASSERT_TRUE(session.evaluation());
        ExpectSameEvaluation(*session.evaluation(), *fresh);
        EXPECT_TRUE(session.evaluationFailures().empty());
    }
};

// The steps run in order against one session, so each expected build depends on the one before.
// Every step must succeed, signal exactly once and leave the listed tavern and shop.
TEST_F(SessionTest, AWholeSessionGivesTheFiguresOfItsBuild) {
    Session session(OpenedSessionRecords());
    int told = 0;
    const Subscription watching = session.subscribe([&](const Session&) { ++told; });
    EXPECT_FALSE(session.evaluation()) << "no hero yet";

    struct Step {
        const char* what;
        std::function<CommandResult()> command;
        Build expected;
        int tavern, shop;
    };
    // Traced: stepLevel(30) from level 7 stops at 25, not 37, and then -3 gives 22. Selling slot 1
    // leaves a 0 there, so buying item 15 fills that slot instead of the fourth. Selecting hero
    // 13, which tavern 2 offers, leaves tavern 1 in front. The first step's expected build has
    // hero 0, so its figures are not checked.
    const Step steps[] = {
        {"tavern", [&] { return session.selectTavern(1); }, Build{}, 1, 0},
        {"hero", [&] { return session.selectHero(2); }, {.heroSN = 2}, 1, 0},
        {"level", [&] { return session.setLevel(7); }, {.heroSN = 2, .level = 7}, 1, 0},
        {"steps past the top stop there", [&] { return session.stepLevel(30); },
         {.heroSN = 2, .level = 25}, 1, 0},
        {"steps down", [&] { return session.stepLevel(-3); }, {.heroSN = 2, .level = 22}, 1, 0},
        {"first shop", [&] { return session.openShop(1); }, {.heroSN = 2, .level = 22}, 1, 1},
        {"buy", [&] { return session.buy(1, 1); },
         {.heroSN = 2, .level = 22, .slots = {1}}, 1, 1},
        {"buy again", [&] { return session.buy(1, 3); },
         {.heroSN = 2, .level = 22, .slots = {1, 3}}, 1, 1},
        {"second shop", [&] { return session.openShop(2); },
         {.heroSN = 2, .level = 22, .slots = {1, 3}}, 1, 2},
        {"buy there", [&] { return session.buy(2, 2); },
         {.heroSN = 2, .level = 22, .slots = {1, 3, 14}}, 1, 2},
        {"sell the first", [&] { return session.sell(1); },
         {.heroSN = 2, .level = 22, .slots = {0, 3, 14}}, 1, 2},
        {"a purchase fills the first empty slot", [&] { return session.buy(2, 3); },
         {.heroSN = 2, .level = 22, .slots = {15, 3, 14}}, 1, 2},
        {"one extra", [&] { return session.setExtra(Build::kAgility, 12); },
         {.heroSN = 2, .level = 22, .slots = {15, 3, 14}, .extras = {0, 12}}, 1, 2},
        {"all extras", [&] { return session.setExtras({1, 2, 3, -4, 25, 6}); },
         {.heroSN = 2, .level = 22, .slots = {15, 3, 14}, .extras = {1, 2, 3, -4, 25, 6}}, 1, 2},
        {"undo", [&] { return session.undo(); },
         {.heroSN = 2, .level = 22, .slots = {15, 3, 14}, .extras = {0, 12}}, 1, 2},
        {"another tavern's hero", [&] { return session.selectHero(13); },
         {.heroSN = 13, .level = 22, .slots = {15, 3, 14}, .extras = {0, 12}}, 1, 2},
        {"apply a build",
         [&] {
             // apply replaces hero, level, slots and extras at once. Tavern 1 already offers hero
             // 3, and shop 2 already offers item 14 in the last filled slot, so neither tavern nor
             // shop moves.
             return session.apply({.heroSN = 3, .level = 9, .slots = {2, 0, 0, 0, 0, 14},
                                   .extras = {0, 0, 0, 5, 0, 0}});
         },
         {.heroSN = 3, .level = 9, .slots = {2, 0, 0, 0, 0, 14}, .extras = {0, 0, 0, 5, 0, 0}}, 1,
         2},
        {"applying is one undo step", [&] { return session.undo(); },
         {.heroSN = 13, .level = 22, .slots = {15, 3, 14}, .extras = {0, 12}}, 1, 2},
        {"redo", [&] { return session.redo(); },
         {.heroSN = 3, .level = 9, .slots = {2, 0, 0, 0, 0, 14}, .extras = {0, 0, 0, 5, 0, 0}}, 1,
         2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int toldBefore = told;
        const CommandResult result = step.command();
        EXPECT_TRUE(result) << result.refusal();
        // Opening a shop changes no build yet still counts here, so the signal also reports a
        // change of tavern or shop.
        EXPECT_EQ(told, toldBefore + 1) << "one signal per change";
        EXPECT_EQ(session.tavern(), step.tavern);
        EXPECT_EQ(session.shop(), step.shop);
        if (step.expected.heroSN != 0) expectBuild(session, step.expected);
    }
}

// A command that leaves everything as it was succeeds but sends no signal and adds no undo step. A
// refused command also sends no signal.
TEST_F(SessionTest, ACommandThatChangesNothingIsNoChange) {
    Session session(OpenedSessionRecords());
    ASSERT_TRUE(session.selectHero(1));
    int told = 0;
    const Subscription watching = session.subscribe([&](const Session&) { ++told; });
    EXPECT_TRUE(session.stepLevel(-1)) << "at the first level";
    // Selecting the hero already selected succeeds without creating a step. That is why a single
    // undo empties the history below.
    EXPECT_TRUE(session.selectHero(1));
    EXPECT_EQ(session.sell(1).refusal(), "这一格没有物品") << "an empty slot";
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(session.undo());
    EXPECT_FALSE(session.canUndo()) << "only the hero selection was a change";
    EXPECT_EQ(session.undo().refusal(), "没有可以撤销的改动");
}

// Traced: levels 5 and 9 are undone back to the bare hero, and redo returns to 5. Setting level 3
// then drops the undone 9 from the redo history, and undo from 3 lands on 5.
TEST_F(SessionTest, RedoGoesBackOverUndoneStepsUntilANewChange) {
    Session session(OpenedSessionRecords());
    ASSERT_TRUE(session.selectHero(1));
    ASSERT_TRUE(session.setLevel(5));
    ASSERT_TRUE(session.setLevel(9));
    ASSERT_TRUE(session.undo());
    ASSERT_TRUE(session.undo());
    EXPECT_TRUE(session.canRedo());
    ASSERT_TRUE(session.redo());
    expectBuild(session, {.heroSN = 1, .level = 5});
    EXPECT_TRUE(session.canUndo()) << "a redone step can be undone again";

    ASSERT_TRUE(session.setLevel(3));
    EXPECT_FALSE(session.canRedo()) << "a new change forgets the undone level 9";
    EXPECT_EQ(session.redo().refusal(), "没有可以重做的改动");
    ASSERT_TRUE(session.undo());
    expectBuild(session, {.heroSN = 1, .level = 5});
}

// Tavern 1 and shop 2 in front, hero 1 with item 1 in the first slot.
struct ApplyCase {
    const char* what;
    Build build;
    int tavern, shop;
};

// Each case starts a fresh session and subscribes only after setup, so the one counted signal must
// come from apply alone.
TEST_F(SessionTest, ABuildAppliedBringsItsHerosTavernAndItsLastNewItemsShop) {
    // Traced: slots {1, 14, 2} hold new items from shop 2 (14) and shop 1 (2). The last one by
    // slot decides, so shop 1 comes to the front. Item 1 was already held, so in the last case no
    // new item brings a shop, and shop 2 stays.
    const ApplyCase cases[] = {
        {"another tavern's hero, new items of two shops: the last slot's shop",
         {.heroSN = 13, .slots = {1, 14, 2}}, 2, 1},
        {"a new item behind a sold one", {.heroSN = 1, .slots = {0, 0, 0, 0, 0, 3}}, 1, 1},
        {"the same hero and items, another level: nothing moves", {.heroSN = 1, .level = 4, .slots = {1}},
         1, 2},
        {"another tavern's hero, the item kept: no shop comes", {.heroSN = 13, .slots = {1}}, 2, 2},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Session session(OpenedSessionRecords());
        ASSERT_TRUE(session.selectTavern(1));
        ASSERT_TRUE(session.selectHero(1));
        ASSERT_TRUE(session.buy(1, 1));
        ASSERT_TRUE(session.openShop(2));
        int told = 0;
        const Subscription watching = session.subscribe([&](const Session&) { ++told; });
        ASSERT_TRUE(session.apply(c.build));
        expectBuild(session, c.build);
        EXPECT_EQ(session.tavern(), c.tavern);
        EXPECT_EQ(session.shop(), c.shop);
        EXPECT_EQ(told, 1);
    }
}

// A snapshot carries the build together with the tavern and shop. Restoring one that differs in
// build is a single step with a single signal, and one undo returns to the changed build.
TEST_F(SessionTest, ARestoredSnapshotBringsBackBuildTavernAndShopInOneStep) {
    Session session(OpenedSessionRecords());
    ASSERT_TRUE(session.selectTavern(1));
    ASSERT_TRUE(session.selectHero(2));
    ASSERT_TRUE(session.buy(1, 3));
    ASSERT_TRUE(session.openShop(1));
    const Session::Snapshot kept = session.snapshot();
    ASSERT_TRUE(session.selectTavern(2));
    ASSERT_TRUE(session.selectHero(13));
    ASSERT_TRUE(session.buy(2, 2));
    ASSERT_TRUE(session.openShop(2));
    const Build changed = session.build();

    int told = 0;
    const Subscription watching = session.subscribe([&](const Session&) { ++told; });
    ASSERT_TRUE(session.restore(kept));
    EXPECT_EQ(session.snapshot(), kept);
    expectBuild(session, kept.build());
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(session.undo());
    expectBuild(session, changed);

    // A snapshot with the same build only moves the tavern and shop: no
    // step, and the undone change can still be redone.
    const Session::Snapshot browsed = session.snapshot();
    ASSERT_TRUE(session.selectTavern(2));
    ASSERT_TRUE(session.openShop(2));
    ASSERT_TRUE(session.restore(browsed));
    EXPECT_EQ(session.snapshot(), browsed);
    ASSERT_TRUE(session.redo());
    expectBuild(session, kept.build());
}

// Five changes more than the limit are made. After undoing the limit's worth of them, strength is
// left at 5, the value after the fifth change. The hero selection and the first four changes can
// no longer be undone. Redoing the same count returns to the last value.
TEST_F(SessionTest, UndoKeepsTheLastChangesUpToItsLimit) {
    Session session(OpenedSessionRecords());
    ASSERT_TRUE(session.selectHero(1));
    constexpr int kChanges = static_cast<int>(Session::kUndoLimit) + 5;
    for (int k = 1; k <= kChanges; ++k) ASSERT_TRUE(session.setExtra(Build::kStrength, k));
    for (std::size_t k = 0; k < Session::kUndoLimit; ++k) ASSERT_TRUE(session.undo());
    EXPECT_FALSE(session.canUndo()) << "the oldest changes are gone";
    EXPECT_EQ(session.build().extras[Build::kStrength], kChanges - static_cast<int>(Session::kUndoLimit));
    for (std::size_t k = 0; k < Session::kUndoLimit; ++k) ASSERT_TRUE(session.redo());
    EXPECT_FALSE(session.canRedo());
    expectBuild(session, {.heroSN = 1, .extras = {kChanges}});
}

// selectHeroAt takes whatever hero sits at the tavern place, even hero 4, which selectHero
// refuses. Place 1 of tavern 2 yields hero 13.
TEST_F(SessionTest, APortraitSelectsItsPlacesHeroOfferedOrNot) {
    Session session(OpenedSessionRecords());
    ASSERT_TRUE(session.selectHeroAt(1, 4));
    EXPECT_EQ(session.build().heroSN, 4) << "the window's start-up picks hidden portraits too";
    ASSERT_TRUE(session.selectHeroAt(2, 1));
    expectBuild(session, {.heroSN = 13});
}

// CurrentPub is a global that outlives the test, so it is set at the start and put back at the
// end. The shown session's commands must keep CurrentBuild, CurrentPub and CurrentShop equal to
// its own state.
TEST_F(SessionTest, TheShownSessionWritesTheWindowsGlobals) {
    CurrentPub = 1;
    OpenShownSession();
    Session& shown = ShownSession();
    ASSERT_TRUE(shown.selectTavern(2));
    ASSERT_TRUE(shown.selectHeroAt(2, 1));
    ASSERT_TRUE(shown.setLevel(6));
    ASSERT_TRUE(shown.openShop(1));
    ASSERT_TRUE(shown.buy(1, 3));
    ASSERT_TRUE(shown.setExtras({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CurrentBuild(), shown.build()) << CurrentBuild().toString();
    EXPECT_EQ(CurrentPub, 2);
    EXPECT_EQ(CurrentShop, 1);

    // Reopening resets the build and the shop but leaves CurrentPub as the previous session left
    // it.
    OpenShownSession();
    EXPECT_EQ(CurrentBuild(), Build{}) << "a new session starts empty";
    EXPECT_EQ(CurrentShop, 0);
    EXPECT_EQ(CurrentPub, 2) << "the tavern in front stays until another is chosen";
    CurrentPub = 1;
}

// One refused command: its label, the call made on the session, and the exact refusal text
// expected.
struct Refusal {
    const char* what;
    std::function<CommandResult(Session&)> command;
    const char* text;
};

// Joins the fixture's database with gtest value parameters, so each Refusal runs as its own test
// on that data.
class SessionRefusal : public SessionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SessionRefusal, LeavesTheSessionAsItWas) {
    Session session(OpenedSessionRecords());
    ASSERT_TRUE(session.selectTavern(1));
    ASSERT_TRUE(session.selectHero(1));
    ASSERT_TRUE(session.openShop(1));
    // Filling every slot with item 2 sets up the full-inventory refusal. It also means each
    // refusal is tried on a session whose slots are all taken.
    for (int k = 0; k < GameLimits::kInventorySlots; ++k) ASSERT_TRUE(session.buy(1, 2));
    const Build before = session.build();
    int told = 0;
    const Subscription watching = session.subscribe([&](const Session&) { ++told; });

    // Beyond the refusal text, the build, tavern 1, shop 1, the signal count and the figures must
    // all be unchanged. A refusal must not even leave a stale evaluation behind.
    const CommandResult result = GetParam().command(session);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.refusal(), GetParam().text);
    EXPECT_EQ(session.build(), before);
    EXPECT_EQ(session.tavern(), 1);
    EXPECT_EQ(session.shop(), 1);
    EXPECT_EQ(told, 0);
    expectBuild(session, before);
}

// Several different causes share one text. kNoItem, for instance, covers an unoffered item, a Null
// availability, a missing row, a place past 12 and a missing shop.
const char* const kNoItem = "这个位置没有物品";
const char* const kNoHero = "酒馆里没有这个英雄";
const char* const kBadLevel = "等级只能是1到25";
const char* const kBadExtra = "额外加成超出范围（-2147483648到2147483647）";

// The extra limits are the 32-bit signed range, so 2147483648 and -2147483649 each fall one past
// it. An unoffered item inside an applied build is refused with a text different from buy's.
const Refusal kRefusals[] = {
    {"a place whose item is not offered", [](Session& s) { return s.buy(1, 4); }, kNoItem},
    {"a place whose offer does not read", [](Session& s) { return s.buy(1, 5); }, kNoItem},
    {"a place without a row", [](Session& s) { return s.buy(1, 12); }, kNoItem},
    {"a place beyond the grid", [](Session& s) { return s.buy(2, 13); }, kNoItem},
    {"a shop that is not there", [](Session& s) { return s.buy(13, 1); }, kNoItem},
    {"a full inventory", [](Session& s) { return s.buy(1, 1); }, "物品栏已满"},
    {"slot 0", [](Session& s) { return s.sell(0); }, "这一格没有物品"},
    {"a slot beyond the six", [](Session& s) { return s.sell(7); }, "这一格没有物品"},
    {"an unknown hero", [](Session& s) { return s.selectHero(99); }, kNoHero},
    {"a hero no tavern offers", [](Session& s) { return s.selectHero(4); }, kNoHero},
    {"level 0", [](Session& s) { return s.setLevel(0); }, kBadLevel},
    {"level 26", [](Session& s) { return s.setLevel(26); }, kBadLevel},
    {"an extra above 32 bits",
     [](Session& s) { return s.setExtra(Build::kDamage, 2147483648LL); }, kBadExtra},
    {"an extra below 32 bits",
     [](Session& s) { return s.setExtras({0, 0, 0, -2147483649LL, 0, 0}); }, kBadExtra},
    {"a portrait of a tavern that is not there", [](Session& s) { return s.selectHeroAt(0, 1); },
     "没有这个酒馆"},
    {"a portrait beyond the grid", [](Session& s) { return s.selectHeroAt(1, 13); }, "没有这个位置"},
    {"redo with nothing undone", [](Session& s) { return s.redo(); }, "没有可以重做的改动"},
    {"tavern 10", [](Session& s) { return s.selectTavern(10); }, "没有这个酒馆"},
    {"shop 0", [](Session& s) { return s.openShop(0); }, "没有这个商店"},
    {"a build with an unknown hero", [](Session& s) { return s.apply({.heroSN = 99}); },
     kNoHero},
    {"a build with level 26", [](Session& s) { return s.apply({.heroSN = 1, .level = 26}); },
     kBadLevel},
    {"a build with an item not offered",
     [](Session& s) { return s.apply({.heroSN = 1, .slots = {1, 4}}); }, "商店里没有这件物品"},
};

INSTANTIATE_TEST_SUITE_P(Commands, SessionRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             // gtest parameter names may hold only letters, digits and
                             // underscores, so every other character of the label becomes '_'.
                             // isalnum takes the char as unsigned char so that bytes above 127
                             // stay valid input.
                             std::string name = info.param.what;
                             std::ranges::replace_if(
                                 name, [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// itemAt and heroAt yield the serial at a place, or nullopt where nothing is offered.
TEST_F(SessionTest, KnowsWhatTheShopsOfferAndWhatItCosts) {
    Session session(OpenedSessionRecords());
    EXPECT_EQ(session.itemAt(1, 3), std::optional<std::int32_t>(3));
    EXPECT_EQ(session.itemAt(2, 2), std::optional<std::int32_t>(14));
    EXPECT_EQ(session.itemAt(1, 4), std::nullopt);
    EXPECT_EQ(session.heroAt(2, 1), std::optional<std::int32_t>(13));
    EXPECT_EQ(session.heroAt(1, 4), std::nullopt);
    // Not offered, or no row: nothing; a price that does not read: 0.
    EXPECT_EQ(session.priceOf({1, 3, 4, 0, 16, 3}), 300 + 1000 + 1000);
    // Item 16 stays in the catalogue with its name even though its price does not read.
    EXPECT_EQ(session.records().catalogue->find(16)->name, "物16");
}

}  // namespace
