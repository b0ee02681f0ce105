/*
 * Implements check-data: it takes exactly one directory, runs CheckDataTree on it with the current
 * settings' database password, and prints each finding on its own line followed by a summary. Exit
 * code 0 means no findings and 1 means at least one; usage errors and thrown failures become 2
 * through RunReportingFailures.
 */
#include <cstdio>
#include <string>

#include "data/Settings.h"
#include "tools/CliArguments.h"
#include "tools/DrawingCommands.h"
#include "tools/sampledata/DataTreeChecker.h"

namespace {

// One line per finding, then a summary; exit 1 on findings.
int checkData(const Arguments& args) {
    CommandLine line("vexlo-cli check-data", "DIR",
                     "Validates a Data tree: Null cells, missing rows and columns, pictures, "
                     "skill texts. Exit code 1 on any finding.");
    if (!line.parse(args)) return 0;
    const std::vector<std::string> rest = line.positional();
    if (rest.size() != 1) throw line.usageError();
    const std::string& directory = rest[0];

    const std::vector<std::string> findings =
        CheckDataTree(directory, CurrentSettings().databasePassword);
    for (const std::string& finding : findings) std::printf("%s\n", finding.c_str());
    if (findings.empty()) {
        std::printf("check-data: %s is clean\n", directory.c_str());
        return 0;
    }
    // The plural s is dropped only for exactly one finding, giving "1 finding" but "3 findings".
    std::printf("check-data: %zu finding%s in %s\n", findings.size(),
                findings.size() == 1 ? "" : "s", directory.c_str());
    return 1;
}

}  // namespace

int RunCheckData(const Arguments& args) {
    return RunReportingFailures("check-data", checkData, args);
}
