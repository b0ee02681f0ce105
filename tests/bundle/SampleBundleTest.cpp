// The shipped sample data through a bundle: the records, the offer and the
// data's fingerprint equal those of the opened database, and so does every
// offered hero's evaluation.

#include <gtest/gtest.h>

#include "data/DataAccess.h"
#include "model/Calculation.h"
#include "model/FailureSink.h"
#include "model/OpenedRecords.h"
#include "model/builds/DataFingerprint.h"
#include "model/bundle/BundleFormat.h"
#include "model/bundle/BundleLoad.h"
#include "tests/model/RecordCompare.h"
#include "tests/support/OpenedSampleData.h"

namespace {

class SampleBundle : public ::testing::Test {
protected:
    // Members initialise in declaration order. The sample is opened first, then its two tables are
    // read from DataMo and encoded into the bundle, and the records are built from the opened
    // database last.
    OpenedSampleData sample{VEXLO_SAMPLE_DATA_DIR};
    const DataTable& heroTable = DataMo->ADODataSetHero.table();
    const DataTable& itemTable = DataMo->ADODataSetItem.table();
    const LoadedBundle bundle =
        LoadBundle(BundleFormat::Encode({heroTable, itemTable, {{"Title", "标题"}}}));
    const GameRecords opened = OpenedGameRecords();
};

TEST_F(SampleBundle, RecordsOfferAndFingerprintEqualTheDatabases) {
    const HeroRecords& heroes = bundle.records.game.heroes();
    ASSERT_EQ(heroes.entries().size(), opened.heroes().entries().size());
    // Entries are compared by position, so the bundle must keep the database's row order.
    for (std::size_t n = 0; n < heroes.entries().size(); ++n) {
        const HeroRecords::Entry& loaded = heroes.entries()[n];
        const HeroRecords::Entry& expected = opened.heroes().entries()[n];
        SCOPED_TRACE("hero " + std::to_string(expected.hero.HeroSN));
        ExpectSameHero(loaded.hero, expected.hero);
        EXPECT_EQ(loaded.complete, expected.complete);
        EXPECT_EQ(loaded.offered, expected.offered);
    }

    // Each item alone sums alike: every summed cell read alike.
    RecordingFailureSink failures;
    // Each item is summed alone in a one-slot inventory on both sides. One failures sink serves
    // every sum, and it must record nothing.
    for (const auto& [sn, row] : itemTable.keyRows()) {
        SCOPED_TRACE("item " + std::to_string(sn));
        // Only the first slot is set, to the item's key. The other slots keep their default.
        const InventorySlots slots{static_cast<std::int32_t>(sn)};
        ExpectSameItems(SumItems(bundle.records.game.items(), slots, failures),
                        SumItems(opened.items(), slots, failures));
    }
    EXPECT_FALSE(failures.failed());

    const auto& offered = bundle.records.catalogue->offered();
    const auto& expectedOffer = OpenedItemCatalogue()->offered();
    ASSERT_EQ(offered.size(), expectedOffer.size());
    // The offer is compared in order, by key, name and price.
    for (std::size_t n = 0; n < offered.size(); ++n) {
        EXPECT_EQ(offered[n].sn, expectedOffer[n].sn);
        EXPECT_EQ(offered[n].name, expectedOffer[n].name);
        EXPECT_EQ(offered[n].price, expectedOffer[n].price);
    }

    // The fingerprint computed from the bundle's tables must equal the one from the database's
    // tables.
    EXPECT_EQ(DataFingerprint(bundle.content.heroes, bundle.content.items),
              DataFingerprint(heroTable, itemTable));
    EXPECT_EQ(bundle.content.config, (decltype(bundle.content.config){{"Title", "标题"}}));
}

TEST_F(SampleBundle, EveryOfferedHerosEvaluationEqualsTheDatabases) {
    // The builds below index items up to items[5], so at least six offered items are needed.
    const std::vector<std::int32_t>& items = sample.offeredItems();
    ASSERT_GE(items.size(), 6u);
    const struct {
        std::int32_t level;
        InventorySlots slots;
        Extras extras;
    } builds[] = {
        {1, {}, {}},
        {13, {items[0], items[1], 0, items[2]}, {3, 0, -2, 1, 10, 7}},
        {25, {items[items.size() - 1], items[3], items[4], items[5], items[5], items[2]}, {}},
    };
    int evaluated = 0;
    for (const HeroRecords::Entry& hero : opened.heroes().entries()) {
        // Heroes the database does not offer are skipped, so only offered heroes are evaluated.
        if (!opened.heroes().offers(hero.hero.HeroSN)) continue;
        for (const auto& b : builds) {
            const Build build{hero.hero.HeroSN, b.level, b.slots, b.extras};
            SCOPED_TRACE("hero " + std::to_string(build.heroSN) + " level " +
                         std::to_string(b.level));
            RecordingFailureSink failures;
            const std::optional<Evaluation> fromBundle =
                Evaluate(bundle.records.game, build, failures);
            const std::optional<Evaluation> fromDatabase = Evaluate(opened, build, failures);
            // Both sources must yield an evaluation before the two are compared field by field.
            ASSERT_TRUE(fromBundle && fromDatabase);
            ExpectSameEvaluation(*fromBundle, *fromDatabase);
            ++evaluated;
        }
    }
    // Guards against the sample offering no hero, which would make the loop pass vacuously.
    EXPECT_GT(evaluated, 0);
}

}  // namespace
