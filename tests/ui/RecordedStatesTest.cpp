// The main window's dump after recorded steps, over the sample data, against
// digests recorded before the window's handlers sent their changes to the
// session: what the window shows and holds must not move by a byte. A
// failure names the state; dump the same steps on an older commit to see
// what moved.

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
    const CliRun ui = RunVexloCli(
        QStringList{"ui", "--app-dir", dir, "--seed", state.seed, "--dump", dump} + state.steps);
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
