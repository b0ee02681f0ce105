/*
 * Tests the build-change notification. Callbacks registered through SubscribeToBuildChanges
 * receive the Build that RefreshStats derives from CurrentHero and Inventory. They stop receiving
 * it once their BuildSubscription is destroyed, unsubscribed, overwritten or removed by another
 * observer. Before each test the fixture opens a database with hero 4 and item 1 and loads hero 4,
 * so every RefreshStats has a loaded hero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/BuildChanges.h"
#include "tests/model/ModelFixture.h"

namespace {

class BuildChanges : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        openDatabase({HeroRow({{"HeroSN", Variant::integer(4)}})},
                     {ItemRow({{"ItemSN", Variant::integer(1)}})});
        CurrentHero.HeroSN = 4;
        CurrentHero.LoadHero();
    }
};

TEST_F(BuildChanges, RefreshTellsEachObserverOnceWithTheNewBuild) {
    std::vector<Build> first, second;
    BuildSubscription a = SubscribeToBuildChanges([&](const Build& b) { first.push_back(b); });
    BuildSubscription b = SubscribeToBuildChanges([&](const Build& b) { second.push_back(b); });
    CurrentHero.Level = 9;
    CurrentHero.ExtraDamagePercent = 15;
    // Item 1 sits in the first and last of the six slots, which is why the expected build's slots
    // read {1, 0, 0, 0, 0, 1}.
    Inventory = {1, 0, 0, 0, 0, 1};
    RefreshStats();

    // ExtraDamagePercent lands at index 4 of the extras, and every other extra stays at the loaded
    // hero's 0.
    const Build expected{
        .heroSN = 4, .level = 9, .slots = {1, 0, 0, 0, 0, 1}, .extras = {0, 0, 0, 0, 15, 0}};
    EXPECT_EQ(first, std::vector<Build>{expected});
    EXPECT_EQ(second, std::vector<Build>{expected});
}

TEST_F(BuildChanges, UnsubscribedObserversHearNothing) {
    int told = 0;
    {
        BuildSubscription gone = SubscribeToBuildChanges([&](const Build&) { ++told; });
    }
    BuildSubscription dropped = SubscribeToBuildChanges([&](const Build&) { ++told; });
    dropped.unsubscribe();
    BuildSubscription moved = SubscribeToBuildChanges([&](const Build&) { ++told; });
    BuildSubscription target = std::move(moved);
    RefreshStats();
    EXPECT_EQ(told, 1);  // only the moved one
    // Assigning an empty subscription drops the one that target held, so the second RefreshStats
    // finds no observer and told stays 1.
    target = BuildSubscription();
    RefreshStats();
    EXPECT_EQ(told, 1);
}

TEST_F(BuildChanges, AnObserverMayUnsubscribeAnotherWhileBeingTold) {
    int laterTold = 0;
    std::optional<BuildSubscription> later;
    // first clears later while being told. The expectation of 0 holds only if first is told before
    // later and a subscription reset during the round is skipped.
    BuildSubscription first = SubscribeToBuildChanges([&](const Build&) { later.reset(); });
    later = SubscribeToBuildChanges([&](const Build&) { ++laterTold; });
    RefreshStats();
    EXPECT_EQ(laterTold, 0);
}

}  // namespace
