/*
 * Tests CItem::SumInventory, which totals the item columns of the slots in the global Inventory
 * into ItemTotals and applies rules tied to particular item numbers. ItemSums opens a database of
 * the rows from FixtureItems, and its sum helper sets the inventory, clears the totals, sums them
 * and returns a copy. One table-driven test covers the special rules; the others cover failing
 * cells. The tests expect two kinds of read: a failing read inside a protected block is reported
 * once to the fixture's failure sink and summing goes on, while a failing read outside it throws
 * DataError out of SumInventory and leaves the totals partly summed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/DataError.h"
#include "data/store/GameDatabase.h"
#include "model/CommonItem.h"
#include "tests/model/ModelFixture.h"
#include "tests/model/RecordCompare.h"
#include "tests/support/ExpectThrowMessage.h"

namespace {

// The limits that the saturating sums of item 40 are expected to reach.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Item 110 is a movement item without a row; 77 is no item at all.
std::vector<std::vector<Variant>> FixtureItems() {
    // Local aliases for the Variant factories, as in the row tables.
    const auto real = Variant::real;
    const auto integer = Variant::integer;
    // Items 18, 109, 87, 56, 61 and 69 have the prices 1, 2, 4, 8, 16 and 32, so PriceTotal shows
    // exactly which of them were counted: 18 and 109 give 3.
    return {
        ItemRow({{"ItemSN", integer(1)},
                 {"ItemStrengthAdd", integer(3)},
                 {"ItemAgilityAdd", integer(4)},
                 {"ItemIntelligenceAdd", integer(5)},
                 {"ItemAttackAddA", integer(7)},
                 {"ItemHPAdd", integer(100)},
                 {"ItemMPAdd", integer(50)},
                 {"ItemPrice", integer(300)},
                 {"ItemAttackSpeedAdd", integer(10)},
                 {"ItemHPRegainA", real(1.5)},
                 {"ItemMPRegainA", real(20)},
                 {"ItemArmorAdd", real(2.5)}}),
        ItemRow({{"ItemSN", integer(105)},
                 {"ItemStrengthAdd", integer(2)},
                 {"ItemPrice", integer(1000)},
                 {"ItemHPRegainA", real(4)},
                 {"ItemArmorAdd", real(1)}}),
        ItemRow({{"ItemSN", integer(73)},
                 {"ItemPrice", integer(500)},
                 {"ItemAttackSpeedAdd", integer(15)},
                 {"ItemArmorAdd", real(7)}}),
        ItemRow({{"ItemSN", integer(98)},
                 {"ItemPrice", integer(600)},
                 {"ItemAttackAddA", integer(12)},
                 {"ItemArmorAdd", real(6)}}),
        ItemRow({{"ItemSN", integer(102)}, {"ItemPrice", integer(400)}, {"ItemArmorAdd", real(4)}}),
        ItemRow({{"ItemSN", integer(18)}, {"ItemPrice", integer(1)}}),
        ItemRow({{"ItemSN", integer(109)}, {"ItemPrice", integer(2)}}),
        ItemRow({{"ItemSN", integer(87)}, {"ItemPrice", integer(4)}}),
        ItemRow({{"ItemSN", integer(56)}, {"ItemPrice", integer(8)}}),
        ItemRow({{"ItemSN", integer(61)}, {"ItemPrice", integer(16)}}),
        ItemRow({{"ItemSN", integer(69)}, {"ItemPrice", integer(32)}}),
        // Real cells in integer columns round to even; huge ones saturate.
        ItemRow({{"ItemSN", integer(40)},
                 {"ItemStrengthAdd", real(2.5)},
                 {"ItemAgilityAdd", real(3.5)},
                 {"ItemHPAdd", integer(2000000000)},
                 {"ItemMPAdd", real(1e30)},
                 {"ItemPrice", integer(-2000000000)},
                 {"ItemAttackSpeedAdd", real(-1e30)}}),
        // Failing cells: in the protected block of pass 1, outside it, in pass 2.
        ItemRow({{"ItemSN", integer(7)},
                 {"ItemStrengthAdd", Variant()},
                 {"ItemAgilityAdd", integer(1)},
                 {"ItemHPAdd", integer(70)},
                 {"ItemPrice", integer(700)},
                 {"ItemArmorAdd", real(1)}}),
        ItemRow({{"ItemSN", integer(8)},
                 {"ItemStrengthAdd", integer(8)},
                 {"ItemHPAdd", Variant()},
                 {"ItemPrice", integer(800)}}),
        ItemRow({{"ItemSN", integer(9)}, {"ItemPrice", integer(900)}, {"ItemArmorAdd", Variant()}}),
    };
}

class ItemSums : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        openDatabase({HeroRow({{"HeroSN", Variant::integer(1)}})}, FixtureItems());
    }

    // Clear comes before each sum, so the totals of one case never carry into the next. The
    // returned copy is taken before the next call changes ItemTotals.
    CItem sum(std::array<std::int32_t, kInventorySlots> inventory) {
        Inventory = inventory;
        ItemTotals.Clear();
        ItemTotals.SumInventory();
        return ItemTotals;
    }
};

// One row of the special-rule table: a label for the trace, six slots (0 means an empty slot) and
// the expected totals.
struct InventoryCase {
    const char* what;
    std::array<std::int32_t, kInventorySlots> inventory;
    CItem expected;
};

TEST_F(ItemSums, SpecialItemRules) {
    // Worked figures. For 73, its own armour is replaced by an aura of 15, 25 or 35 for one, two
    // or three copies, and attack speed loses 0, 20 or 40, so three copies give 3×15−40 = 5. Item
    // 1 with 73 gives armour 2.5+15 = 17.5. Two copies of item 40 give strength 2+2 = 4 and
    // agility 4+4 = 8 because each cell is rounded first, while 2e9+2e9 hit points clamp to kMax
    // and −2e9−2e9 price clamps to kMin.
    const InventoryCase cases[] = {
        {"empty inventory", {}, {}},
        {"two copies add every column twice, empty slots between",
         {1, 0, 0, 0, 0, 1},
         {.StrengthAdd = 6,
          .AgilityAdd = 8,
          .IntelligenceAdd = 10,
          .AttackAddA = 14,
          .HPAdd = 200,
          .MPAdd = 100,
          .ArmorAdd = 5,
          .PriceTotal = 600,
          .AttackSpeedAdd = 20,
          .HPRegainA = 3,
          .MPRegainA = 40}},
        {"105 twice: its regeneration once, everything else twice",
         {105, 105},
         {.StrengthAdd = 4, .ArmorAdd = 2, .PriceTotal = 2000, .HPRegainA = 4}},
        {"105 once among other regeneration items",
         {1, 105, 1},
         {.StrengthAdd = 8,
          .AgilityAdd = 8,
          .IntelligenceAdd = 10,
          .AttackAddA = 14,
          .HPAdd = 200,
          .MPAdd = 100,
          .ArmorAdd = 6,
          .PriceTotal = 1600,
          .AttackSpeedAdd = 20,
          .HPRegainA = 7,
          .MPRegainA = 40}},
        {"73 once: aura 15, own armour ignored",
         {73},
         {.ArmorAdd = 15, .PriceTotal = 500, .AttackSpeedAdd = 15}},
        {"73 twice: aura 25, 20 attack speed off",
         {73, 73},
         {.ArmorAdd = 25, .PriceTotal = 1000, .AttackSpeedAdd = 10}},
        {"73 three times: aura 35, 40 attack speed off",
         {73, 73, 73},
         {.ArmorAdd = 35, .PriceTotal = 1500, .AttackSpeedAdd = 5}},
        {"98 alone: aura 5, damage 15%, mana aura 0.8",
         {98},
         {.AttackAddA = 12,
          .DamagePercent = 15,
          .ArmorAdd = 5,
          .PriceTotal = 600,
          .MPRegainAura = 0.8f}},
        {"98 and 73: the aura of 73 only, no damage percentage",
         {98, 73},
         {.AttackAddA = 12,
          .ArmorAdd = 15,
          .PriceTotal = 1100,
          .AttackSpeedAdd = 15,
          .MPRegainAura = 0.8f}},
        {"102 alone: aura 3, mana aura 0.65",
         {102},
         {.ArmorAdd = 3, .PriceTotal = 400, .MPRegainAura = 0.65f}},
        {"102 and 98: the aura of 98, mana aura 0.8",
         {102, 98},
         {.AttackAddA = 12,
          .DamagePercent = 15,
          .ArmorAdd = 5,
          .PriceTotal = 1000,
          .MPRegainAura = 0.8f}},
        {"98 twice: still aura 5",
         {98, 98},
         {.AttackAddA = 24,
          .DamagePercent = 15,
          .ArmorAdd = 5,
          .PriceTotal = 1200,
          .MPRegainAura = 0.8f}},
        {"aura adds to the other items' armour",
         {1, 73},
         {.StrengthAdd = 3,
          .AgilityAdd = 4,
          .IntelligenceAdd = 5,
          .AttackAddA = 7,
          .HPAdd = 100,
          .MPAdd = 50,
          .ArmorAdd = 17.5f,
          .PriceTotal = 800,
          .AttackSpeedAdd = 25,
          .HPRegainA = 1.5f,
          .MPRegainA = 20}},
        {"18 and 109: the larger flat bonus", {18, 109}, {.MoveSpeedAdd = 95, .PriceTotal = 3}},
        {"109 and 87: 95 + 25", {109, 87}, {.MoveSpeedAdd = 120, .PriceTotal = 6}},
        {"87 alone: 25", {87}, {.MoveSpeedAdd = 25, .PriceTotal = 4}},
        {"56 and 61: the larger percentage", {56, 61}, {.MoveSpeedPercent = 12, .PriceTotal = 24}},
        {"69 alone: 10%", {69}, {.MoveSpeedPercent = 10, .PriceTotal = 32}},
        {"a number without a row adds nothing, not the previous row",
         {1, 77},
         {.StrengthAdd = 3,
          .AgilityAdd = 4,
          .IntelligenceAdd = 5,
          .AttackAddA = 7,
          .HPAdd = 100,
          .MPAdd = 50,
          .ArmorAdd = 2.5f,
          .PriceTotal = 300,
          .AttackSpeedAdd = 10,
          .HPRegainA = 1.5f,
          .MPRegainA = 20}},
        {"a movement item without a row still counts by its number", {110}, {.MoveSpeedAdd = 70}},
        {"reals in integer columns round to even; huge sums saturate",
         {40, 40},
         {.StrengthAdd = 4,
          .AgilityAdd = 8,
          .HPAdd = kMax,
          .MPAdd = kMax,
          .PriceTotal = kMin,
          .AttackSpeedAdd = kMin}},
    };
    // Every case reads the same database; only the inventory changes.
    for (const InventoryCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameItems(sum(c.inventory), c.expected);
    }
    // No case uses items 7, 8 or 9, so no failure is expected.
    expectDatabaseFailures(0);
}

TEST_F(ItemSums, MissingRowLeavesTheStoresCurrentRowAlone) {
    // Item 1 is found and item 77 is not.
    sum({1, 77});
    // The store itself keeps its rule: a failed locate leaves the row current.
    DataSet& items = DataMo->ADODataSetItem;
    // 300 is item 1's price: after the failed locate of 77 the store still has item 1's row
    // current. This is why SumInventory must not read the current row when a number has no row.
    EXPECT_FALSE(items.Locate("ItemSN", 77));
    EXPECT_EQ(items.FieldValue(ColumnName("ItemPrice")).toInt(), 300);
}

TEST_F(ItemSums, FailureInProtectedSumsReportsAndGoesOn) {
    // Item 7 fails at its strength: its agility is skipped, the rest of the
    // slot and the later slots are summed.
    const CItem totals = sum({7, 1});
    expectDatabaseFailures(1);
    ExpectSameItems(totals, {.StrengthAdd = 3,
                             .AgilityAdd = 4,
                             .IntelligenceAdd = 5,
                             .AttackAddA = 7,
                             .HPAdd = 170,
                             .MPAdd = 50,
                             .ArmorAdd = 3.5f,
                             .PriceTotal = 1000,
                             .AttackSpeedAdd = 10,
                             .HPRegainA = 1.5f,
                             .MPRegainA = 20});
}

TEST_F(ItemSums, FailureInProtectedArmourReportsAndKeepsTheAuras) {
    // Item 9's Null armour fails in the protected armour read; the aura of 73 (15) and item 1's
    // 2.5 still give 17.5.
    const CItem totals = sum({9, 73, 1});
    expectDatabaseFailures(1);
    EXPECT_EQ(totals.ArmorAdd, 15 + 2.5f);
    EXPECT_EQ(totals.PriceTotal, 900 + 500 + 300);
}

TEST_F(ItemSums, FailureInUnprotectedSumsEscapesAndStopsTheSum) {
    // Item 8's Null hit points are read outside protection. The DataError escapes before the
    // second item 1 and item 73 are summed, and nothing goes to the failure sink.
    Inventory = {1, 8, 1, 73};
    ItemTotals.Clear();
    EXPECT_THROW_MSG(ItemTotals.SumInventory(), DataError,
                     "ItemData.ItemHPAdd: 空值(Null)无法转换为实数");
    expectDatabaseFailures(0);
    // Slot 1 whole, slot 2 up to the failing hit points, nothing after.
    ExpectSameItems(ItemTotals, {.StrengthAdd = 11,
                                 .AgilityAdd = 4,
                                 .IntelligenceAdd = 5,
                                 .AttackAddA = 7,
                                 .HPAdd = 100,
                                 .MPAdd = 50,
                                 .PriceTotal = 300,
                                 .AttackSpeedAdd = 10,
                                 .HPRegainA = 1.5f,
                                 .MPRegainA = 20});
}

TEST_F(ItemSums, ClosedDataSetFailsThroughTheUnprotectedRead) {
    // A data module whose data sets were never opened. The test expects both one reported failure
    // and the escaping message about the unopened data set, which names the hit-point column.
    TDataMo closed([](const std::string&) {}, OpenGameDatabase);
    DataMo = &closed;
    Inventory = {1};
    ItemTotals.Clear();
    EXPECT_THROW_MSG(ItemTotals.SumInventory(), DataError,
                     "数据集 ItemData 未打开，无法读取列 ItemHPAdd");
    expectDatabaseFailures(1);
}

}  // namespace
