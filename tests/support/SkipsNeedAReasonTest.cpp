// Every test program's main fails a skipped test that does not say why, so
// that a fixture whose set-up fails cannot pass under CTest.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome runExample(const char* filter) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(VEXLO_SKIP_EXAMPLES, {QStringLiteral("--gtest_filter=") + filter});
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

// CTest marks a test of gtest_discover_tests skipped, and so not failed,
// when its output holds this, whatever its exit code.
constexpr const char* kCtestSkipMark = "[  SKIPPED ]";

TEST(SkipsNeedAReason, OnlyASkipThatSaysWhyStaysASkip) {
    const struct {
        const char* filter;
        bool passes;
        const char* says;  // in the output
    } cases[] = {
        {"FailingSetUp.*", false,
         "skipped without a reason: the suite's SetUpTestSuite failed"},
        {"ThrowingSetUp.*", false,
         "skipped without a reason: the suite's SetUpTestSuite failed"},
        {"Skipped.WithoutAReason", false, "skipped without a reason: GTEST_SKIP() gave none"},
        {"Skipped.WithAReason", true, "nothing to check on this machine"},
        {"Passing.Test", true, "[       OK ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const Outcome outcome = runExample(c.filter);
        EXPECT_EQ(outcome.exitCode, c.passes ? 0 : 1) << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        if (!c.passes) {
            EXPECT_EQ(outcome.output.find(kCtestSkipMark), std::string::npos) << outcome.output;
        }
    }
}

}  // namespace
