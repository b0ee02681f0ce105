/*
 * Runs vexlo-cli as a child process against a tiny sample source and checks the exit codes and
 * messages of build-data and check-data. The test builds a Data tree and checks it clean. It then
 * removes one picture to get a single finding. Last, it feeds argument lists that are malformed or
 * cannot be carried out, and each must exit 2 with a telling line on standard error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>

#include "tests/support/CliRunner.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/tools/TinySampleSource.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// The commands' contract with scripts: exit 0 done and clean, 1 findings,
// 2 bad arguments or a build that could not be done.
TEST(VexloCli, BuildAndCheckDataExitCodes) {
    TemporaryDirectory work;
    WriteTinySampleSource(work.file("source"));
    const QString source = QString::fromStdString(work.file("source"));
    const QString data = QString::fromStdString(work.file("app/Data"));

    const CliRun build = RunVexloCli({"build-data", "--source", source, "--out", data});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    const CliRun clean = RunVexloCli({"check-data", data});
    EXPECT_EQ(clean.exitCode, 0) << clean.out;
    EXPECT_THAT(clean.out, EndsWith("is clean\n"));

    // Removing one picture the checker requires turns the clean tree into one with exactly one
    // finding, so check-data exits 1.
    std::filesystem::remove(work.file("app/Data/Image/Item/37.jpg"));
    const CliRun broken = RunVexloCli({"check-data", data});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_THAT(broken.out, HasSubstr("Image/Item/37.jpg: missing\ncheck-data: 1 finding in "));

    // Each row pairs an argument list with part of its error text. The last row passes the built
    // tree as --source; that tree holds no source files, so the build fails and exits 2 like a
    // usage error.
    const struct {
        QStringList args;
        std::string err;
    } usage[] = {
        {{"check-data"}, "usage: vexlo-cli check-data DIR"},
        {{"build-data"}, "usage: vexlo-cli build-data --out DIR"},
        {{"build-data", "--out", data, "--colour"}, "unexpected argument '--colour'"},
        {{"build-data", "--source", data, "--out", data}, "heroes/tavern1.txt: cannot be read"},
    };
    for (const auto& u : usage) {
        SCOPED_TRACE(u.args.join(' ').toStdString());
        const CliRun run = RunVexloCli(u.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(u.err));
    }
}

}  // namespace
