// Whether a locate and a read stay constant-time as the table grows: the same
// pair over the game's 108 rows and over 20 000. A search that walked the
// rows would cost about two hundred times more on the large table.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "data/DataAccess.h"
#include "data/store/GameDatabase.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"

namespace {

// One Data tree per table size, built on first use and kept for the run.
struct SizedTree {
    FixtureDataTree tree;
    explicit SizedTree(int rows) {
        std::vector<std::vector<Variant>> heroes;
        heroes.reserve(static_cast<std::size_t>(rows));
        for (int sn = 1; sn <= rows; ++sn)
            heroes.push_back(HeroRow({{"HeroSN", Variant::integer(sn)},
                                      {"initialStrength", Variant::integer(sn % 40)}}));
        tree.writeDatabase({HeroTable(std::move(heroes)), ItemTable({})});
    }
};

void BM_LocateAndReadRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    // Only one fixture may be the program's directory at a time.
    static std::map<int, std::unique_ptr<SizedTree>> trees;
    trees.clear();
    trees[rows] = std::make_unique<SizedTree>(rows);
    Connection connection{OpenGameDatabase};
    DataSet heroes(connection, "HeroData", "HeroSN");
    heroes.Open();
    const ColumnName column("initialStrength");
    // Keys spread over the whole table, so that the large one cannot stay in
    // the cache any better than a real search would.
    std::int64_t sn = 0;
    for (auto _ : state) {
        sn = (sn + 7919) % rows + 1;
        heroes.Locate("HeroSN", sn);
        benchmark::DoNotOptimize(heroes.FieldValue(column).toInt());
    }
    trees.clear();
}
BENCHMARK(BM_LocateAndReadRows)->Arg(108)->Arg(20000)->Iterations(1'000'000);

}  // namespace
