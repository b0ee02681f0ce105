/*
 * Drives the main window through clicks on shop buttons, offered-item faces and inventory slots,
 * then checks what each control shows, the six inventory slots and the item-box caption. Each test
 * edits the item table before start and reads results through the shared handler world. In this
 * data place i of shop n offers item 12·(n−1)+i, and an item costs ten times its number, which the
 * expected captions follow.
 */
#include <gtest/gtest.h>

#include "data/DataPaths.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/Messages.h"
#include "tests/ui/HandlerWorld.h"

namespace {

using ShopHandler = HandlerTest;
using Slots = std::array<std::int32_t, 6>;

std::string itemFace(int i) {
    return "imgItemFace" + std::to_string(i);
}
std::string slot(int n) {
    return "imgItem" + std::to_string(n);
}

TEST_F(ShopHandler, ShowsOfferedItemsWithTooltipsAndLeavesOthersEmpty) {
    items[29]["ItemSKey"] = Variant::text("D");
    items[29]["ItemPrice"] = Variant::integer(0);
    items[30]["ItemAvailable"] = Variant::integer(0);
    items.erase(31);  // no row: the place must not repeat item 30
    // An offer that does not read is no offer, as the session has it: no
    // message, and the place does not keep the last shop's item.
    items[34]["ItemAvailable"] = Variant::text("也许");
    start();
    click("bbtnShop3");
    EXPECT_EQ(CurrentShop, 3);
    EXPECT_EQ(caption("gboxShop"), "饰品商人\r希娜");
    // The key letter is shown in brackets after the name, an item without one keeps a trailing
    // blank, and a zero price still shows as ￥0.
    EXPECT_EQ(control(itemFace(5)).hint, "物品29(D)\rItem 29\r￥0\r+29 力量\r无");
    EXPECT_EQ(control(itemFace(5)).picture, tree.path(DataPaths::ItemPicture(29)));
    EXPECT_EQ(control(itemFace(1)).hint, "物品25 \rItem 25\r￥250\r+25 力量\r无");
    for (int i : {1, 5, 8, 12}) {
        SCOPED_TRACE(itemFace(i));
        EXPECT_TRUE(shown(itemFace(i)));
        EXPECT_EQ(control(itemFace(i)).showHint, HintSwitch::On);
    }
    // Places 6, 7 and 10 would hold items 30, 31 and 34: one unavailable, one without a row, one
    // whose offer does not read, so all three are hidden with hints off.
    for (int i : {6, 7, 10}) {
        SCOPED_TRACE(itemFace(i));
        EXPECT_FALSE(shown(itemFace(i)));
        EXPECT_EQ(control(itemFace(i)).showHint, HintSwitch::Off);
    }
    click("bbtnShop12");
    // Shop 12, place 12 shows item 144, since 12·11+12 is 144.
    EXPECT_EQ(control(itemFace(12)).picture, tree.path(DataPaths::ItemPicture(144)));
    EXPECT_EQ(caption("gboxItem"), "物品栏(0)");  // showing a shop buys nothing
    EXPECT_TRUE(messages().empty());
}

TEST_F(ShopHandler, BuyingFillsTheFirstFreeSlotAndAFullInventoryTakesNothing) {
    start();
    click("bbtnShop2");
    for (int i = 1; i <= 6; ++i) click(itemFace(i));
    EXPECT_EQ(Inventory, (Slots{13, 14, 15, 16, 17, 18}));
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(slot(n));
        EXPECT_TRUE(shown(slot(n)));
        EXPECT_EQ(control(slot(n)).picture, tree.path(DataPaths::ItemPicture(12 + n)));
    }
    const std::string price = caption("gboxItem");
    // Items 13 to 18 add up to 93, and ten times that makes 930.
    EXPECT_EQ(price, "物品栏(930)");

    countRedraws();
    click(itemFace(7));
    EXPECT_EQ(Inventory, (Slots{13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(redraws(), 1);  // recomputed all the same
    EXPECT_EQ(caption("gboxItem"), price);
}

TEST_F(ShopHandler, SellingEmptiesThatSlotAndTheNextPurchaseFillsTheGap) {
    start();
    click("bbtnShop3");
    for (int i = 1; i <= 3; ++i) click(itemFace(i));
    countRedraws();
    click(slot(2));
    // Selling slot 2 removes item 26 and leaves a gap; the other items keep their slots.
    EXPECT_EQ(Inventory, (Slots{25, 0, 27, 0, 0, 0}));
    EXPECT_FALSE(shown(slot(2)));
    EXPECT_TRUE(shown(slot(1)));
    EXPECT_TRUE(shown(slot(3)));
    EXPECT_EQ(redraws(), 1);
    // Items 25 and 27 remain: 52 times ten is 520.
    EXPECT_EQ(caption("gboxItem"), "物品栏(520)");

    click("bbtnShop4");
    click(itemFace(1));
    // Item 37, place 1 of shop 4, goes into the gap at slot 2 before any later empty slot.
    EXPECT_EQ(Inventory, (Slots{25, 37, 27, 0, 0, 0}));
    EXPECT_TRUE(shown(slot(2)));
    EXPECT_EQ(control(slot(2)).picture, tree.path(DataPaths::ItemPicture(37)));

    click(slot(3));  // bought in another shop: the slot holds the number
    EXPECT_EQ(Inventory, (Slots{25, 37, 0, 0, 0, 0}));
}

TEST_F(ShopHandler, EachFailingPlaceShowsTheShopMessageAndTheRestIsStillShown) {
    missingFiles.insert(DataPaths::ItemPicture(26));
    items[28]["ItemFunction"] = Variant();  // a Null read under the guard
    start();
    click("bbtnShop3");
    // Place 2 fails on the missing picture of item 26 and place 4 on item 28's null function, one
    // message each.
    ASSERT_EQ(messages().size(), 2u);
    for (const auto& m : messages()) {
        EXPECT_EQ(m.kind, "message");
        EXPECT_EQ(m.text, Messages::kShopError);
    }
    EXPECT_TRUE(terminateRequested());
    EXPECT_TRUE(driver->form1().isHidden());
    // Start-up showed shop 5; the failing place keeps what it showed.
    EXPECT_EQ(control(itemFace(2)).picture, tree.path(DataPaths::ItemPicture(50)));
    EXPECT_TRUE(shown(itemFace(4)));  // the picture came before the failing tooltip
    // Place 9 of shop 3, item 33, comes after both failures and is still shown in full.
    EXPECT_EQ(control(itemFace(9)).hint, "物品33 \rItem 33\r￥330\r+33 力量\r无");
}

// One case per column of item 26 made null, with what buying it is expected to show.
struct ItemNull {
    const char* name;
    const char* column;
    const char* kind;  // what the user sees: "message" or "error"
    const char* text;  // its text, or part of it
    // Whether the stats are redrawn once after the failed read.
    bool statsRedrawn;
};

class BuyingWithNull : public HandlerTest, public ::testing::WithParamInterface<ItemNull> {};

// With the chosen column of item 26 null, buying it gives one message of the expected kind
// containing the expected text, and the item still lands in slot 1.
TEST_P(BuyingWithNull, FailsAsTheItemSumsSay) {
    items[26][GetParam().column] = Variant();
    start();
    click("bbtnShop3");
    countRedraws();
    click(itemFace(2));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].kind, GetParam().kind);
    EXPECT_NE(messages()[0].text.find(GetParam().text), std::string::npos) << messages()[0].text;
    EXPECT_EQ(Inventory[0], 26);  // the purchase stays
    EXPECT_TRUE(shown(slot(1)));
    EXPECT_EQ(redraws(), GetParam().statsRedrawn ? 1 : 0);
}

// The guarded strength column gives the database message and still redraws; the unguarded HP
// column gives an error naming the column and no redraw.
INSTANTIATE_TEST_SUITE_P(Columns, BuyingWithNull,
                         ::testing::Values(ItemNull{"GuardedRead", "ItemStrengthAdd", "message",
                                                    Messages::kDatabaseModelError, true},
                                           ItemNull{"UnguardedRead", "ItemHPAdd", "error",
                                                    "ItemHPAdd", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
