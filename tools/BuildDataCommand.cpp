/*
 * Implements the build-data subcommand: it reads --out and an optional --source, writes a Data
 * tree from the sources through BuildDataTree with the current settings' database password, and
 * prints how long that took. Anything thrown while parsing or building reaches
 * RunReportingFailures, which turns it into one error line and exit code 2.
 */
#include <chrono>
#include <cstdio>
#include <string>

#include "data/Settings.h"
#include "tools/CliArguments.h"
#include "tools/DrawingCommands.h"
#include "tools/sampledata/DataTreeBuilder.h"

namespace {

// The sources default to the source tree's sample-data directory, fixed when
// the tool is compiled.
int buildData(const Arguments& args) {
    CommandLine line("vexlo-cli build-data", "--out DIR [--source DIR]",
                     "Writes a complete Data tree from the sample data sources; the same "
                     "sources give the same bytes.");
    line.addOption("out", "DIR", "the Data directory to write");
    line.addOption("source", "DIR", "the sources (default: the source tree's sample-data)");
    // When parse returns false, the command ends at once with exit code 0.
    if (!line.parse(args)) return 0;
    const std::optional<std::string> out = line.value("out");
    // A missing --out, an --out given as empty text, or any positional word is a usage error.
    if (!out || out->empty() || !line.positional().empty()) throw line.usageError();
    const std::string source = line.value("source").value_or(VEXLO_SAMPLE_DATA_DIR);

    // steady_clock times the build, so a change of the wall clock during the build cannot skew the
    // reported milliseconds.
    const auto start = std::chrono::steady_clock::now();
    BuildDataTree(source, *out, CurrentSettings().databasePassword);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("build-data: wrote %s from %s in %lld ms\n", out->c_str(), source.c_str(),
                static_cast<long long>(ms.count()));
    return 0;
}

}  // namespace

int RunBuildData(const Arguments& args) {
    return RunReportingFailures("build-data", buildData, args);
}
