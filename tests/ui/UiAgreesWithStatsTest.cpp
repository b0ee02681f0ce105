// The window driven like a user and the stats command computing directly
// must agree on the same hero, level, items and extras, over the sample data.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// Builds the sample data into a temporary folder, drives the window through the command line's ui
// mode with a dump, and compares the dump with what the stats command computes for the same build.
TEST(UiAgreesWithStats, Hero29AtLevel12WithFourItemsAndExtras) {
    TemporaryDirectory app;
    const QString dir = QString::fromStdString(app.path());
    const CliRun built = RunVexloCli({"build-data", "--out", dir + "/Data"});
    ASSERT_EQ(built.exitCode, 0) << built.err;

    // Tavern 3 place 5 is hero 29; eleven level-up clicks take it from 1 to 12, matching --level
    // 12 below.
    QStringList steps = {"click:bbtnPub3", "click:imgHeroFace5"};  // hero 29
    for (int i = 0; i < 11; ++i) steps << "click:bbtnHeroLvl2";
    // Shop 9: 98 and 102 (armour auras), 105 (regeneration once); shop 7: 73
    // (the stacking aura that wins over the others).
    steps << "click:bbtnShop9"
          << "click:imgItemFace2"
          << "click:imgItemFace6"
          << "click:imgItemFace9"
          << "click:bbtnShop7"
          << "click:imgItemFace1";
    // editExtraAtakB is given a value that is not a number; the last check expects its box to read
    // 0.
    steps << "set:editExtraStre=3"
          << "set:editExtraArmr=2.5"
          << "set:editExtraAtak=15"
          << "set:editExtraAtakB=abc";
    const QString dump = dir + "/dump.json";
    const CliRun ui =
        RunVexloCli(QStringList{"ui", "--app-dir", dir, "--seed", "7", "--dump", dump} + steps);
    ASSERT_EQ(ui.exitCode, 0) << ui.err;
    QFile dumpFile(dump);
    ASSERT_TRUE(dumpFile.open(QIODevice::ReadOnly));
    const QJsonObject window = QJsonDocument::fromJson(dumpFile.readAll()).object();
    EXPECT_TRUE(window["messages"].toArray().isEmpty());

    const CliRun stats =
        RunVexloCli({"stats", "--hero", "29", "--level", "12", "--items", "98,102,105,73",
                     "--extra", "3,0,0,2,15,0", "--data", dir + "/Data", "--json"});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    const QJsonObject direct = JsonObjectOf(stats);

    const QJsonObject hero = window["CurrentHero"].toObject();
    const QJsonObject expected = direct["hero"].toObject();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(hero["HeroSN"].toInt(), 29);
    // Every field the stats command reports for the hero must equal the window's CurrentHero field
    // of the same name.
    for (const QString& field : expected.keys()) {
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(hero[field], expected[field]);
    }
    EXPECT_EQ(window["ItemTotals"].toObject(), direct["items"].toObject());

    const QJsonObject controls = window["controls"].toObject();
    auto captionOf = [&](const char* name) {
        return controls[name].toObject()["caption"].toString().toStdString();
    };
    auto number = [&](const char* field) { return std::to_string(expected[field].toInteger()); };
    EXPECT_EQ(captionOf("stxtLvl"), "12");
    EXPECT_EQ(captionOf("stxtHPX"), number("HP"));
    EXPECT_EQ(captionOf("stxtMPX"), number("MP"));
    EXPECT_EQ(
        captionOf("gboxItem"),
        "物品栏(" + std::to_string(direct["items"].toObject()["PriceTotal"].toInteger()) + ")");
    // The unreadable "abc" ends up shown as 0.
    EXPECT_EQ(controls["editExtraAtakB"].toObject()["text"].toString(), "0");
}

}  // namespace
