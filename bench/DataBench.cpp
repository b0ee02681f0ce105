// The game data's two costs that users feel: opening the database with both
// tables at start-up, and the locate-then-read pattern behind every click
// (a hero load is one locate and 54 reads; the inventory six locates and
// about 90 reads).

#include <benchmark/benchmark.h>

#include "data/DataAccess.h"
#include "data/store/GameDatabase.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"

namespace {

// Full-size tables: 9 taverns × 12 heroes and 12 shops × 12 items.
constexpr int kHeroes = 108;
constexpr int kItems = 144;

// A Data tree with full rows of realistic length, built once per run.
struct FullSizeData {
    FixtureDataTree tree;

    FullSizeData() {
        std::vector<std::vector<Variant>> heroes;
        for (int sn = 1; sn <= kHeroes; ++sn) {
            RowValues values{{"HeroSN", Variant::integer(sn)},
                             {"HeroName", Variant::text("英雄" + std::to_string(sn))},
                             {"HeroStory", Variant::text(std::string(600, 'x'))},
                             {"StrengthGrow", Variant::real(2.4)}};
            for (int skill = 1; skill <= 4; ++skill)
                values["Skill" + std::to_string(skill) + "Level3"] =
                    Variant::text(std::string(120, 'y'));
            heroes.push_back(HeroRow(values));
        }
        std::vector<std::vector<Variant>> items;
        for (int sn = 1; sn <= kItems; ++sn)
            items.push_back(ItemRow({{"ItemSN", Variant::integer(sn)},
                                     {"ItenNameCN", Variant::text("物品" + std::to_string(sn))},
                                     {"ItemFunction", Variant::text(std::string(150, 'z'))},
                                     {"ItemPrice", Variant::integer(sn * 25)}}));
        tree.writeDatabase({HeroTable(std::move(heroes)), ItemTable(std::move(items))});
    }
};

void EnsureData() {
    static const FullSizeData data;
}

// Connecting alone: key derivation, then the check of every page.
void BM_Connect(benchmark::State& state) {
    EnsureData();
    for (auto _ : state) {
        Connection connection{OpenGameDatabase};
        connection.Open();
    }
}
BENCHMARK(BM_Connect)->Unit(benchmark::kMillisecond);

// Start-up's database work: connect (key derivation, page check) and read
// both tables whole.
void BM_OpenAndSnapshotBothTables(benchmark::State& state) {
    EnsureData();
    for (auto _ : state) {
        Connection connection{OpenGameDatabase};
        DataSet heroes(connection, "HeroData", "HeroSN");
        DataSet items(connection, "ItemData", "ItemSN");
        heroes.Open();
        items.Open();
        benchmark::DoNotOptimize(heroes.table().rowCount() + items.table().rowCount());
    }
}
BENCHMARK(BM_OpenAndSnapshotBothTables)->Unit(benchmark::kMillisecond);

// One locate and one column read, a million times over all heroes.
void BM_LocateAndRead(benchmark::State& state) {
    EnsureData();
    Connection connection{OpenGameDatabase};
    DataSet heroes(connection, "HeroData", "HeroSN");
    heroes.Open();
    const ColumnName column("initialStrength");
    int sn = 0;
    for (auto _ : state) {
        sn = sn % kHeroes + 1;
        heroes.Locate("HeroSN", sn);
        benchmark::DoNotOptimize(heroes.FieldValue(column).toInt());
    }
}
BENCHMARK(BM_LocateAndRead)->Iterations(1'000'000);

// Column reads alone, the bulk of a hero load.
void BM_ReadOnly(benchmark::State& state) {
    EnsureData();
    Connection connection{OpenGameDatabase};
    DataSet heroes(connection, "HeroData", "HeroSN");
    heroes.Open();
    const ColumnName column("Skill4Level3");
    for (auto _ : state) benchmark::DoNotOptimize(&heroes.FieldValue(column));
}
BENCHMARK(BM_ReadOnly)->Iterations(1'000'000);

}  // namespace
