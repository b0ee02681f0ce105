// The main window's dump after recorded steps, over the sample data, against
// digests recorded before the window's handlers sent their changes to the
// session, and (from "a pasted build" on) before a pasted code, a loaded
// build, 采用 and undo were drawn from the session instead of clicked in:
// what the window shows and holds must not move by a byte. A failure names
// the state; dump the same steps on an older commit to see what moved.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <ostream>

#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

struct RecordedState {
    const char* name;
    const char* seed;
    QStringList steps;
    const char* digest;  // SHA-256 of the dump, the app directory as "APP", first 16 digits
};

void PrintTo(const RecordedState& state, std::ostream* out) {
    *out << state.name;
}

QStringList repeated(const QString& step, int times) {
    QStringList steps;
    for (int i = 0; i < times; ++i) steps << step;
    return steps;
}

const QStringList kHero29 = {"click:bbtnPub3", "click:imgHeroFace5"};
// Another tavern's hero at level 3, two shops' items with the second slot
// sold again, extras typed with a leading zero and a sign, then the code
// copied and the window taken elsewhere.
const QStringList kPastedOver = {
    "click:bbtnPub3",     "click:imgHeroFace5",      "click:bbtnHeroLvl2",    "click:bbtnHeroLvl2",
    "click:bbtnShop9",    "click:imgItemFace2",      "click:imgItemFace6",    "click:bbtnShop7",
    "click:imgItemFace1", "click:imgItemFace3",      "click:imgItem2",        "set:editExtraStre=012",
    "set:editExtraAtak=-3", "key:Ctrl+Shift+C",      "click:bbtnPub1",        "click:imgHeroFace2",
    "click:imgItem1",     "click:bbtnShop4",         "click:imgItemFace1",    "key:Ctrl+Shift+V"};
// Two empty slots before an item: the code pasted over another hero with
// an empty inventory.
const QStringList kGapsPasted = {
    "click:bbtnPub3",     "click:imgHeroFace5", "click:bbtnShop9",    "click:imgItemFace2",
    "click:imgItemFace6", "click:imgItemFace9", "click:imgItem1",     "click:imgItem2",
    "key:Ctrl+Shift+C",   "click:imgItem3",     "click:bbtnPub1",     "click:imgHeroFace2",
    "key:Ctrl+Shift+V"};
// A build saved on the 配装 tab, changed, and loaded back.
const QStringList kLoaded = {
    "click:bbtnPub3",     "click:imgHeroFace5", "click:bbtnShop4",    "click:imgItemFace1",
    "click:bbtnShop9",    "click:imgItemFace2", "set:editExtraAgil=05", "key:F2",
    "key:Ctrl+Tab",       "key:Ctrl+Tab",       "key:Ctrl+Tab",       "key:Ctrl+Tab",
    "click:保存当前配装", "click:imgItem1",     "click:bbtnPub1",     "click:imgHeroFace2",
    "click:载入"};
// The optimizer's answer for the two items' price, applied.
const QStringList kApplied = {
    "click:bbtnPub3",     "click:imgHeroFace5", "click:bbtnShop4", "click:imgItemFace1",
    "click:bbtnShop9",    "click:imgItemFace2", "key:F2",          "key:Ctrl+Tab",
    "key:Ctrl+Tab",       "key:Ctrl+Tab",       "click:开始 (Ctrl+Enter)", "click:采用"};
const QStringList kUndoRedo = {"key:Ctrl+Z", "key:Ctrl+Y"};

const QStringList kSixItems = {"click:bbtnShop9",    "click:imgItemFace2", "click:imgItemFace6",
                               "click:imgItemFace9", "click:bbtnShop7",    "click:imgItemFace1",
                               "click:imgItemFace3", "click:imgItemFace4"};

const RecordedState kStates[] = {
    {"start-up, seed 1", "1", {}, "554a786bd9408973"},
    {"start-up, seed 7", "7", {}, "895b5c1849015e0a"},
    {"start-up, seed 123", "123", {}, "eadc79557fa60e8c"},
    {"a hero", "7", kHero29, "c319a639dcaf8508"},
    {"another tavern keeps the hero", "7", kHero29 + QStringList{"click:bbtnPub2"}, "7b6d8e43b5c527a9"},
    {"the skill-list hero", "7", {"click:bbtnPub2", "click:imgHeroFace3"}, "16feb1c41df6d314"},
    {"a hero after another", "7", kHero29 + QStringList{"click:bbtnPub1", "click:imgHeroFace2"},
     "b4e4ee6a9e46ac69"},
    {"levels up", "7", kHero29 + repeated("click:bbtnHeroLvl2", 3), "6f9a3a97553b177c"},
    {"a level down at the first", "7", kHero29 + QStringList{"click:bbtnHeroLvl1"}, "c319a639dcaf8508"},
    {"levels past the last", "7", kHero29 + repeated("click:bbtnHeroLvl2", 30), "824259599e60f152"},
    {"a shop", "7", kHero29 + QStringList{"click:bbtnShop4"}, "111c158cb3cb87df"},
    {"one purchase", "7", kHero29 + QStringList{"click:bbtnShop4", "click:imgItemFace1"}, "36266da1c917c8a6"},
    {"a full inventory refuses", "7", kHero29 + kSixItems, "c91728f996e6b3bc"},
    {"a sale", "7", kHero29 + kSixItems + QStringList{"click:imgItem2"}, "47446c46da5597e1"},
    {"a purchase fills the gap", "7",
     kHero29 + kSixItems + QStringList{"click:imgItem2", "click:imgItem5", "click:bbtnShop2",
                                       "click:imgItemFace7"},
     "67b59e2b36e39846"},
    {"an extra", "7", kHero29 + QStringList{"set:editExtraStre=12"}, "8036aae21c3d293c"},
    {"an extra that is no number", "7", kHero29 + QStringList{"set:editExtraAgil=abc"}, "c319a639dcaf8508"},
    {"an extra emptied", "7", kHero29 + QStringList{"set:editExtraArmr="}, "c319a639dcaf8508"},
    {"an extra beyond 32 bits", "7", kHero29 + QStringList{"set:editExtraAtak=99999999999"}, "c319a639dcaf8508"},
    {"every extra", "7",
     kHero29 + QStringList{"set:editExtraStre=3", "set:editExtraAgil=-4", "set:editExtraInte=5",
                           "set:editExtraArmr=2", "set:editExtraAtak=15", "set:editExtraAtakB=7"},
     "47392f0449787ee2"},
    {"undo a purchase", "7",
     kHero29 + QStringList{"click:bbtnShop4", "click:imgItemFace1", "key:Ctrl+Z"}, "9b6f84a57abace75"},
    {"undo twice and redo", "7",
     kHero29 + QStringList{"click:bbtnHeroLvl2", "click:bbtnShop4", "click:imgItemFace1",
                           "key:Ctrl+Z", "key:Ctrl+Z", "key:Ctrl+Y"},
     "1f3a30ebedb4702a"},
    {"undo typing", "7", kHero29 + QStringList{"set:editExtraStre=12", "key:Ctrl+Z"}, "a01649abe025d36f"},
    {"a copied build pasted back", "7",
     kHero29 + kSixItems +
         QStringList{"click:bbtnHeroLvl2", "key:Ctrl+Shift+C", "click:imgItem1",
                     "click:bbtnPub1", "click:imgHeroFace2", "key:Ctrl+Shift+V"},
     "388770d082e73e58"},
    {"the analysis window open", "7",
     kHero29 + QStringList{"key:F2", "click:bbtnShop4", "click:imgItemFace1"}, "da9cb1fc1c32c718"},
    {"a build pasted from start-up", "123",
     QStringList{"key:Ctrl+Shift+C", "click:bbtnPub4", "click:imgHeroFace1", "click:bbtnShop3",
                 "click:imgItemFace2", "key:Ctrl+Shift+V"},
     "44a2caebb6cdacfe"},
    {"a pasted build", "7", kPastedOver, "6b6eeb1d8ad2a389"},
    {"a pasted build undone", "7", kPastedOver + QStringList{"key:Ctrl+Z"}, "d743560d766c00da"},
    {"a pasted build undone and redone", "7", kPastedOver + kUndoRedo, "6b6eeb1d8ad2a389"},
    {"a code with gaps pasted", "7", kGapsPasted, "36851cc527afcb50"},
    {"a code with gaps undone and redone", "7", kGapsPasted + kUndoRedo, "36851cc527afcb50"},
    {"a start-up code pasted over a full inventory", "123",
     QStringList{"key:Ctrl+Shift+C", "click:bbtnPub3", "click:imgHeroFace5"} + kSixItems +
         QStringList{"key:Ctrl+Shift+V"},
     "821917603a2bbbb1"},
    {"a saved build loaded", "7", kLoaded, "cad64371901f94e1"},
    {"a saved build loaded and undone", "7", kLoaded + QStringList{"key:Ctrl+Z"}, "e14757076ee3f914"},
    {"an optimizer's answer applied", "7", kApplied, "83161350848900a0"},
    {"an optimizer's answer undone and redone", "7", kApplied + kUndoRedo, "83161350848900a0"},
    {"a hero change undone across taverns and shops", "7",
     kHero29 + QStringList{"click:bbtnShop4", "click:imgItemFace1", "click:bbtnPub1",
                           "click:imgHeroFace2", "click:bbtnShop9", "key:Ctrl+Z", "key:Ctrl+Z",
                           "key:Ctrl+Y"},
     "21f64e54e9f0e0bc"},
    {"typing undone and redone", "7",
     kHero29 + QStringList{"set:editExtraStre=012", "click:bbtnShop4", "click:imgItemFace1",
                           "key:Ctrl+Z", "key:Ctrl+Z", "key:Ctrl+Y"},
     "ea7a854dd2451b59"},
};

// A program directory with the sample Data tree, built once for all states.
QString sampleApp() {
    static const TemporaryDirectory app;
    static const QString dir = [] {
        const QString path = QString::fromStdString(app.path());
        const CliRun built = RunVexloCli({"build-data", "--out", path + "/Data"});
        EXPECT_EQ(built.exitCode, 0) << built.err;
        return path;
    }();
    return dir;
}

class RecordedStates : public ::testing::TestWithParam<RecordedState> {};

TEST_P(RecordedStates, DumpIsAsRecorded) {
    const RecordedState& state = GetParam();
    const QString dir = sampleApp();
    const QString dump = dir + "/dump.json";
    // Saved builds in a folder of their own: none from elsewhere, none left.
    const TemporaryDirectory appData;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(appData.path()));
    const CliRun ui = RunVexloCli(
        QStringList{"ui", "--app-dir", dir, "--seed", state.seed, "--dump", dump} + state.steps,
        environment);
    ASSERT_EQ(ui.exitCode, 0) << ui.err;
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll().replace(dir.toUtf8(), "APP");
    const QByteArray digest =
        QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(16);
    EXPECT_EQ(digest.toStdString(), state.digest) << "steps: " << state.steps.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, RecordedStates, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return "state" + std::to_string(info.index + 1); });

}  // namespace
