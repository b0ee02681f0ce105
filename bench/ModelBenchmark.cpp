// The model's share of every click: RefreshStats without the window (clear,
// sum six slots with their special rules, calculate), and the statistics
// display over a surface that keeps nothing, which is all formatting.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/DataAccess.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/FixtureDataTree.h"
#include "tests/support/GameTables.h"

namespace {

// Full shops of items with every summed column filled, so that each slot
// reads real numbers; the inventory holds aura, regeneration and movement
// items besides a plain one.
constexpr int kItems = 144;
constexpr std::array<std::int32_t, kInventorySlots> kInventory = {73, 98, 105, 18, 87, 5};

struct ModelData {
    FixtureDataTree tree;
    std::unique_ptr<TDataMo> dataModule;

    ModelData() {
        std::vector<std::vector<Variant>> items;
        for (int sn = 1; sn <= kItems; ++sn) {
            items.push_back(ItemRow({{"ItemSN", Variant::integer(sn)},
                                     {"ItemPrice", Variant::integer(sn * 25)},
                                     {"ItemStrengthAdd", Variant::integer(sn % 7)},
                                     {"ItemAgilityAdd", Variant::integer(sn % 5)},
                                     {"ItemIntelligenceAdd", Variant::integer(sn % 3)},
                                     {"ItemAttackAddA", Variant::integer(sn % 11)},
                                     {"ItemHPAdd", Variant::integer(sn * 2)},
                                     {"ItemMPAdd", Variant::integer(sn)},
                                     {"ItemAttackSpeedAdd", Variant::integer(sn % 13)},
                                     {"ItemHPRegainA", Variant::real(sn * 0.25)},
                                     {"ItemMPRegainA", Variant::real(sn % 4 * 25.0)},
                                     {"ItemArmorAdd", Variant::real(sn % 6 * 0.5)}}));
        }
        tree.writeDatabase(
            {HeroTable({HeroRow({{"HeroSN", Variant::integer(1)}})}), ItemTable(std::move(items))});
        dataModule = std::make_unique<TDataMo>([](const std::string&) {});
        DataMo = dataModule.get();
        DataMo->ADODataSetHero.Open();
        DataMo->ADODataSetItem.Open();

        Inventory = kInventory;
        CHero& h = CurrentHero;
        h.Level = 14, h.HeroQuality = 2;
        h.InitialStrength = 17, h.InitialAgility = 21, h.InitialIntelligence = 14;
        h.StrengthGrow = 1.7, h.AgilityGrow = 2.6, h.IntelligenceGrow = 1.5;
        h.InitialHP = 473, h.InitialMP = 182, h.InitialDef = 1;
        h.InitialDamage1 = 24, h.InitialDamage2 = 30, h.MoveSpeed = 300;
        h.BaseAttackTime = 1.7f, h.BasicHpRegain = 0.25f, h.BasicMpRegain = 0.01f;
        h.ExtraDamagePercent = 10;
    }
};

void EnsureModelData() {
    static const ModelData data;
}

void BM_RecomputeModel(benchmark::State& state) {
    EnsureModelData();
    for (auto _ : state) {
        ItemTotals.Clear();
        ItemTotals.SumInventory();
        CurrentHero.Calculate();
        benchmark::DoNotOptimize(CurrentHero.AttackInterval);
    }
}
BENCHMARK(BM_RecomputeModel);

void BM_ShowStatsNullSurface(benchmark::State& state) {
    EnsureModelData();
    ItemTotals.Clear();
    ItemTotals.SumInventory();
    CurrentHero.Calculate();
    for (auto _ : state) {
        CurrentHero.ShowStats();
        benchmark::DoNotOptimize(CurrentHero.TotalArmor);
    }
}
BENCHMARK(BM_ShowStatsNullSurface);

}  // namespace
