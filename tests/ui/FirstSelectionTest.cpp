/*
 * Starts the program on the HandlerTest world and checks the tavern, hero and shop it opens with.
 * It also checks how start-up ends when a portrait or the whole hero table is missing. drawnWith
 * predicts the draw, and the hero number is (pub − 1) × 12 + portrait: tavern 2 with portrait 5
 * gives hero 17.
 */
#include <gtest/gtest.h>

#include "data/DataPaths.h"
#include "data/Settings.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/Messages.h"
#include "tests/ui/HandlerWorld.h"

namespace {

using FirstSelectionStart = HandlerTest;

TEST_F(FirstSelectionStart, OpensOnTheDrawnTavernHeroAndShopEvenAnUnavailableHero) {
    // The loop calls SetUp and TearDown itself, so each seed starts with fresh globals, fresh rows
    // and no driver.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const FirstSelection drawn = drawnWith(seed);
        const int hero = (drawn.pub - 1) * 12 + drawn.portrait;
        SetUp();
        // The drawn hero is marked unavailable: start-up must still select it, but its face
        // picture is hidden.
        heroes[hero]["Available"] = Variant::integer(0);
        start(seed);
        EXPECT_EQ(CurrentPub, drawn.pub);
        EXPECT_EQ(CurrentHero.HeroSN, hero);
        EXPECT_FALSE(shown("imgHeroFace" + std::to_string(drawn.portrait)));
        EXPECT_EQ(CurrentShop, drawn.shop);
        EXPECT_EQ(caption("TabSheet1"), "英雄" + std::to_string(hero));
        EXPECT_EQ(caption("bbtnSave"), "保存信息");
        EXPECT_TRUE(messages().empty());
        TearDown();
    }
}

TEST_F(FirstSelectionStart, MissingPortraitInTheDrawnTavernSkipsTheRestNamingItsFolder) {
    const FirstSelection drawn = drawnWith(1);
    // The tavern's twelfth hero, whose portrait is left unwritten; start-up must end before any
    // hero or shop is chosen.
    const int hero = (drawn.pub - 1) * 12 + 12;
    missingFiles.insert(DataPaths::HeroPortrait(hero));
    start(1);
    ASSERT_EQ(messages().size(), 1u);
    // As a click on that hero says, not the database's message.
    EXPECT_EQ(messages()[0].text, "文件缺失，请检查\\Data\\Image\\Hero\\" + std::to_string(hero) +
                                      "\\下是否丢失文件或者有文件损坏");
    EXPECT_TRUE(terminateRequested());
    EXPECT_EQ(CurrentHero.HeroSN, 0);  // no hero was selected
    EXPECT_EQ(CurrentShop, 0);
}

TEST_F(FirstSelectionStart, WithoutTheHeroTableExactlyTwoMessages) {
    // Without the hero table, start-up shows the database error with the download address, then
    // the first-selection error, and asks to terminate.
    withHeroTable = false;
    start();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].text,
              Messages::kStartupDatabaseErrorPrefix + CurrentSettings().downloadUrl);
    EXPECT_EQ(messages()[1].text, Messages::kFirstSelectionError);
    EXPECT_TRUE(terminateRequested());
}

}  // namespace
