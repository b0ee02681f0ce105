// vexlo-cli export-bundle and check-bundle: a bundle written from a Data
// tree reads back as usable, and every bundle the loader refuses ends the
// command with exit code 2 and the loader's one line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/Settings.h"
#include "data/store/DatabaseWriter.h"
#include "data/store/Gbk.h"
#include "model/bundle/BundleFormat.h"
#include "tests/support/CliRunner.h"
#include "tests/support/GameTables.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using ::testing::StartsWith;

// Shorthand for integer cells, so the rows below read as column and value pairs.
const auto i = Variant::integer;

// Each test gets a fresh TemporaryDirectory. The Data tree and the bundle file are made inside it.
class BundleCli : public ::testing::Test {
protected:
    // A Data tree of one offered hero and one offered item, with a Config.ini.
    QString writeData(std::int32_t heroQuality = 2) {
        // create_directories does not fail when Data already exists. This matters because
        // EveryRefusedBundleExitsWithTwoAndOneLine calls writeData twice.
        const std::filesystem::path data = work.file("Data");
        std::filesystem::create_directories(data);
        // heroQuality defaults to a usable 2. DataTheModelCannotUseWritesNoBundle passes 7 to make
        // a tree the export must refuse.
        WriteDatabase((data / "hsdata.mdb").string(), CurrentSettings().databasePassword,
                      {HeroTable({HeroRow({{"HeroSN", i(1)},
                                           {"HeroQuality", i(heroQuality)},
                                           {"initialHP", i(150)},
                                           {"BaseAttackTime", Variant::real(1.7)}})}),
                       ItemTable({ItemRow({{"ItemSN", i(1)}, {"ItemPrice", i(300)}})})});
        // Title is stored as GBK bytes with CRLF line ends. The first test expects it back as the
        // text "英雄模拟", so the export decodes the file rather than copying its bytes.
        std::ofstream(data / "Config.ini", std::ios::binary)
            << "[MyConfig]\r\nTitle=" << Gbk::encode("英雄模拟").value() << "\r\nStatusBar2=\r\n";
        return QString::fromStdString(data.string());
    }

    // Reads the whole file in binary mode, so the comparisons see every byte unchanged.
    std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    TemporaryDirectory work;
    // Declared after work so that it is initialised after it, because members initialise in
    // declaration order and work.file needs a live directory.
    const std::string bundle = work.file("game.vxlb");
};

TEST_F(BundleCli, AnExportedBundleReadsBackWithTheTreesSettings) {
    // On a non-zero exit, the assertion prints the CLI's stderr.
    const CliRun run = RunVexloCli(
        {"export-bundle", "--data", writeData(), "--out", QString::fromStdString(bundle)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Only the prefix up to the path is fixed. The text after the comma is not checked.
    EXPECT_THAT(run.out, StartsWith("export-bundle: " + bundle + ", "));

    const CliRun check = RunVexloCli({"check-bundle", QString::fromStdString(bundle)});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    // The counts match the single hero row and single item row that writeData writes.
    EXPECT_EQ(check.out, "check-bundle: " + bundle + " is usable: 1 heroes, 1 items\n");
    // A key that holds no value sets nothing, as in the window.
    EXPECT_EQ(BundleFormat::Decode(readFile(bundle)).config,
              (std::vector<std::pair<std::string, std::string>>{{"Title", "英雄模拟"}}));
}

TEST_F(BundleCli, DataTheModelCannotUseWritesNoBundle) {
    // A file already stands at the output path. The refused export must leave it byte for byte as
    // it was, as checked below.
    writeFile(bundle, "the old file");
    const CliRun run = RunVexloCli(
        {"export-bundle", "--data", writeData(7), "--out", QString::fromStdString(bundle)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "vexlo-cli export-bundle: 数据包中有无法使用的数值 / the data bundle holds a value "
              "the model cannot use: HeroData 1 HeroQuality: 7 is not 1, 2 or 3\n");
    EXPECT_EQ(readFile(bundle), "the old file");
}

// A good bundle is exported first. Each case then overwrites the same path with a spoiled copy of
// it, or with nothing at all.
TEST_F(BundleCli, EveryRefusedBundleExitsWithTwoAndOneLine) {
    ASSERT_EQ(RunVexloCli(
                  {"export-bundle", "--data", writeData(), "--out", QString::fromStdString(bundle)})
                  .exitCode,
              0);
    const std::string good = readFile(bundle);
    // Each error is only the start of the message, checked with StartsWith, because the loader may
    // append details such as byte counts. Byte 4 holds the version, and the damaged case flips one
    // bit of the last byte.
    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"empty", "", "数据包是空的 / the data bundle is empty"},
        {"truncated", good.substr(0, good.size() / 2),
         "数据包不完整 / the data bundle is truncated"},
        {"another version", good.substr(0, 4) + '\7' + good.substr(5), "数据包版本 7 无法读取"},
        {"damaged", good.substr(0, good.size() - 1) + char(good.back() ^ 0x20),
         "数据包已损坏 / the data bundle is damaged: its checksum does not match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(bundle, c.bytes);
        const CliRun run = RunVexloCli({"check-bundle", QString::fromStdString(bundle)});
        // Every refusal exits with 2, prints nothing to stdout and writes exactly one
        // newline-terminated line to stderr.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, StartsWith("vexlo-cli check-bundle: " + c.error));
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }

    // A path that does not exist is reported as missing, not as an empty or truncated bundle.
    const CliRun missing = RunVexloCli({"check-bundle", QString::fromStdString(work.file("none"))});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "vexlo-cli check-bundle: " + work.file("none") + ": missing\n");
    // Without --out, export-bundle stops with its usage line and exit code 2, even though --data
    // names a usable tree.
    const CliRun noOut = RunVexloCli({"export-bundle", "--data", writeData()});
    EXPECT_EQ(noOut.exitCode, 2);
    EXPECT_EQ(noOut.err,
              "vexlo-cli export-bundle: usage: vexlo-cli export-bundle --out FILE [--data DIR]\n");
}

}  // namespace
