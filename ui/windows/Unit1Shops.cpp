// Shop clicks, buying into and selling from the inventory.

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataPaths.h"
#include "model/BuildRules.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/CommonSub.h"
#include "model/GameLimits.h"
#include "model/ListingHints.h"
#include "model/Messages.h"
#include "model/session/ShownSession.h"
#include "ui/platform/PlatformService.h"
#include "ui/windows/MainWindowSurface.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr std::string_view kItemSN = "ItemSN";
constexpr ColumnName kItemSKey{"ItemSKey"};
constexpr ColumnName kItenNameCN{"ItenNameCN"};
constexpr ColumnName kItemNameEN{"ItemNameEN"};
constexpr ColumnName kItemPrice{"ItemPrice"};
constexpr ColumnName kItemFunction{"ItemFunction"};
constexpr ColumnName kItemBuilt{"ItemBuilt"};

}  // namespace

void TForm1::bbtnShopXClick(QObject* sender) {
    const int shop = TagOf(sender) - GameLimits::kShopTagBase;
    ShownSession().openShop(shop);
    showShop(shop);
}

void TForm1::showShop(int shop) {
    // Shop 12's button is not in the table of shops.
    setCaption("gboxShop", caption("bbtnShop" + std::to_string(shop)));

    DataSet& items = DataMo->ADODataSetItem;
    for (int i = 1; i <= GameLimits::kPlaces; ++i) {
        const std::string& face = ItemFaces[i].name;
        // Each place on its own: a failure ends that place's work, and the
        // message repeats for every place that fails.
        try {
            // The row is found for the tooltip; the session decides whether
            // the place offers its item. An item without a row, not offered
            // or whose offer does not read leaves its place empty.
            const int sn = BuildRules::SerialAt(shop, i);
            if (items.Locate(kItemSN, sn) && ShownSession().itemAt(shop, i)) {
                setPicture(face, DataPaths::Join(AppPath, DataPaths::ItemPicture(sn)));
                setVisible(face, true);
                setHint(face,
                        ItemHint({items.FieldValue(kItenNameCN), items.FieldValue(kItemSKey),
                                  items.FieldValue(kItemNameEN), items.FieldValue(kItemPrice),
                                  items.FieldValue(kItemFunction), items.FieldValue(kItemBuilt)}));
                setShowHint(face, true);
            } else {
                setVisible(face, false);
                setShowHint(face, false);
            }
        } catch (const std::exception&) {
            FailWithMessage(Messages::kShopError);
        }
    }
}

void TForm1::imgItemFaceXClick(QObject* sender) {
    // A full inventory takes nothing; the statistics are recomputed all the same.
    const InventorySlots before = Inventory;
    if (ShownSession().buy(CurrentShop, TagOf(sender))) {
        const auto slot = std::ranges::mismatch(before, Inventory).in1 - before.begin();
        showBought(static_cast<std::size_t>(slot), ControlOf(sender)->name);
    }
    RefreshStats();
}

void TForm1::showBought(std::size_t slot, const std::string& face) {
    const std::string& slotPicture = ItemSlots[static_cast<int>(slot) + 1].name;
    copyPicture(face, slotPicture);
    setVisible(slotPicture, true);
}

void TForm1::imgItemXClick(QObject* sender) {
    setVisible(ControlOf(sender)->name, false);
    ShownSession().sell(TagOf(sender));
    RefreshStats();
}
