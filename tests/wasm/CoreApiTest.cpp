// The WebAssembly core's adapter, natively, over a bundle of the sample
// data: its answers are the session's and the model's texts, and what it
// adds (records with names and tooltips, the state, build codes, cancelling
// the optimizer) holds together. Its figures against vexlo-cli byte for byte
// are the Node tests' (tests/wasm/*.test.mjs), on the module itself.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "model/builds/BuildCode.h"
#include "model/builds/BuildCodeError.h"
#include "model/builds/BuildCodeTexts.h"
#include "model/bundle/BundleFormat.h"
#include "model/bundle/BundleLoad.h"
#include "tests/support/OpenedSampleData.h"
#include "wasm/CoreApi.h"

namespace {

// Parses the JSON text and records a test failure, quoting the text, when it does not parse; the
// document is returned either way.
QJsonDocument parsed(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document;
}

QJsonObject object(const std::string& text) {
    return parsed(text).object();
}

std::string text(const QJsonValue& value) {
    return value.toString().toStdString();
}

// The sample data's item table with one cell emptied.
DataTable withNullCell(const DataTable& items, std::int32_t itemSN, const char* column) {
    // Copies the rows, sets the item's cell in the named column to a null Variant, and rebuilds
    // the table with the same name, key and columns.
    DataTable::Rows rows = items.rows();
    rows[static_cast<std::size_t>(items.keyRows().at(itemSN))]
        [static_cast<std::size_t>(items.columnIndex(ColumnName(column)))] = Variant();
    return DataTable(items.name(), items.keyColumn(), items.columns(), rows);
}

// Each test opens the sample data, bundles its hero and item tables, and loads a CoreApi from that
// bundle. Members are initialised in the order they are declared, so records, firstHero and
// firstItem are read from core only after it has been built.
class CoreApiTest : public ::testing::Test {
protected:
    OpenedSampleData sample{VEXLO_SAMPLE_DATA_DIR};
    const DataTable& heroTable = DataMo->ADODataSetHero.table();
    const DataTable& itemTable = DataMo->ADODataSetItem.table();
    CoreApi core{LoadBundle(BundleFormat::Encode({heroTable, itemTable, {}}))};

    const QJsonObject records = object(core.records());
    // The first hero of the first tavern and the first item of the first shop.
    const int firstHero = records["taverns"][0]["heroes"][0]["sn"].toInt();
    const QJsonObject firstItem = records["shops"][0]["items"][0].toObject();
};

TEST_F(CoreApiTest, RecordsNameEveryTavernAndShopAndListWhatTheSessionOffers) {
    const QJsonArray taverns = records["taverns"].toArray();
    const QJsonArray shops = records["shops"].toArray();
    // Nine taverns and twelve shops.
    ASSERT_EQ(taverns.size(), 9);
    ASSERT_EQ(shops.size(), 12);
    EXPECT_EQ(text(taverns[0]["name"]), "曙光酒馆");
    EXPECT_EQ(text(taverns[0]["hint"]), "近卫阵营 智力英雄");
    EXPECT_EQ(text(shops[11]["name"]), "[开心超市]");
    // Every listed hero and item must be the one the session places at that tavern or shop and
    // place.
    for (const QJsonValue& tavern : taverns) {
        EXPECT_FALSE(tavern["nameEn"].toString().isEmpty());
        for (const QJsonValue& hero : tavern["heroes"].toArray())
            EXPECT_EQ(core.session().heroAt(tavern["tavern"].toInt(), hero["place"].toInt()),
                      hero["sn"].toInt());
    }
    for (const QJsonValue& shop : shops)
        for (const QJsonValue& item : shop["items"].toArray())
            EXPECT_EQ(core.session().itemAt(shop["shop"].toInt(), item["place"].toInt()),
                      item["sn"].toInt());
    // Portrait paths are relative and sit in a folder named after the hero's number.
    EXPECT_EQ(text(taverns[0]["heroes"][0]["portrait"]),
              "Image/Hero/" + std::to_string(firstHero) + "/1.jpg");
}

TEST_F(CoreApiTest, AnItemsTextIsTheShopsTooltipAndNullWhereItsCellsDoNot) {
    const std::string tooltip = text(firstItem["text"]);
    // The tooltip starts with the item's name and holds its English name on a line of its own,
    // between \r breaks.
    EXPECT_EQ(tooltip.find(text(firstItem["name"])), 0u) << tooltip;
    EXPECT_NE(tooltip.find("\r" + text(firstItem["nameEn"]) + "\r"), std::string::npos) << tooltip;

    const int sn = firstItem["sn"].toInt();
    // A second core over the same data, with the first item's ItemFunction cell emptied: its text
    // becomes null while other fields such as nameEn stay as they were.
    const CoreApi damaged{LoadBundle(
        BundleFormat::Encode({heroTable, withNullCell(itemTable, sn, "ItemFunction"), {}}))};
    const QJsonObject item = object(damaged.records())["shops"][0]["items"][0].toObject();
    EXPECT_TRUE(item["text"].isNull());
    EXPECT_EQ(item["nameEn"], firstItem["nameEn"]);
}

TEST_F(CoreApiTest, CommandsAnswerDoneOrTheSessionsRefusalAndTheStateFollows) {
    // Before any hero is chosen, the state's stats, texts and code are all null.
    const QJsonObject empty = object(core.state());
    EXPECT_TRUE(empty["stats"].isNull());
    EXPECT_TRUE(empty["texts"].isNull());
    EXPECT_TRUE(empty["code"].isNull());

    EXPECT_EQ(core.answer(core.session().selectHero(firstHero)), R"({"ok":true})");
    // Level 26 is refused, and the answer must carry the session's refusal text unchanged.
    const CommandResult refused = core.session().setLevel(26);
    EXPECT_EQ(text(object(core.answer(refused))["refusal"]), refused.refusal());
    EXPECT_FALSE(refused.refusal().empty());

    const QJsonObject state = object(core.state());
    EXPECT_EQ(state["build"]["hero"].toInt(), firstHero);
    // The build lists six item slots, all of them empty here.
    EXPECT_EQ(state["build"]["items"].toArray().size(), 6);
    // The hero selection can be undone; nothing has been undone yet, so there is nothing to redo.
    EXPECT_TRUE(state["canUndo"].toBool());
    EXPECT_FALSE(state["canRedo"].toBool());
    EXPECT_EQ(state["stats"]["hero"]["HeroSN"].toInt(), firstHero);
    EXPECT_EQ(state["stats"]["hero"]["HP"].toInt(), core.session().evaluation()->stats.HP);
    // The stats of the current build must be the same object the state carries.
    EXPECT_EQ(parsed(core.stats(core.session().build())).object(), state["stats"].toObject());
}

// Start-up's first selection from a seed: the tavern and shop in front and
// the hero of the drawn portrait. The same seeds are held to the page on the
// WebAssembly module (web/tests/core-opening.test.mjs).
TEST_F(CoreApiTest, AFirstSelectionOpensTheTavernHeroAndShopItsSeedDraws) {
    struct Case {
        std::uint32_t seed;
        int tavern;
        int portrait;
        int shop;
    };
    // Two seeds, one of them the largest 32-bit value, each with the tavern, portrait place and
    // shop it must open.
    for (const Case& c : {Case{7, 1, 7, 9}, Case{4294967295U, 6, 5, 6}}) {
        // Each seed gets a fresh core, so no earlier selection carries over.
        CoreApi fresh{LoadBundle(BundleFormat::Encode({heroTable, itemTable, {}}))};
        ASSERT_TRUE(fresh.openFirstSelection(c.seed)) << c.seed;
        const QJsonObject state = object(fresh.state());
        EXPECT_EQ(state["tavern"].toInt(), c.tavern) << c.seed;
        EXPECT_EQ(state["shop"].toInt(), c.shop) << c.seed;
        int portraitHero = 0;
        // The expected hero is found in the fixture's records by tavern and portrait place;
        // taverns are numbered from 1, hence c.tavern - 1.
        for (const QJsonValue hero : records["taverns"][c.tavern - 1]["heroes"].toArray()) {
            if (hero["place"].toInt() == c.portrait) portraitHero = hero["sn"].toInt();
        }
        EXPECT_NE(portraitHero, 0) << c.seed;
        EXPECT_EQ(state["build"]["hero"].toInt(), portraitHero) << c.seed;
        EXPECT_FALSE(state["stats"].isNull()) << c.seed;
    }
}

// The statistics area's texts are those of the figures beside them.
TEST_F(CoreApiTest, TheStateCarriesTheStatisticsAreasTexts) {
    core.session().selectHero(firstHero);
    // Buying shop 1's first item makes the inventory caption show that item's price.
    core.session().buy(1, firstItem["place"].toInt());
    const QJsonObject state = object(core.state());
    const QJsonObject hero = state["stats"]["hero"].toObject();
    const QJsonObject texts = state["texts"].toObject();
    EXPECT_EQ(text(texts["hp"]), std::to_string(hero["HP"].toInt()));
    EXPECT_EQ(text(texts["inventory"]),
              "物品栏(" + std::to_string(firstItem["price"].toInt()) + ")");
    // The attack tooltip starts with 攻击力: followed by the damage text. The armour tooltip starts
    // with 护甲: followed by the armour text and an opening bracket.
    EXPECT_EQ(text(texts["attackTip"]).find("攻击力:" + text(texts["damage"]) + "\r"), 0u);
    const std::string armorTip = text(texts["armorTip"]);
    EXPECT_EQ(armorTip.find("护甲:" + text(texts["armor"]) + "("), 0u) << armorTip;
    EXPECT_NE(armorTip.find("\r伤害减少:"), std::string::npos) << armorTip;
    EXPECT_NE(armorTip.find("\r移动速度:" + std::to_string(hero["TotalMoveSpeed"].toInt())),
              std::string::npos)
        << armorTip;
    EXPECT_FALSE(texts["attributesTip"].toString().isEmpty());
}

TEST_F(CoreApiTest, QueriesWithoutAnAnswerSayWhy) {
    const struct {
        const char* what;
        std::string answer;
    } cases[] = {
        {"breakdown without a hero", core.breakdown()},
        {"growth without a hero", core.growth()},
        {"stats of no hero", core.stats(Build{})},
        {"a hero that is not in the data", core.hero(99999)},
        {"ranking by no figure", core.ranking("NoSuchFigure")},
        {"optimize without a hero", core.optimize({.budget = 100, .goal = "dps"}, {})},
    };
    // Each query made with no hero, an unknown hero or an unknown figure must answer with a
    // non-empty error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(object(c.answer)["error"].toString().isEmpty()) << c.answer;
    }
    core.session().selectHero(firstHero);
    // Even with a hero chosen, the optimizer refuses an unknown goal, a negative budget and a top
    // of 0.
    for (const OptimizeOptions& refused : {OptimizeOptions{.budget = 100, .goal = "nonsense"},
                                           OptimizeOptions{.budget = -1, .goal = "dps"},
                                           OptimizeOptions{.budget = 100, .goal = "dps", .top = 0}})
        EXPECT_FALSE(object(core.optimize(refused, {}))["error"].toString().isEmpty());
}

TEST_F(CoreApiTest, GrowthHasEveryLevelAndRankingSortsHighestFirst) {
    core.session().selectHero(firstHero);
    const QJsonArray growth = parsed(core.growth()).array();
    // Growth has one entry for each level, 1 through 25, in order.
    ASSERT_EQ(growth.size(), 25);
    for (int level = 1; level <= 25; ++level)
        EXPECT_EQ(growth[level - 1]["hero"]["Level"].toInt(), level);

    const QJsonArray ranked = parsed(core.ranking("HP")).array();
    ASSERT_GT(ranked.size(), 1);
    // Ranking by HP never rises: each entry's HP is at least the next entry's.
    for (qsizetype k = 1; k < ranked.size(); ++k)
        EXPECT_GE(ranked[k - 1]["hero"]["HP"].toInt(), ranked[k]["hero"]["HP"].toInt());
}

TEST_F(CoreApiTest, CodesComeBackAsTheirBuildOrWithTheDesktopsRefusal) {
    // A level-9 build with one item must survive encode and then decode unchanged.
    const Build build{.heroSN = firstHero, .level = 9, .slots = {firstItem["sn"].toInt()}};
    const std::string code = text(object(core.encode(build))["code"]);
    const QJsonObject decoded = object(core.decode(code));
    EXPECT_TRUE(decoded["ok"].toBool());
    EXPECT_EQ(decoded["build"]["level"].toInt(), 9);
    EXPECT_EQ(decoded["build"]["items"][0].toInt(), build.slots[0]);
    EXPECT_FALSE(decoded["otherData"].toBool());
    EXPECT_FALSE(decoded.contains("notice"));

    // A code encoded with 12345 as its second value still decodes, but it carries the kOtherData
    // notice instead of the otherData flag.
    const QJsonObject foreign = object(core.decode(EncodeBuildCode({build, 12345})));
    EXPECT_TRUE(foreign["ok"].toBool());
    EXPECT_EQ(text(foreign["notice"]), BuildCodeTexts::kOtherData);

    std::string mistyped = code;
    // Character 8 is swapped for another letter, so the code is still well formed but must fail
    // its check.
    mistyped[8] = mistyped[8] == 'A' ? 'B' : 'A';
    // Builds the expected refusal through BuildCodeTexts::Refusal, so the answers are compared
    // against the desktop's own wording.
    const auto refusal = [](BuildCodeProblem problem, std::int64_t value = 0) {
        return BuildCodeTexts::Refusal(BuildCodeError(problem, "", value));
    };
    const struct {
        const char* what;
        std::string answer;
        std::string refusal;
    } refused[] = {
        {"not a code", core.decode("hello"), refusal(BuildCodeProblem::Malformed)},
        {"a letter mistyped", core.decode(mistyped), refusal(BuildCodeProblem::CheckFailed)},
        {"a hero not offered", core.encode({.heroSN = 99999}),
         refusal(BuildCodeProblem::HeroNotOffered, 99999)},
        {"a level out of range", core.encode({.heroSN = firstHero, .level = 0}),
         refusal(BuildCodeProblem::LevelOutOfRange)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const QJsonObject answer = object(c.answer);
        EXPECT_FALSE(answer["ok"].toBool());
        EXPECT_EQ(text(answer["refusal"]), c.refusal);
    }
}

TEST_F(CoreApiTest, TheOptimizerStopsWhenItsProgressSaysSo) {
    core.session().selectHero(firstHero);
    const OptimizeOptions options{.budget = 3000, .goal = "dps"};
    const QJsonObject whole = object(core.optimize(options, {}));
    EXPECT_TRUE(whole["found"].toBool());
    EXPECT_TRUE(whole["proven"].toBool());
    EXPECT_FALSE(whole.contains("cancelled"));

    int calls = 0;
    // The progress callback returns false on its second call. The optimizer must stop at that call
    // and mark the result cancelled and not proven.
    const QJsonObject stopped = object(core.optimize(options, [&](double) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(stopped["cancelled"].toBool());
    EXPECT_FALSE(stopped["proven"].toBool());
}

}  // namespace
