/*
 * Runs both entry programs, vexlo-cli and vexlo-sim, as child processes and checks how they treat
 * the command line before any window could be needed. Every run goes through run(), which picks
 * the program from the case's Entry and strips the display from its environment. Help and version
 * must therefore answer without an application object that needs a platform. One test holds help
 * and version to standard output with exit 0 and an empty standard error. Another requires the
 * option list in the stats help. The last requires every wrong argument to give exactly one line
 * on standard error, exit 2 and nothing on standard output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/support/CliRunner.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Which program a case starts: Cli for vexlo-cli, Program for vexlo-sim.
enum class Entry { Cli, Program };

// One run of a program: its arguments and the text its output (or, for failures, its error stream)
// must begin with.
struct Case {
    Entry entry;
    QStringList args;
    std::string expected;
};

// No display, and a platform that does not exist: an entry that made its
// application object before reading the command line would abort.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both the X11 and the Wayland variables go, so no display server can be found either way.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    return environment;
}

CliRun run(const Case& c) {
    return c.entry == Entry::Cli ? RunVexloCli(c.args, withoutDisplay())
                                 : RunVexloSim(c.args, withoutDisplay());
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputWithoutADisplay) {
    // VEXLO_VERSION comes from the build, and a version answer must be the program name, a space,
    // this value and a newline.
    const std::string version = VEXLO_VERSION;
    const Case cases[] = {
        {Entry::Cli, {"--help"}, "usage: vexlo-cli COMMAND [ARGS]\n"},
        {Entry::Cli, {"--version"}, "vexlo-cli " + version + "\n"},
        {Entry::Cli, {"build-data", "--help"}, "usage: vexlo-cli build-data --out DIR"},
        {Entry::Cli, {"check-data", "-h"}, "usage: vexlo-cli check-data DIR\n"},
        {Entry::Cli, {"hero", "--help"}, "usage: vexlo-cli hero SN [--data DIR] [--json]\n"},
        {Entry::Cli, {"optimize", "--help"}, "usage: vexlo-cli optimize --hero SN --level L"},
        {Entry::Cli, {"stats", "--hero", "1", "--help"}, "usage: vexlo-cli stats --hero SN"},
        {Entry::Cli,
         {"export-bundle", "--help"},
         "usage: vexlo-cli export-bundle --out FILE [--data DIR]\n"},
        {Entry::Cli, {"check-bundle", "-h"}, "usage: vexlo-cli check-bundle FILE\n"},
        {Entry::Cli, {"ui", "--help"}, "usage: vexlo-cli ui [--app-dir DIR]"},
        {Entry::Cli, {"ui", "--version"}, "vexlo-cli " + version + "\n"},
        {Entry::Program, {"--help"}, "usage: vexlo-sim [--screenshot FILE.png]\n"},
        {Entry::Program, {"--version"}, "vexlo-sim " + version + "\n"},
        // Qt's own options still reach the application.
        {Entry::Program, {"-platform", "offscreen", "--version"}, "vexlo-sim " + version + "\n"},
    };
    // StartsWith leaves room for the option lists that follow a usage line, while the error stream
    // must stay wholly empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun result = run(c);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_THAT(result.out, StartsWith(c.expected));
        EXPECT_EQ(result.err, "");
    }
}

TEST(CommandLine, HelpListsTheOptions) {
    // The placeholders in angle brackets show each option's value; --level takes one level or a
    // range A-B.
    const CliRun result = RunVexloCli({"stats", "--help"}, withoutDisplay());
    for (const char* option : {"--hero <SN>", "--level <L|A-B>", "--data <DIR>", "--csv"})
        EXPECT_THAT(result.out, HasSubstr(option));
}

TEST(CommandLine, WrongWordsFailWithOneLineAndExitTwo) {
    // Both spellings are covered: '--colour=red' is rejected whole, a value-taking option at the
    // end reports its missing value, and a repeated option is caught whether it is given as two
    // words or with '='.
    const Case cases[] = {
        {Entry::Cli, {"--colour"}, "vexlo-cli: unknown command '--colour'"},
        {Entry::Cli,
         {"stats", "--hero", "1", "--colour"},
         "vexlo-cli stats: unexpected argument '--colour'"},
        {Entry::Cli,
         {"hero", "1", "--colour=red"},
         "vexlo-cli hero: unexpected argument '--colour=red'"},
        {Entry::Cli, {"hero", "1", "--data"}, "vexlo-cli hero: Missing value after '--data'"},
        {Entry::Cli, {"ui", "--seed"}, "vexlo-cli ui: Missing value after '--seed'"},
        {Entry::Cli,
         {"stats", "--build", "VX1-A", "--build=VX1-B"},
         "vexlo-cli stats: --build given more than once"},
        {Entry::Program,
         {"--screenshot", "a.png", "--screenshot", "b.png"},
         "vexlo-sim: --screenshot given more than once"},
        {Entry::Cli,
         {"check-data", "a", "b"},
         "vexlo-cli check-data: usage: vexlo-cli check-data DIR"},
        {Entry::Program, {"--colour"}, "vexlo-sim: unexpected argument '--colour'"},
        {Entry::Program, {"hero.txt"}, "vexlo-sim: unexpected argument 'hero.txt'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun result = run(c);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.err, StartsWith(c.expected));
        // Exactly one newline: the message is a single line, with no usage text after it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
