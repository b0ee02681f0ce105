// Texts of the game data a million characters long. A window lays out only
// the start of each (ShownText), so that selecting the hero, buying the
// item, its tooltip and the analysis window's tables take as long as with
// short texts: before, one such hero name took four minutes to show. The
// test runs under a CTest timeout rather than a clock.

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "model/CommonHero.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/HeroesPage.h"
#include "ui/analysis/WindowContents.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/ShownText.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr std::uint64_t kSeed = 3;
constexpr std::size_t kMegabyte = 1 << 20;
// A shown text's bytes at most: the cut's "…", a marked row's "▶ " and a
// few Chinese words around a name (a step of 明细 names its item) beside
// the characters kept.
constexpr std::size_t kMostBytesShown = kShownCharacters + 96;

// A run without a space, the hardest to break into lines: the column's name
// first, so that each text can be told apart where it shows.
std::string longText(const std::string& column) {
    return column + ":" + std::string(kMegabyte, 'x');
}

// The shown start of that text: its first kShownCharacters characters.
std::string shownStart(const std::string& column) {
    return longText(column).substr(0, kShownCharacters) + "…";
}

// Every text column of a table, from the kinds of its default row.
std::vector<std::string> textColumns(const std::vector<std::string>& columns,
                                     const std::vector<Variant>& defaults) {
    std::vector<std::string> texts;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (defaults[c].kind() == Variant::Kind::Text) texts.push_back(columns[c]);
    return texts;
}

std::vector<std::string> cellsOf(const WindowContents& window, const std::string& tabTitle) {
    for (const TabContents& tab : window.tabs) {
        if (tab.title != tabTitle) continue;
        std::vector<std::string> cells;
        for (const TableContents& table : tab.tables)
            for (const auto& row : table.cells) cells.insert(cells.end(), row.begin(), row.end());
        return cells;
    }
    return {};
}

using LongTexts = HandlerTest;

TEST_F(LongTexts, AMegabyteInEveryTextColumnShowsItsBoundedStartEverywhere) {
    const FirstSelection drawn = drawnWith(kSeed);
    const int hero = (drawn.pub - 1) * 12 + drawn.portrait;
    const int item = (drawn.shop - 1) * 12 + 1;  // in the first place of the drawn shop
    for (const std::string& column : textColumns(HeroRowColumns(), HeroRow({})))
        heroes[hero][column] = Variant::text(longText(column));
    for (const std::string& column : textColumns(ItemRowColumns(), ItemRow({})))
        items[item][column] = Variant::text(longText(column));

    start(kSeed);  // selects the hero and shows the shop
    ASSERT_EQ(CurrentHero.HeroSN, hero);
    driver->step("hover:imgItemFace1");  // the item's tooltip: its texts on four lines
    driver->step("click:imgItemFace1");  // bought: a step of the history names it
    driver->step("key:F2");
    EXPECT_TRUE(messages().empty());

    // The model keeps the texts whole; the window lays out their start.
    EXPECT_EQ(caption("stxtTitle1"), longText("HeroName"));
    const QString memo =
        static_cast<QPlainTextEdit*>(control("memoSkill11").widget)->toPlainText();
    // The name's line begins with a bracket, which counts among the characters kept.
    EXPECT_EQ(ToStd(memo.section(u'\n', 0, 0)),
              "【" + longText("Skill1Name").substr(0, kShownCharacters - 1) + "…");
    EXPECT_EQ(ToStd(memo.section(u'\n', 1, 1)), shownStart("Skill1Introduce"));

    driver->openCompanionWindows();
    const WindowContents analysis = ReadWindowContents(*driver->analysis().window());
    const std::vector<std::string> heroList = cellsOf(analysis, "英雄一览");
    EXPECT_NE(std::find(heroList.begin(), heroList.end(), shownStart("HeroName")),
              heroList.end());
    for (const TabContents& tab : analysis.tabs) {
        std::vector<std::string> shown = cellsOf(analysis, tab.title);
        shown.insert(shown.end(), tab.texts.begin(), tab.texts.end());
        for (const std::string& text : shown) EXPECT_LE(text.size(), kMostBytesShown) << tab.title;
    }
}

// The bound itself: the characters counted whole, a text of the limit kept
// as it is, the line breaks of a system text converted after the cut.
TEST(ShownText, KeepsTheFirstCharactersOfALongTextAndMarksTheCut) {
    const std::string atLimit(kShownCharacters, 'a');
    std::string chinese;
    for (std::size_t i = 0; i <= kShownCharacters; ++i) chinese += "霜";
    const struct {
        const char* what;
        std::string text;
        QString shown;
    } cases[] = {
        {"a short text", "英雄", QStringLiteral("英雄")},
        {"a text of the limit", atLimit, QString::fromStdString(atLimit)},
        {"one character more", atLimit + "b", QString::fromStdString(atLimit) + u'…'},
        {"characters of three bytes", chinese,
         QString(static_cast<qsizetype>(kShownCharacters), QChar(u'霜')) + u'…'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownText(c.text), c.shown);
    }
    EXPECT_EQ(DisplayText("a\rb\r\nc"), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(DisplayText(atLimit + "b\rc"), QString::fromStdString(atLimit) + u'…');
}

}  // namespace
