// vexlo-cli check-bundle: whether a data bundle is one the model can use,
// judged by the loader every reader of bundles goes through.

#include <cstdio>

#include "data/store/DataFile.h"
#include "model/bundle/BundleLoad.h"
#include "tools/CliArguments.h"
#include "tools/Commands.h"

namespace {

int checkBundle(const Arguments& args) {
    CommandLine line("vexlo-cli check-bundle", "FILE",
                     "Reads a data bundle as the model reads it. Exit code 2, with the reason, "
                     "for a bundle that is empty, truncated, of another version, damaged or "
                     "holding values the model cannot use.");
    if (!line.parse(args)) return 0;
    const std::vector<std::string> rest = line.positional();
    if (rest.size() != 1) throw line.usageError();
    const std::string& file = rest[0];

    // A bundle holds the database's tables, so it is bounded as the database is.
    const DataFileContent content = ReadDataFile(file, DataFileLimit::kDatabase);
    if (content.problem != DataFileProblem::None)
        throw UsageError(file + ": " + DescribeForCheck(content.problem, DataFileLimit::kDatabase));
    const LoadedBundle bundle = LoadBundle(content.bytes.toStdString());
    std::printf("check-bundle: %s is usable: %d heroes, %d items\n", file.c_str(),
                bundle.content.heroes.rowCount(), bundle.content.items.rowCount());
    return 0;
}

}  // namespace

int RunCheckBundle(const Arguments& args) {
    return RunReportingFailures("check-bundle", checkBundle, args);
}
