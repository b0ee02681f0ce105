// A build against the game data: the data set's fingerprint and whether the
// data offers a build's hero and items.

#include <gtest/gtest.h>

#include "model/builds/BuildCheck.h"
#include "model/builds/BuildCodeError.h"
#include "model/builds/DataFingerprint.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/BuildOf.h"

namespace {

// A short alias for Variant::integer, used to keep the row literals compact.
const auto i = Variant::integer;

class BuildData : public ModelFixture {
protected:
    // Each call opens a fresh database with just these rows and fingerprints the two opened
    // tables.
    std::uint32_t fingerprintOf(std::vector<std::vector<Variant>> heroes,
                                std::vector<std::vector<Variant>> items) {
        openDatabase(std::move(heroes), std::move(items));
        return DataFingerprint(DataMo->ADODataSetHero.table(), DataMo->ADODataSetItem.table());
    }
};

TEST_F(BuildData, FingerprintFollowsTheContentNotTheFile) {
    const auto hero = [](int sn, int strength) {
        return HeroRow({{"HeroSN", i(sn)}, {"initialStrength", i(strength)}});
    };
    const auto item = [](int sn) { return ItemRow({{"ItemSN", i(sn)}}); };
    // Hero 1 has strength 20 and hero 2 has 18. The comparisons below change the data in one way
    // each against this fingerprint.
    const std::uint32_t original = fingerprintOf({hero(1, 20), hero(2, 18)}, {item(7)});

    // The same data written again: a new file with its own salt.
    EXPECT_EQ(fingerprintOf({hero(1, 20), hero(2, 18)}, {item(7)}), original);
    // The fingerprint does not depend on row order: the same rows listed the other way round give
    // the same value.
    EXPECT_EQ(fingerprintOf({hero(2, 18), hero(1, 20)}, {item(7)}), original) << "row order";
    EXPECT_NE(fingerprintOf({hero(1, 20), hero(2, 19)}, {item(7)}), original) << "one value";
    EXPECT_NE(fingerprintOf({hero(1, 20)}, {item(7)}), original) << "a row less";
    EXPECT_NE(fingerprintOf({hero(1, 20), hero(2, 18)}, {item(8)}), original) << "an item";
    // A value may not wander into another column unnoticed.
    EXPECT_NE(fingerprintOf({hero(1, 18), hero(2, 20)}, {item(7)}), original) << "swapped";
}

struct Offer {
    const char* shows;
    Build build;
    std::optional<BuildCodeProblem> problem;
    std::int64_t value;
};

class BuildOffer : public BuildData, public ::testing::WithParamInterface<Offer> {};

TEST_P(BuildOffer, IsCheckedAgainstTheData) {
    // Heroes 1 and 109 and items 5 and 145 have plain rows. Hero 2 and item 6 are marked
    // unavailable. The cases expect 109 and 145 to be refused even though their rows exist.
    openDatabase({HeroRow({{"HeroSN", i(1)}}), HeroRow({{"HeroSN", i(2)}, {"Available", i(0)}}),
                  HeroRow({{"HeroSN", i(109)}})},
                 {ItemRow({{"ItemSN", i(5)}}), ItemRow({{"ItemSN", i(6)}, {"ItemAvailable", i(0)}}),
                  ItemRow({{"ItemSN", i(145)}})});
    const Offer& offer = GetParam();
    // CheckOffered throws a BuildCodeError naming the refused serial. Only a case without a
    // problem may pass without an exception.
    try {
        CheckOffered(offer.build);
        EXPECT_FALSE(offer.problem) << "accepted";
    } catch (const BuildCodeError& e) {
        ASSERT_TRUE(offer.problem) << e.what();
        EXPECT_EQ(e.problem(), *offer.problem);
        EXPECT_EQ(e.value(), offer.value);
    }
}

// The value 0 of the accepted case is never compared, since no error is thrown for it.
const Offer kOffers[] = {
    {"offered hero and items", BuildOf(1, 1, {5, 0, 5}), std::nullopt, 0},
    {"hero without a row", BuildOf(3), BuildCodeProblem::HeroNotOffered, 3},
    {"hero not available", BuildOf(2), BuildCodeProblem::HeroNotOffered, 2},
    {"hero beyond the taverns", BuildOf(109), BuildCodeProblem::HeroNotOffered, 109},
    {"item without a row", BuildOf(1, 1, {5, 9}), BuildCodeProblem::ItemNotOffered, 9},
    {"item not available", BuildOf(1, 1, {0, 0, 0, 0, 0, 6}), BuildCodeProblem::ItemNotOffered, 6},
    {"item beyond the shops", BuildOf(1, 1, {145}), BuildCodeProblem::ItemNotOffered, 145},
};

// The descriptions hold only letters and blanks, so replacing blanks with '_' is enough to make
// valid test names.
INSTANTIATE_TEST_SUITE_P(Builds, BuildOffer, ::testing::ValuesIn(kOffers), [](const auto& info) {
    std::string name = info.param.shows;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
