// The analysis window beside the real main window: F2, Esc and the
// background menu open and close it, it follows every change of the build,
// and the driver's key and hover steps reach the windows as a user's would.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <functional>

#include "model/BuildChanges.h"
#include "model/CommonHero.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/analysis/AnalysisCompanion.h"
#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/builds/Confirmation.h"
#include "ui/platform/ControlOps.h"
#include "ui/windows/Unit1.h"

namespace {

// A tab that keeps every build it is handed.
class RecordingPage : public AnalysisPage {
public:
    QString title() const override { return "记录"; }
    void showBuild(const Build& build) override {
        shown.push_back(build);
        if (onShow) onShow();
    }
    std::vector<Build> shown;
    std::function<void()> onShow;
};

class AnalysisWindowTest : public HandlerTest {
protected:
    void key(const std::string& sequence) { driver->step("key:" + sequence); }
    bool isOpen() { return driver->analysis().isOpen(); }
    AnalysisWindow& window() { return *driver->analysis().window(); }
    void rightClick(QWidget* target, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QCoreApplication::sendEvent(target, &event);
    }
    // A point of the main window with no control under it; (-1, -1) if none.
    QPoint bareBackground() {
        TForm1& form = driver->form1();
        for (int y = 0; y < form.height(); y += 4)
            for (int x = 0; x < form.width(); x += 4)
                if (form.childAt(x, y) == nullptr) return {x, y};
        return {-1, -1};
    }
};

TEST_F(AnalysisWindowTest, F2OpensAndClosesItAndEscClosesIt) {
    start();
    EXPECT_EQ(driver->analysis().window(), nullptr);  // made when first asked for
    key("F2");
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(window().windowTitle(), "分析");
    EXPECT_FALSE(window().isModal());
    key("F2");
    EXPECT_FALSE(isOpen());
    key("F2");
    EXPECT_TRUE(isOpen());
    key("Esc");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(driver->form1().isVisible());
    EXPECT_TRUE(messages().empty());
}

TEST_F(AnalysisWindowTest, TheTabInFrontFollowsEveryChangeTheOthersCatchUpWhenShown) {
    start();
    key("F2");
    auto* front = new RecordingPage;
    auto* behind = new RecordingPage;
    window().addPage(front);
    window().addPage(behind);
    window().tabs().setCurrentWidget(front);
    front->shown.clear();

    click("bbtnHeroLvl2");  // the main window still takes clicks
    click("bbtnHeroLvl2");
    type("editExtraAgil", "4");
    ASSERT_EQ(front->shown.size(), 3u);  // once per change
    EXPECT_EQ(front->shown[1].level, CurrentHero.Level);
    EXPECT_EQ(front->shown[2].extras[Build::kAgility], 4);
    EXPECT_TRUE(behind->shown.empty());

    window().tabs().setCurrentWidget(behind);
    ASSERT_EQ(behind->shown.size(), 1u);  // the latest build only
    EXPECT_EQ(behind->shown[0], front->shown.back());
    key("Esc");
    click("bbtnHeroLvl1");
    EXPECT_EQ(behind->shown.size(), 1u);  // a closed window does no work
    key("F2");
    ASSERT_EQ(behind->shown.size(), 2u);
    EXPECT_EQ(behind->shown[1].level, CurrentHero.Level);
}

// The main window is repainted before the tab in front does any work, and
// changes made before then are shown together: two clicks in one pass of the
// event loop (as a fast double click) cost the tab one update.
TEST_F(AnalysisWindowTest, TheTabInFrontCatchesUpOnceAfterTheMainWindowIsRepainted) {
    start();
    key("F2");
    auto* front = new RecordingPage;
    window().addPage(front);
    window().tabs().setCurrentWidget(front);
    front->shown.clear();

    std::vector<std::string> order;
    struct RepaintSpy : QObject {
        std::vector<std::string>* order;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::UpdateRequest) order->push_back("main window repainted");
            return false;
        }
    } spy;
    spy.order = &order;
    driver->form1().installEventFilter(&spy);
    front->onShow = [&] { order.push_back("tab updated"); };

    const int level = CurrentHero.Level;
    for (int click = 0; click < 2; ++click)
        driver->form1().controls().fire(control("bbtnHeroLvl2"), ControlEvent::Click);
    EXPECT_TRUE(front->shown.empty());  // nothing yet: the click is not shown
    QCoreApplication::processEvents();

    const std::vector<std::string> expected{"main window repainted", "tab updated"};
    EXPECT_EQ(order, expected);
    ASSERT_EQ(front->shown.size(), 1u);
    EXPECT_EQ(front->shown[0].level, level + 2);
    EXPECT_EQ(front->shown[0], CurrentBuild());
}

TEST_F(AnalysisWindowTest, RightClickOnTheBareBackgroundOffersTheWindowOnAControlNot) {
    start();
    TForm1& form = driver->form1();
    QWidget* label = control("stxtHPX").widget;
    rightClick(label, label->rect().center());
    EXPECT_EQ(driver->analysis().backgroundMenu(), nullptr);

    const QPoint bare = bareBackground();
    ASSERT_GE(bare.x(), 0);
    rightClick(&form, bare);
    QMenu* menu = driver->analysis().backgroundMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(menu->actions().size(), 1);  // the build shortcuts' actions after it
    EXPECT_FALSE(menu->actions()[0]->isChecked());
    menu->actions()[0]->trigger();
    EXPECT_TRUE(isOpen());

    rightClick(&form, bare);
    menu = driver->analysis().backgroundMenu();
    EXPECT_TRUE(menu->actions()[0]->isChecked());
    menu->actions()[0]->trigger();
    EXPECT_FALSE(isOpen());
}

// The build shortcuts from the background menu and in either window, each
// saying that it did its work; F1 lists them from the main window too.
TEST_F(AnalysisWindowTest, CopyAndPinSaySoFromTheMenuAndFromEitherWindow) {
    start();
    const QPoint bare = bareBackground();
    ASSERT_GE(bare.x(), 0);
    rightClick(&driver->form1(), bare);
    QMenu* menu = driver->analysis().backgroundMenu();
    QAction* copy = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "复制配装代码") copy = action;
    ASSERT_NE(copy, nullptr);
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    menu->hide();  // as a click on the entry closes it
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(ShownConfirmation(), "已复制配装代码");

    key("Ctrl+P");
    EXPECT_TRUE(ShownConfirmation().startsWith("已固定当前配装"))
        << ShownConfirmation().toStdString();

    key("F2");
    QGuiApplication::clipboard()->clear();
    key("Ctrl+Shift+C");  // in the analysis window
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
    key("Esc");

    key("F1");  // in the main window
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].text.find("Ctrl+Shift+C"), std::string::npos);
    EXPECT_NE(messages()[0].text.find("<table"), std::string::npos) << "in columns";
}

// Beside the main window on a 1366 pixel wide screen the window is 540
// pixels wide: every tab, in either layout, shows each label, button and
// drop-down whole and inside the window (the tables scroll instead).
TEST_F(AnalysisWindowTest, AtItsSmallestWidthNoTabCutsAControlShort) {
    start();
    key("F2");
    constexpr QSize kBesideTheMainWindow{540, 700};
    int normalMinimumHeight = 0;
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "normal");
        window().setCompact(compact);
        window().resize(kBesideTheMainWindow);
        QApplication::processEvents();
        EXPECT_LE(window().minimumSizeHint().width(), kBesideTheMainWindow.width());
        for (int t = 0; t < window().tabs().count(); ++t) {
            window().tabs().setCurrentIndex(t);
            QApplication::processEvents();
            QWidget* page = window().tabs().widget(t);
            SCOPED_TRACE(window().tabs().tabText(t).toStdString());
            for (QWidget* w : page->findChildren<QWidget*>()) {
                if (!w->isVisible() || qobject_cast<QAbstractItemView*>(w->parentWidget()) ||
                    w->parentWidget() != page)
                    continue;
                const char* kind = w->metaObject()->className();
                const QRect inWindow(w->mapTo(&window(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(window().rect().contains(inWindow)) << kind;
                const auto* label = qobject_cast<QLabel*>(w);
                if ((label != nullptr && !label->wordWrap()) || qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_GE(w->width(), w->sizeHint().width())
                        << kind << " " << (label ? label->text() : QString()).toStdString();
                }
                if (qobject_cast<QComboBox*>(w)) {
                    EXPECT_GE(w->width(), w->minimumSizeHint().width()) << kind;
                }
            }
        }
        // Both layouts measured once every tab has been shown at this width:
        // below 760 pixels the optimizer stacks its comparison, which makes
        // any layout taller.
        if (compact) {
            EXPECT_LE(window().minimumSizeHint().height(), normalMinimumHeight);
        } else {
            normalMinimumHeight = window().minimumSizeHint().height();
        }
    }
}

// A player who chose the compact layout finds it again next time, from the
// settings file that keeps the window's place; a run without that file (the
// driver's) always starts in the normal layout and writes nothing.
TEST_F(AnalysisWindowTest, TheCompactLayoutIsRememberedBetweenRunsWithASettingsFile) {
    start();
    TemporaryDirectory folder;
    const QString store = QString::fromStdString(folder.file("analysis-window.ini"));
    const auto compactButton = [](AnalysisWindow& w) {
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (b->text() == QString::fromUtf8("紧凑")) return b;
        throw std::logic_error("no 紧凑 button");
    };
    const auto run = [&](const QString& settings, bool pressCompact) {
        AnalysisCompanion companion(driver->form1(), settings);
        companion.open();
        const bool openedCompact = companion.window()->compact();
        if (pressCompact) compactButton(*companion.window())->click();
        companion.close();
        return openedCompact;
    };
    EXPECT_FALSE(run(store, false));
    EXPECT_FALSE(QFile::exists(store)) << "nothing chosen, nothing written";
    EXPECT_FALSE(run(store, true));
    EXPECT_TRUE(run(store, false)) << "the next run opens compact";
    EXPECT_TRUE(run(store, true)) << "pressed again: back to normal";
    EXPECT_FALSE(run(store, false));

    EXPECT_FALSE(run({}, true));
    EXPECT_FALSE(run({}, false)) << "without a settings file nothing is kept";
}

TEST_F(AnalysisWindowTest, HoverMovesTheMouseOntoAControlAsAUserWould) {
    start();
    const Rgb before = ColorOf(control("labelMe"));
    driver->step("hover:labelMe");
    EXPECT_NE(ColorOf(control("labelMe")), before);  // the link lights up
    driver->step("hover:stxtHPX");
    EXPECT_EQ(ColorOf(control("labelMe")), before);  // and goes dark when left
}

TEST_F(AnalysisWindowTest, MalformedKeyAndHoverStepsAreRefused) {
    start();
    for (const char* step : {"key:", "key:NoSuchKey", "hover:noSuchControl"}) {
        SCOPED_TRACE(step);
        EXPECT_THROW(driver->step(step), std::invalid_argument);
    }
    control("bbtnInvoke").widget->hide();
    EXPECT_THROW(driver->step("hover:bbtnInvoke"), StepRefused);
}

}  // namespace
