// The analysis window's build tabs beside the real main window: the preview
// of a purchase or a sale, the comparison with a pinned build, the history
// and the F1 list of shortcuts.

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>
#include <QUndoView>

#include "model/CommonHero.h"
#include "tests/ui/HandlerWorld.h"
#include "tests/ui/WindowRecord.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/ComparePage.h"
#include "ui/analysis/ComparisonTable.h"
#include "ui/analysis/HistoryPage.h"
#include "ui/analysis/PreviewPage.h"
#include "ui/builds/Confirmation.h"
#include "ui/builds/FullInventoryHint.h"
#include "ui/platform/DisplayText.h"
#include "ui/windows/Unit1.h"

namespace {

using Record = std::map<std::string, std::string>;
using Column = std::vector<std::string>;

class BuildPagesTest : public HandlerTest {
protected:
    // Opens the analysis window with the page in front.
    template <typename Page>
    Page& show() {
        if (!driver->analysis().isOpen()) driver->step("key:F2");
        for (AnalysisPage* p : driver->analysis().window()->pages()) {
            if (auto* page = dynamic_cast<Page*>(p)) {
                driver->analysis().window()->tabs().setCurrentWidget(page);
                return *page;
            }
        }
        throw std::logic_error("no such page");
    }
    void hover(const std::string& control) { driver->step("hover:" + control); }
    Record window() { return RecordWindow(driver->form1()); }

    // A column of the table as shown, one text per figure.
    static Column column(const ComparisonTable& table, int c) {
        Column texts;
        for (int r = 0; r < table.rowCount(); ++r) texts.push_back(ToStd(table.item(r, c)->text()));
        return texts;
    }
    static int rowOf(const ComparisonTable& table, const char* figure) {
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.item(r, 0)->text() == QString::fromUtf8(figure)) return r;
        throw std::logic_error(std::string("no row ") + figure);
    }
    static std::string cell(const ComparisonTable& table, const char* figure, int c) {
        return ToStd(table.item(rowOf(table, figure), c)->text());
    }
    static QColor colour(const ComparisonTable& table, const char* figure) {
        return table.item(rowOf(table, figure), 3)->foreground().color();
    }
};

enum { kBefore = 1, kAfter = 2, kDifference = 3 };

TEST_F(BuildPagesTest, APreviewIsWhatBuyingThenShowsAndChangesNothing) {
    items[77]["ItenNameCN"] = Variant::text("青铜护符");
    start(1);
    click("bbtnPub2");
    click("imgHeroFace5");
    click("bbtnShop7");
    PreviewPage& preview = show<PreviewPage>();
    const Record before = window();
    const std::int32_t hpBefore = CurrentHero.HP;

    hover("imgItemFace5");  // item 77
    EXPECT_EQ(ToStd(preview.heading()), "购买 青铜护符 之后");
    EXPECT_EQ(RecordDifferences(before, window()), "") << "a preview changes nothing";
    const Column promised = column(preview.table(), kAfter);
    const std::string promisedHp = cell(preview.table(), "生命", kDifference);

    click("imgItemFace5");  // the mouse stays: the next purchase is previewed
    EXPECT_EQ(column(preview.table(), kBefore), promised);
    EXPECT_EQ(caption("stxtHPX"), cell(preview.table(), "生命", kBefore));
    EXPECT_EQ(promisedHp, "+" + std::to_string(CurrentHero.HP - hpBefore));
    EXPECT_EQ(colour(preview.table(), "生命"), ComparisonTable::kBetter);

    hover("imgItem1");  // what selling it again would change
    EXPECT_EQ(ToStd(preview.heading()), "卖出 青铜护符 之后");
    EXPECT_EQ(cell(preview.table(), "生命", kAfter), std::to_string(hpBefore));
    EXPECT_EQ(colour(preview.table(), "生命"), ComparisonTable::kWorse);
    EXPECT_TRUE(messages().empty());
}

TEST_F(BuildPagesTest, AFullInventoryIsSaidSo) {
    start(1);
    click("bbtnShop2");
    for (int i = 0; i < 6; ++i) click("imgItemFace1");
    PreviewPage& preview = show<PreviewPage>();
    hover("imgItemFace2");
    EXPECT_EQ(ToStd(preview.heading()), PreviewPage::kFull);
    EXPECT_EQ(preview.table().rowCount(), 0);
}

// The main window buys nothing into a full inventory, as the rules say, and
// a tip beside the good says why; the window itself shows what it did.
TEST_F(BuildPagesTest, AGoodClickedIntoAFullInventorySaysWhyInATip) {
    start(1);
    click("bbtnShop2");
    QWidget* good = control("imgItemFace2").widget;
    for (int i = 0; i < 5; ++i) click("imgItemFace1");
    QTest::mouseClick(good, Qt::LeftButton);  // the sixth fits
    EXPECT_NE(ShownConfirmation(), FullInventoryHint::kText);
    const auto full = RecordWindow(driver->form1());
    const Build before = CurrentBuild();

    QTest::mouseClick(good, Qt::LeftButton);
    EXPECT_EQ(CurrentBuild(), before);
    EXPECT_EQ(ShownConfirmation(), FullInventoryHint::kText);
    EXPECT_EQ(RecordDifferences(full, RecordWindow(driver->form1())), "");
}

TEST_F(BuildPagesTest, TheComparisonPutsThePinnedBuildBesideTheCurrentAtItsLevel) {
    start(1);
    click("bbtnPub2");
    click("imgHeroFace5");
    ComparePage& compare = show<ComparePage>();
    EXPECT_EQ(compare.table().rowCount(), 0) << "nothing pinned yet";

    driver->step("key:Ctrl+P");  // in the analysis window, as in the main one
    const std::string pinnedHp = caption("stxtHPX");
    click("bbtnShop7");
    click("imgItemFace5");
    EXPECT_EQ(cell(compare.table(), "生命", kBefore), pinnedHp);
    EXPECT_EQ(cell(compare.table(), "生命", kAfter), caption("stxtHPX"));
    EXPECT_EQ(colour(compare.table(), "生命"), ComparisonTable::kBetter);

    clickTimes("bbtnHeroLvl2", 4);  // both at level 5: the pinned one grows too
    const std::string grownHp = cell(compare.table(), "生命", kBefore);
    EXPECT_NE(grownHp, pinnedHp);
    click("imgItem1");
    EXPECT_EQ(cell(compare.table(), "生命", kAfter), grownHp);
    EXPECT_EQ(cell(compare.table(), "生命", kDifference), "0");

    click("imgItemFace5");
    driver->form1().activateWindow();
    driver->step("key:Ctrl+P");  // the main window's own key: pins the build with the item
    click("imgItem1");
    EXPECT_EQ(colour(compare.table(), "生命"), ComparisonTable::kWorse);
    for (int row = 0; row < compare.table().rowCount(); ++row)
        for (int column = 0; column < compare.table().columnCount(); ++column)
            EXPECT_FALSE(compare.table().item(row, column)->text().contains("+ "))
                << "no blank after a plus: "
                << compare.table().item(row, column)->text().toStdString();
    // The note says what is pinned: the hero, then the items.
    const std::string note = ToStd(compare.note());
    EXPECT_EQ(note.rfind("固定配装：" + CurrentHero.HeroName + "，", 0), 0u) << note;
    EXPECT_EQ(note.find("没有物品"), std::string::npos) << note;
}

TEST_F(BuildPagesTest, AClickInTheHistoryGoesBackToThatStep) {
    start(1);
    click("bbtnPub2");
    click("imgHeroFace5");
    const Record afterSelection = window();
    click("bbtnShop7");
    click("imgItemFace5");
    clickTimes("bbtnHeroLvl2", 2);
    const Record atEnd = window();
    QUndoView& view = show<HistoryPage>().view();
    const auto clickRow = [&](int row) {
        view.selectionModel()->setCurrentIndex(view.model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect);
    };

    clickRow(1);  // row 0 is the start, row 1 the hero's selection
    EXPECT_EQ(driver->buildTools().history().stack().index(), 1);
    EXPECT_EQ(RecordDifferences(afterSelection, window()), "");
    clickRow(4);
    EXPECT_EQ(RecordDifferences(atEnd, window()), "");
}

TEST_F(BuildPagesTest, F1ListsEveryShortcutOfBothWindows) {
    start(1);
    show<HistoryPage>();
    driver->step("key:F1");
    ASSERT_EQ(messages().size(), 1u);
    const std::string list = messages()[0].text;
    QList<QShortcut*> shortcuts = driver->form1().findChildren<QShortcut*>();
    for (QShortcut* s : driver->analysis().window()->findChildren<QShortcut*>())
        shortcuts.append(s);
    for (const QShortcut* shortcut : shortcuts) {
        const std::string keys = ToStd(shortcut->key().toString());
        EXPECT_NE(list.find(keys), std::string::npos) << keys << " missing from\n" << list;
    }
}

}  // namespace
