// Builds through vexlo-cli ui over the sample data: a build copied with
// Ctrl+Shift+C in one run and applied with Ctrl+Shift+V in another, and the
// preview of a purchase in the dump.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

class BuildsThroughCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // s_app is created before the build, so dir() already names the suite's directory. If the
        // build fails, ASSERT_EQ returns from SetUpTestSuite, and the suite's tests then run
        // against a directory with no Data.
        s_app = new TemporaryDirectory;
        const CliRun built = RunVexloCli({"build-data", "--out", dir() + "/Data"});
        ASSERT_EQ(built.exitCode, 0) << built.err;
    }
    static void TearDownTestSuite() {
        delete s_app;
        s_app = nullptr;
    }
    static QString dir() { return QString::fromStdString(s_app->path()); }

    // The dump after the steps, in a run with the seed.
    static QJsonObject run(const QString& seed, const QStringList& steps) {
        // Every run writes its dump to this same path. run reads the file before returning, so
        // each returned object comes from the run that just ended.
        const QString dump = dir() + "/dump.json";
        const CliRun ui = RunVexloCli(
            QStringList{"ui", "--app-dir", dir(), "--seed", seed, "--dump", dump} + steps);
        // EXPECT is used here, not ASSERT, because ASSERT cannot be used in a function that
        // returns a value. If the dump is missing or is not JSON, fromJson yields an empty object,
        // and the caller's comparisons fail instead of crashing.
        EXPECT_EQ(ui.exitCode, 0) << ui.err;
        QFile file(dump);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    inline static TemporaryDirectory* s_app = nullptr;
};

TEST_F(BuildsThroughCli, APastedCodeGivesTheSameHeroItemsAndFigures) {
    const struct {
        const char* shows;
        QStringList steps;
    } cases[] = {
        {"a hero alone", {"click:bbtnPub2", "click:imgHeroFace3"}},
        {"with level, items and extras",
         {"click:bbtnPub3", "click:imgHeroFace5", "click:bbtnHeroLvl2", "click:bbtnHeroLvl2",
          "click:bbtnShop9", "click:imgItemFace2", "click:imgItemFace6", "click:bbtnShop7",
          "click:imgItemFace1", "set:editExtraStre=3", "set:editExtraAtak=15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        // The copy run uses seed 3 and the paste run uses seed 8. Any match between the two dumps
        // must therefore come from the pasted code, not from an identical start.
        const QJsonObject copied = run("3", c.steps + QStringList{"key:Ctrl+Shift+C"});
        const QString code = copied["clipboard"].toString();
        ASSERT_TRUE(code.startsWith("VX1-")) << code.toStdString();

        // The second run does no selection of its own. It only puts the code on the clipboard and
        // pastes it.
        const QJsonObject pasted = run("8", {"clipboard:" + code, "key:Ctrl+Shift+V"});
        EXPECT_TRUE(pasted["messages"].toArray().isEmpty());
        EXPECT_EQ(pasted["CurrentHero"], copied["CurrentHero"]);
        EXPECT_EQ(pasted["Inventory"], copied["Inventory"]);
        const QJsonObject a = copied["controls"].toObject();
        const QJsonObject b = pasted["controls"].toObject();
        // Only captions of controls whose names start with stxt are compared. Other controls are
        // allowed to differ between the two runs.
        for (const QString& name : a.keys()) {
            if (!name.startsWith("stxt")) continue;
            EXPECT_EQ(b[name].toObject()["caption"], a[name].toObject()["caption"])
                << name.toStdString();
        }
    }
}

TEST_F(BuildsThroughCli, TheDumpShowsThePreviewAndTheWindowAsWithoutIt) {
    const QStringList steps = {"click:bbtnPub3", "click:imgHeroFace5", "click:bbtnShop9", "key:F2"};
    const QJsonObject plain = run("7", steps);
    // Both runs use seed 7 and the same steps. The only difference is the final hover over the
    // item.
    const QJsonObject hovered = run("7", steps + QStringList{"hover:imgItemFace2"});
    // Hovering must leave these parts of the dump exactly as in the plain run. The preview shows a
    // purchase without making it.
    for (const char* part : {"controls", "CurrentHero", "ItemTotals", "Inventory", "undoStack"})
        EXPECT_EQ(hovered[part], plain[part]) << part;

    QJsonObject preview;
    // The preview tab is found by its title in the first companion window. If no tab matches,
    // preview stays empty and the ASSERT_FALSE on rows below fails.
    for (const QJsonValue tab : hovered["companionWindows"][0]["tabs"].toArray())
        if (tab["title"] == "预览") preview = tab.toObject();
    const QString heading = preview["texts"][0].toString();
    EXPECT_TRUE(heading.startsWith("购买 ") && heading.endsWith(" 之后")) << heading.toStdString();
    const QJsonArray rows = preview["tables"][0]["cells"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0][0], "生命");
    // The first cell of the preview's first row is compared with the plain run's stxtHPX caption.
    EXPECT_EQ(rows[0][1], plain["controls"]["stxtHPX"]["caption"]);
}

}  // namespace
