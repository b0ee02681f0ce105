// The analysis window by keyboard alone: every tab walked with Tab, the
// tabs turned from anywhere, Enter acting on a table's current row, the
// saved builds renamed, deleted and brought back, Esc closing a drop-down
// before the window, and the focus frame round whatever has the focus.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <set>

#include "model/BuildChanges.h"
#include "model/CommonHero.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/FocusFrame.h"
#include "ui/analysis/HeroesPage.h"
#include "ui/analysis/SavedBuildsPage.h"
#include "ui/platform/DisplayText.h"

namespace {

class AnalysisKeyboardTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        // The saved builds' file in a folder of this test's own.
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(m_home.path()));
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", m_oldDataHome);
        HandlerTest::TearDown();
    }
    void openWindow() {
        start();
        key("F2");
        ASSERT_TRUE(driver->analysis().isOpen());
    }
    void key(const std::string& sequence) { driver->step("key:" + sequence); }
    AnalysisWindow& window() { return *driver->analysis().window(); }
    QTabWidget& tabs() { return window().tabs(); }
    static QWidget* focus() { return QApplication::focusWidget(); }
    template <typename Page>
    Page& page() {
        for (AnalysisPage* p : window().pages())
            if (auto* found = dynamic_cast<Page*>(p)) return *found;
        throw std::logic_error("no such page");
    }
    // Turns the tabs by keyboard until the page is in front.
    void turnTo(const QWidget& page) {
        for (int turns = 0; tabs().currentWidget() != &page; ++turns) {
            ASSERT_LT(turns, tabs().count());
            key("Ctrl+Tab");
        }
    }
    // Focus onto a control as Tab would bring it there.
    void tabTo(QWidget& target) {
        for (int presses = 0; focus() != &target; ++presses) {
            ASSERT_LT(presses, 100) << "Tab never reaches " << target.metaObject()->className();
            key("Tab");
        }
    }

private:
    TemporaryDirectory m_home;
    QByteArray m_oldDataHome;
};

// The controls of a page that Tab should reach.
std::set<QWidget*> tabStops(QWidget& page) {
    std::set<QWidget*> stops;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->focusProxy() == nullptr &&
            qobject_cast<QAbstractItemView*>(w->parentWidget()) == nullptr)
            stops.insert(w);
    }
    return stops;
}

TEST_F(AnalysisKeyboardTest, EveryTabIsWalkedByTabAloneNeverCaughtInATable) {
    openWindow();
    // By name: the frame's class has no meta-object of its own to look for.
    const auto* frame = dynamic_cast<FocusFrame*>(window().findChild<QWidget*>("FocusFrame"));
    ASSERT_NE(frame, nullptr);
    tabs().setCurrentIndex(tabs().count() - 1);
    for (int t = 0; t < tabs().count(); ++t) {
        QWidget& page = *tabs().widget(t);
        SCOPED_TRACE(ToStd(tabs().tabText(t)));
        key("Ctrl+Tab");
        ASSERT_EQ(tabs().currentIndex(), t);
        const std::set<QWidget*> stops = tabStops(page);
        if (stops.empty()) {
            EXPECT_EQ(focus(), tabs().tabBar()) << "nothing to focus: the tabs have it";
            continue;
        }
        ASSERT_TRUE(stops.count(focus())) << "the focus goes to the page's first control";

        // Round the window's whole Tab order, back to where it began.
        QWidget* const first = focus();
        std::set<QWidget*> reached;
        QWidget* last = nullptr;
        for (int press = 0; press == 0 || focus() != first; ++press) {
            ASSERT_LT(press, 100) << "Tab never comes round";
            key("Tab");
            QWidget* now = focus();
            ASSERT_NE(now, nullptr);
            EXPECT_NE(now, last) << "Tab stayed on a " << now->metaObject()->className();
            EXPECT_TRUE(window().isAncestorOf(now));
            reached.insert(now);
            last = now;
            // The frame stands round the control, outside it.
            EXPECT_EQ(frame->framed(), now);
            EXPECT_TRUE(frame->isVisible());
            const QRect framed(now->mapTo(&window(), QPoint(0, 0)), now->size());
            EXPECT_EQ(frame->geometry(), framed.adjusted(-FocusFrame::kWidth, -FocusFrame::kWidth,
                                                         FocusFrame::kWidth, FocusFrame::kWidth));
        }
        for (QWidget* stop : stops)
            EXPECT_TRUE(reached.count(stop)) << "never reached: " << stop->metaObject()->className()
                                             << " " << ToStd(stop->objectName());
    }
}

TEST_F(AnalysisKeyboardTest, TheTabsTurnFromInsideATableBothWays) {
    openWindow();
    QTableView* table = tabs().currentWidget()->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    table->setFocus();
    const int count = tabs().count();
    const struct {
        const char* keys;
        int step;
    } cases[] = {{"Ctrl+Tab", 1}, {"Ctrl+PgDown", 1}, {"Ctrl+Shift+Tab", -1}, {"Ctrl+PgUp", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const int before = tabs().currentIndex();
        key(c.keys);
        EXPECT_EQ(tabs().currentIndex(), (before + c.step + count) % count);
    }
    tabs().setCurrentIndex(0);
    key("Ctrl+Shift+Tab");
    EXPECT_EQ(tabs().currentIndex(), count - 1);  // round the ends
}

TEST_F(AnalysisKeyboardTest, EscClosesAnOpenDropDownFirstThenTheWindow) {
    openWindow();
    HeroesPage& heroes = page<HeroesPage>();
    turnTo(heroes);
    QComboBox* taverns = heroes.findChild<QComboBox*>();
    ASSERT_NE(taverns, nullptr);
    tabTo(*taverns);
    key("Alt+Down");
    ASSERT_TRUE(taverns->view()->isVisible());
    key("Esc");
    EXPECT_FALSE(taverns->view()->isVisible());
    EXPECT_TRUE(driver->analysis().isOpen());
    key("Esc");
    EXPECT_FALSE(driver->analysis().isOpen());
}

TEST_F(AnalysisKeyboardTest, EnterOnAHeroRowSelectsTheHero) {
    openWindow();
    HeroesPage& heroes = page<HeroesPage>();
    turnTo(heroes);
    auto* table = heroes.findChild<QTableView*>();
    tabTo(*table);
    int row = 0;
    while (ToStd(table->model()->index(row, 1).data().toString()) == CurrentHero.HeroName) ++row;
    table->setCurrentIndex(table->model()->index(row, 0));
    const std::string name = ToStd(table->model()->index(row, 1).data().toString());
    key("Return");
    EXPECT_EQ(CurrentHero.HeroName, name);
    EXPECT_TRUE(driver->analysis().isOpen());
    EXPECT_TRUE(messages().empty());
}

TEST_F(AnalysisKeyboardTest, SavedBuildsLoadRenameDeleteAndComeBackByKeyboard) {
    openWindow();
    SavedBuildsPage& saved = page<SavedBuildsPage>();
    const Build first = CurrentBuild();
    saved.saveCurrent();
    click("bbtnHeroLvl2");
    saved.saveCurrent();
    turnTo(saved);
    auto* list = saved.findChild<QTableWidget*>();
    tabTo(*list);

    list->setCurrentCell(0, 0);
    key("Return");
    EXPECT_EQ(CurrentBuild(), first);

    key("F2");  // the list's, not the window's
    EXPECT_TRUE(driver->analysis().isOpen());
    auto* editor = qobject_cast<QLineEdit*>(focus());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(list->isAncestorOf(editor)) << "the name is edited in place";
    editor->setText(QStringLiteral("开局"));  // typed: Qt Test types Latin letters only
    key("Return");
    EXPECT_EQ(saved.builds()[0].name, "开局");

    key("Delete");
    ASSERT_EQ(saved.builds().size(), 1u);
    const Build level = CurrentBuild();
    key("Ctrl+Z");  // brings the build back, undoes nothing in the main window
    ASSERT_EQ(saved.builds().size(), 2u);
    EXPECT_EQ(saved.builds()[0].name, "开局");
    EXPECT_EQ(CurrentBuild(), level);
    key("Ctrl+Z");  // nothing left to bring back: the main window's undo
    EXPECT_EQ(saved.builds().size(), 2u);
    EXPECT_NE(CurrentBuild(), level);
}

}  // namespace
